/*
 * Shows a resource order book on a phone page and lets the player trade against it: a list of
 * resources leads to the detail of one, and from there to a form for a new order. Build makes the
 * widgets once, opening tells the server, and the packet handlers then fill the book and its
 * labels. The chosen index in warehouseMarketResId ties the panels together, with -1 standing for
 * the list. Orders and removals leave as requests, and the displayed stocks follow the server's
 * figures. _isOpen keeps CloseMarket from going out twice or without an opening.
 */
#include "economy/market/warehouse_market.h"

#include <algorithm>
#include <climits>

#include "economy/market/market_tab.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/services/terms.h"
#include "engine/ui/kit.h"
#include "platform/analytics/ad_placements.h"
#include "player/hud/resource_sprites.h"
#include "player/phone/phone.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "protocol/wire/packet_read_request.h"
#include "rewards/ads/ads.h"

namespace Velmora {
namespace {

// getListener reads this many stocks as a fixed run with no count of its own, so a wrong number
// here would shift every field read after them.
constexpr int kOwnStocks = kResourceTypeCount;
constexpr int kMostShownQuantity = 999'999;  // a book's quantities above it read as it
constexpr int kLowestUnpricedLevel = 1000;   // a book's price from it up reads as 0
constexpr double kButtonsPause = 1.5;        // seconds that the buy and sell buttons wait after a change
// Sizes of one list element on the wire, handed to getCount with each list: a level is two 4-byte
// ints and an own order is four. They must change together with the reads in the handlers.
constexpr int kLevelBytes = 8;
constexpr int kOrderBytes = 16;
constexpr int kItemBytes = 24;  // four fields and the two level counts

// Multiplies without wrapping. After an overflow the product is unusable, so the limit is picked
// from the operands' signs: 4,000,000,000,000,000,000 times 10 gives INT64_MAX, and the same with
// one negative operand gives INT64_MIN.
int64_t Saturated(int64_t a, int64_t b) {
  int64_t product = 0;
  if (__builtin_mul_overflow(a, b, &product)) return (a < 0) != (b < 0) ? INT64_MIN : INT64_MAX;
  return product;
}

// Rounds towards minus infinity where C++ division rounds towards zero: -7 / 20 is 0 with a
// remainder of -7, and the differing signs take off one more to give -1. Negative products reach
// it when a minus sign is typed. The divisor must not be 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

std::string Grouped(int64_t value) { return FormatNumber(static_cast<double>(value), "n0"); }

// An offer is missing when its price is the mark or its quantity is zero. Either sign is enough,
// so callers test both fields of the same side together.
bool NoOffer(int price, int count) { return price == kMarketNoOffer || count == 0; }

// A price and a quantity side by side.
struct Level {
  Ref<Object> row;
  Ref<ui::Label> price, count;
};
// One reusable line for an own order. getListenerMyItems writes a new orderId into it with each
// list, and the delete button reads that id when it is pressed.
struct OwnOrder {
  Ref<Object> row;
  Ref<ui::Label> price, count;
  Ref<ui::Button> remove;
  int orderId = 0;
};

}  // namespace

// The widgets that Build creates, kept out of the header so that its users need no widget types.
// The header can hold a shared_ptr to the undefined struct because make_shared runs here, where
// the type is complete.
struct WarehouseMarket::Parts {
  Ref<ui::Label> title;
  Ref<Object> notice, overview, detail, order, block, error;
  struct Row {
    Ref<ui::Button> button;
    Ref<ui::Label> own, price, count;
  };
  // Indexed by the numeric value of ResourceType, the same index that marketItems and the player's
  // resources use.
  std::array<Row, kResourceTypeCount> rows;
  // The detail.
  Ref<ui::Image> detailImage;
  Ref<ui::Label> detailTitle, buyCount, buyPrice, sellCount, sellPrice;
  Ref<ui::Button> buyButton, sellButton;
  std::array<Level, kMarketDepthLevels> buyLevels, sellLevels;  // what the player can buy, and sell into
  std::array<OwnOrder, kMarketOwnOrdersPerSide> myBuy, mySell;
  // The order panel.
  Ref<ui::Image> orderImage;
  Ref<Object> buyTexts, sellTexts, commissionLine;
  Ref<ui::InputField> priceField, countField;
  Ref<ui::Label> range, total, commission, ownStock;
  Ref<ui::Button> place;
};

// Accepts spaces, one optional sign, digits and spaces again, and nothing else: " -15 " gives -15,
// while "", "-" and "1 2" give 0. Callers therefore cannot tell bad text from a typed zero, and
// treat both as an order that cannot be placed.
int64_t ParseMarketField(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  if (i == text.size() || text[i] < '0' || text[i] > '9') return 0;
  int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    // Both steps saturate, the shift by ten and the added digit, so a very long number stays at
    // INT64_MAX instead of wrapping to a small or negative one. Negating that limit afterwards
    // still fits.
    value = Saturated(value, 10);
    value = value > INT64_MAX - (text[i] - '0') ? INT64_MAX : value + (text[i] - '0');
  }
  while (i < text.size() && text[i] == ' ') ++i;
  if (i != text.size()) return 0;  // "12a" is not a number
  return negative ? -value : value;
}

// Judges an order without changing anything, so it can run at each keystroke. For example, if the
// commission is 5 percent, a sale of 50 at 40 has a product of 2,000, a commission of 100 and a
// total of 1,900; a buy of the same size costs the full 2,000.
MarketOrderCheck CheckMarketOrder(int64_t price, int64_t quantity, bool buy, int ownStock, int money,
                                  MarketPriceRange range) {
  MarketOrderCheck check;
  check.invalid = price < range.lowest || price > range.highest || quantity < 0 || quantity > kMarketMostPerOrder ||
                  (!buy && quantity > ownStock);
  // Saturating matters for the money test below: a wrapped product could come out small and make
  // an enormous order look affordable.
  const int64_t product = Saturated(price, quantity);
  // The percent becomes a whole divisor, 20 for 5 percent. It must lie between 1 and 100, and one
  // that does not divide 100 is applied inexactly: 3 percent would divide by 33.
  check.commission = FloorDiv(product, 100 / kMarketCommissionPercent);
  check.total = buy ? product : product - check.commission;
  // A zero quantity passes the limits above, so it is caught here. Money is compared for a buy
  // alone; a sale is bounded by the stock in the test for invalid.
  check.blocked = price == 0 || quantity == 0 || (buy && money < product);
  return check;
}

// Creates the component on the tab's warehouse page and builds the three panels into one stack,
// where the OpenWarehouse_Panel methods show one and hide the others. The handlers capture the
// component by reference and are subscribed with it as their owner.
WarehouseMarket& WarehouseMarket::Build(Player& player, MarketTab& tab) {
  const ui::Node page(*tab.warehousePage);
  auto& market = tab.warehousePage->GetObject().Add<WarehouseMarket>();
  market._player = player;
  market._tab = tab;
  market._parts = std::make_shared<Parts>();
  Parts& p = *market._parts;
  // The component keeps its own copy of the limits, and Range reads the copy. Code that changes an
  // entry thereby changes the form's hint, its clamping and its check together.
  for (int i = 0; i < kResourceTypeCount; ++i) {
    market.resi_price_ot[i] = kMarketPriceRanges[i].lowest;
    market.resi_price_do[i] = kMarketPriceRanges[i].highest;
  }

  const auto stack = ui::Stack(page, "Market").Grow();
  // The overview.
  const ui::Scrolled overview = ui::Scroll(stack, "Overview");
  p.overview = overview.view.GetObject();
  const ui::Node list = overview.content.Gap(6);
  p.title = ui::Heading(list, "MarketTitle", Term("Market/MARKET"));
  p.notice = ui::Around(ui::Note(list, "Notice", Term("Market/ReadOnly"), ui::Theme::kAccent, "info")).GetObject();
  const auto head = ui::Row(list, "Columns").Gap(ui::Theme::kGap).Padding(16, 0);
  ui::Caption(head, "Resource", Term("Market/Resource")).Muted().Grow();
  ui::Caption(head, "Price", Term("Market/BestPrice")).Muted().Right().Width(150);
  ui::Caption(head, "Count", Term("Market/OnSale")).Muted().Right().Width(150);
  for (int i = 0; i < kResourceTypeCount; ++i) {
    const auto type = static_cast<ResourceType>(i);
    const ui::ListRowParts row =
        ui::ListRow(list, "Resource" + std::to_string(i), Term(ResourceTermKey(type)), " ", ResourceSprite(type));
    Parts::Row& r = p.rows[i];
    r.button = row.root;
    // Read-only, a row still shows its prices in full; the notice says why it does not open.
    r.button->fadesWhenDisabled = false;
    r.own = row.detail;
    r.price = ui::Heading(row.root, "Price").Right().Width(150);
    r.count = ui::Heading(row.root, "Count").Right().Width(150);
    r.button->OnClick.Subscribe(&market, [&market, i] { market.OpenWarehouse_Panel_1(i); });
  }

  // The detail of one resource.
  const ui::Scrolled detail = ui::Scroll(stack, "Detail");
  p.detail = detail.view.GetObject();
  const ui::Node body = detail.content.Gap(10);
  const auto top = ui::Row(body, "Top").Gap(ui::Theme::kGap);
  ui::IconButton(top, "Back", "arrow_back", 44)->OnClick.Subscribe(&market, [&market] {
    market.OpenWarehouse_Panel_0();
  });
  p.detailImage = ui::Icon(top, "help", 40).Tint(kWhite);
  p.detailTitle = ui::Title(top, "ResourceName");
  const auto sides = ui::Row(body, "Sides").Gap(ui::Theme::kGap).Across(ui::Align::Start);
  // Builds one side of the detail and fills the caller's references, so both sides share a layout.
  // It is called twice below, once for each side, with the matching labels, levels and own orders.
  const auto side = [&](const std::string& name, const char* caption, const char* levels, const char* own,
                        Ref<ui::Label>& count, Ref<ui::Label>& price, Ref<ui::Button>& button,
                        std::array<Level, kMarketDepthLevels>& levelRows,
                        std::array<OwnOrder, kMarketOwnOrdersPerSide>& ownRows) {
    const auto card = ui::Card(sides, Term(caption)).Named(name).Grow();
    const auto best = ui::Row(card, "Best").Gap(8);
    price = ui::Price(best, "Price", Currency::Money);
    ui::Text(best, "Times", "×").Muted();
    count = ui::Heading(best, "Count");
    ui::Spacer(best);
    button = ui::PrimaryButton(best, "Open", Term(name == "BuySide" ? "Market/Buy" : "Market/Sell"));
    ui::Caption(card, "LevelsCaption", Term(levels)).Muted();
    for (int i = 0; i < kMarketDepthLevels; ++i) {
      const auto row = ui::Row(card, "Level" + std::to_string(i)).Gap(8).Padding(8, 2);
      levelRows[i].row = row.GetObject();
      levelRows[i].price = ui::Text(row, "Price").Grow();
      levelRows[i].count = ui::Text(row, "Count").Right();
    }
    ui::Caption(card, "OwnCaption", Term(own)).Muted();
    for (int i = 0; i < kMarketOwnOrdersPerSide; ++i) {
      const auto inset = ui::Inset(card, "Own" + std::to_string(i));
      const auto row = ui::Row(inset, "Line").Gap(8).Grow();
      ownRows[i].row = inset.GetObject();
      ownRows[i].price = ui::Text(row, "Price").Grow();
      ownRows[i].count = ui::Text(row, "Count").Right();
      ownRows[i].remove = ui::IconButton(row, "Delete", "delete", 40);
      // The handler keeps a pointer to the line and not the id, because the id is not known yet
      // and changes with each list. The pointer stays valid since the array sits inside Parts and
      // is never resized.
      OwnOrder* order = &ownRows[i];
      ownRows[i].remove->OnClick.Subscribe(&market, [&market, order] { market.DeleteMarketItem(order->orderId); });
    }
  };
  side("BuySide", "Market/BuySide", "Market/Sellers", "Market/MyBuyOrders", p.buyCount, p.buyPrice, p.buyButton,
       p.buyLevels, p.myBuy);
  side("SellSide", "Market/SellSide", "Market/Buyers", "Market/MySellOrders", p.sellCount, p.sellPrice, p.sellButton,
       p.sellLevels, p.mySell);
  p.buyButton->OnClick.Subscribe(&market, [&market] { market.OpenWarehouse_Panel_2(0); });
  p.sellButton->OnClick.Subscribe(&market, [&market] { market.OpenWarehouse_Panel_2(1); });

  // The order panel, and the block that covers it while an order is on its way.
  const auto orderPanel = ui::Column(stack, "Order").Gap(12).Padding(ui::Theme::kPadding);
  p.order = orderPanel.GetObject();
  const auto orderTop = ui::Row(orderPanel, "Top").Gap(ui::Theme::kGap);
  ui::IconButton(orderTop, "Back", "arrow_back", 44)->OnClick.Subscribe(&market, [&market] {
    market.OpenWarehouse_Panel_1(-1);
  });
  p.orderImage = ui::Icon(orderTop, "help", 40).Tint(kWhite);
  p.buyTexts = ui::Title(orderTop, "BuyTitle", Term("Market/BuyOrder")).GetObject();
  p.sellTexts = ui::Title(orderTop, "SellTitle", Term("Market/SellOrder")).GetObject();
  const auto form = ui::Card(orderPanel);
  const auto priceRow = ui::FormRow(form, "PriceRow", Term("Market/PricePerUnit"), ui::CurrencySprite(Currency::Money));
  p.range = ui::Caption(priceRow, "Range").Muted();
  p.priceField = ui::NumberField(priceRow, "Price", {}, 4).Width(180);
  const auto countRow = ui::FormRow(form, "CountRow", Term("Market/Quantity"));
  p.ownStock = ui::Caption(countRow, "OwnStock").Muted();
  p.countField = ui::NumberField(countRow, "Quantity", {}, 5).Width(180);
  const auto commission = ui::FormRow(form, "CommissionRow", Term("Market/Commission"));
  p.commissionLine = commission.GetObject();
  p.commission = ui::Price(commission, "Commission", Currency::Money);
  const auto total = ui::FormRow(form, "TotalRow", Term("Market/Total"));
  p.total = ui::Price(total, "Total", Currency::Money);
  p.place = ui::PrimaryButton(orderPanel, "Place", Term("Market/PlaceOrder"), "gavel");
  // Typing and leaving a field are handled apart: typing just recomputes the total, and leaving
  // the field corrects its text. Correcting during typing would alter a number that is still half
  // entered.
  for (const Ref<ui::InputField>& field : {p.priceField, p.countField}) {
    field->OnChanged.Subscribe(&market, &WarehouseMarket::Warehouse_Panel3_price_count_changed);
    field->OnEndEdit.Subscribe(&market, &WarehouseMarket::Warehouse_Panel3_price_count_endEdit);
  }
  p.place->OnClick.Subscribe(&market, &WarehouseMarket::Warehouse_PlaceOrder);
  const auto block = ui::Shape(orderPanel, "Block", ui::Theme::kPage.WithAlpha(0.85f)).Cover().BlockPointer();
  ui::Heading(block, "Sending", Term("Market/Sending")).Center().Cover();
  p.block = block.GetObject();

  p.error = ui::EmptyState(stack, "error", Term("Market/Error")).Named("MarketError").GetObject();
  for (const Ref<Object>& panel : {p.detail, p.order, p.block, p.error}) panel->SetActive(false);

  player.playerUI->OnMobileClosed.Subscribe(&market, [&market] { market.CloseWarehouse(); });
  return market;
}

bool WarehouseMarket::IsShown() const { return _player->playerUI->isMobile() && GetObject().IsShown(); }

void WarehouseMarket::OnEnable() {
  // The page opened from the phone, with no market open: the prices only.
  if (!_isOpen && _player->playerUI->isMobile()) OpenWarehouse(false);
}

// The flag is stored before the market opens because the private overload uses it for the row
// buttons, the notice, the title and the request to the server.
void WarehouseMarket::OpenWarehouse(bool isWarehouseMarket) {
  _isWarehouseMarket = isWarehouseMarket;
  _player->network->ads->ShowInterstitialAd(InterstitialType::OpenWarehouse);
  OpenWarehouse();
}

// Clears the old figures, brings up the page if it is not on the screen and starts at the list.
// The rows stay blank until getListenerMini or getListener delivers prices.
void WarehouseMarket::OpenWarehouse() {
  Parts& p = *_parts;
  _isOpen = true;  // first, so that the page's showing below does not open it again
  for (int i = 0; i < kResourceTypeCount; ++i) {
    Parts::Row& row = p.rows[i];
    row.own->SetText("");
    row.count->SetText("");
    row.price->SetText("");
    row.button->SetInteractable(_isWarehouseMarket);
  }
  if (!IsShown()) _tab->SelectWarehouse();
  p.notice->SetActive(!_isWarehouseMarket);
  p.title->SetText(_isWarehouseMarket ? Translate("Market/MARKET") + " #" + std::to_string(workNumber)
                                      : Translate("Market/MARKET"));
  p.error->SetActive(false);
  OpenWarehouse_Panel_0();
  _player->network->Send(ServerAction::OpenMarket, PacketWriteRequest().addBool(_isWarehouseMarket));
}

// May be called whenever the phone closes, since it does nothing without an open market. Clearing
// _isOpen also lets the next OnEnable open the page with prices only.
void WarehouseMarket::CloseWarehouse() {
  if (!_isOpen) return;
  _isOpen = false;
  // Drops the pending call that would enable the buy and sell buttons after the market has closed.
  CancelCalls();
  _player->network->Send(ServerAction::CloseMarket, PacketWriteRequest().addBool(_isWarehouseMarket));
}

// Resets the chosen resource to -1, which makes UpdateMarket stop after the list and makes the
// form's handlers return early.
void WarehouseMarket::OpenWarehouse_Panel_0() {
  Parts& p = *_parts;
  warehouseMarketResId = -1;
  p.overview->SetActive(true);
  p.detail->SetActive(false);
  p.order->SetActive(false);
  HideOwnOrders();
  SetDetailButtons(false);
}

// Shows one resource and holds its buttons back until the own orders arrive or the pause runs out.
// It is also the way back from the form and the refresh after an order, both with -1.
void WarehouseMarket::OpenWarehouse_Panel_1(int id) {
  Parts& p = *_parts;
  if (id >= 0 && id < kResourceTypeCount) warehouseMarketResId = id;
  // Without a valid id now or earlier there is no entry to index, so the list is shown instead.
  if (warehouseMarketResId < 0) return OpenWarehouse_Panel_0();
  p.block->SetActive(false);
  p.overview->SetActive(false);
  p.order->SetActive(false);
  p.detail->SetActive(true);
  const auto type = static_cast<ResourceType>(warehouseMarketResId);
  p.detailImage->SetSprite(ResourceSprite(type));
  p.detailTitle->SetText(Term(ResourceTermKey(type)));
  HideOwnOrders();
  SetDetailButtons(false);
  // The flag is lowered and the old timer cancelled before a new one starts, so the pause is
  // counted afresh from this opening.
  warehouseWindowButtonsisEnabled = false;
  CancelCalls();
  CallAfter(kButtonsPause, &WarehouseMarket::WarehouseWindowButtonsEnable);
  UpdateMarket();
}

// The fallback for when no list of own orders came during the pause. If one did, the flag is set
// and its decision stands, which may have left a button off because that side is full.
void WarehouseMarket::WarehouseWindowButtonsEnable() {
  if (warehouseWindowButtonsisEnabled) return;
  SetDetailButtons(true);
}

void WarehouseMarket::SetDetailButtons(bool interactable) {
  _parts->buyButton->SetInteractable(interactable);
  _parts->sellButton->SetInteractable(interactable);
}

void WarehouseMarket::HideOwnOrders() {
  for (OwnOrder& order : _parts->myBuy) order.row->SetActive(false);
  for (OwnOrder& order : _parts->mySell) order.row->SetActive(false);
}

MarketPriceRange WarehouseMarket::Range() const {
  if (warehouseMarketResId < 0) return {0, 0};
  return {resi_price_ot[warehouseMarketResId], resi_price_do[warehouseMarketResId]};
}

// Prepares the form for one side of the trade. A buy starts from the best sell offer in price_s, a
// sale from the best buy offer in price; the detail must have chosen a resource first.
void WarehouseMarket::OpenWarehouse_Panel_2(int id) {
  Parts& p = *_parts;
  if (warehouseMarketResId < 0) return;
  const MarketItem& item = marketItems[warehouseMarketResId];
  isWarehouseMarketPlaceBuy = id == 0;
  // The best offer's price; without one (its price is the no-offer mark), the lowest that the range allows.
  const int best = isWarehouseMarketPlaceBuy ? item.price_s : item.price;
  const bool noOffer = NoOffer(best, isWarehouseMarketPlaceBuy ? item.count_s : item.count) || best <= 0;
  p.priceField->SetTextSilently(std::to_string(noOffer ? Range().lowest : best));
  // A quantity of zero leaves the place button disabled until the player enters one, because the
  // check at the end of this method finds the order blocked.
  p.countField->SetTextSilently("0");
  p.orderImage->SetSprite(ResourceSprite(static_cast<ResourceType>(warehouseMarketResId)));
  p.detail->SetActive(false);
  p.order->SetActive(true);
  p.block->SetActive(false);
  p.buyTexts->SetActive(isWarehouseMarketPlaceBuy);
  p.sellTexts->SetActive(!isWarehouseMarketPlaceBuy);
  p.commissionLine->SetActive(!isWarehouseMarketPlaceBuy);
  p.ownStock->GetObject().SetActive(!isWarehouseMarketPlaceBuy);
  p.ownStock->SetText(Translate("Market/YouHave") + " " + Grouped(item.count_my));
  p.commission->SetText("0");
  const MarketPriceRange range = Range();
  p.range->SetText("[ " + std::to_string(range.lowest) + " - " + std::to_string(range.highest) + " ]");
  SetDetailButtons(false);
  warehouseWindowButtonsisEnabled = false;
  Warehouse_Panel3_price_count_changed("");
}

void WarehouseMarket::ShowTotal(const MarketOrderCheck& check) {
  Parts& p = *_parts;
  p.total->SetText(Grouped(check.total));
  p.commission->SetText(Grouped(check.commission));
  // Red is what cannot be placed; the card's own ink is what can.
  p.total->SetColor(check.Acceptable() ? ui::Theme::kInk : ui::Theme::kNegative);
  p.place->SetInteractable(check.Acceptable());
}

// Ignores its text argument and reads both fields, since the total depends on price and quantity
// alike. That also lets other methods call it with an empty string to refresh the form.
void WarehouseMarket::Warehouse_Panel3_price_count_changed(const std::string&) {
  if (warehouseMarketResId < 0) return;
  Parts& p = *_parts;
  const int64_t price = ParseMarketField(p.priceField->GetText());
  const int64_t count = ParseMarketField(p.countField->GetText());
  ShowTotal(CheckMarketOrder(price, count, isWarehouseMarketPlaceBuy, marketItems[warehouseMarketResId].count_my,
                             _player->money, Range()));
}

// Pulls both fields into their limits and writes them back. With a range of 5 to 50 and a stock of
// 120, a sale typed as 500 at 80 becomes 120 at 50. The clamp needs the lowest price to be no
// higher than the highest.
void WarehouseMarket::Warehouse_Panel3_price_count_endEdit(const std::string&) {
  if (warehouseMarketResId < 0) return;
  Parts& p = *_parts;
  const MarketPriceRange range = Range();
  // A negative stock would push the quantity below zero in the sale's limit further down, so it
  // counts as none.
  const int own = std::max(marketItems[warehouseMarketResId].count_my, 0);
  const int64_t price = std::clamp<int64_t>(ParseMarketField(p.priceField->GetText()), range.lowest, range.highest);
  int64_t count = std::clamp<int64_t>(ParseMarketField(p.countField->GetText()), 0, kMarketMostPerOrder);
  if (!isWarehouseMarketPlaceBuy) count = std::min<int64_t>(count, own);
  p.priceField->SetTextSilently(std::to_string(price));
  p.countField->SetTextSilently(std::to_string(count));
  ShowTotal(CheckMarketOrder(price, count, isWarehouseMarketPlaceBuy, own, _player->money, range));
}

// Sends the order and leaves the block over the form. getWarehousePlaceOrder takes it away by
// reopening the detail, so the form cannot be submitted again while the answer is awaited.
void WarehouseMarket::Warehouse_PlaceOrder() {
  Parts& p = *_parts;
  if (warehouseMarketResId < 0) return;
  p.block->SetActive(true);
  // The clamps come before the casts, so that a saturated 64-bit number cannot be cut to an
  // arbitrary int.
  const int price = static_cast<int>(std::clamp<int64_t>(ParseMarketField(p.priceField->GetText()), 0, 999));
  const int count = static_cast<int>(std::clamp<int64_t>(ParseMarketField(p.countField->GetText()), 0, 99999));
  p.priceField->SetTextSilently(std::to_string(price));
  p.countField->SetTextSilently(std::to_string(count));
  // Nothing was sent and so no answer will lift the block; it is lowered here, and the form
  // returns to zeros with a fresh check.
  if (price <= 0 || count <= 0) {
    p.block->SetActive(false);
    p.priceField->SetTextSilently("0");
    p.countField->SetTextSilently("0");
    Warehouse_Panel3_price_count_changed("");
  } else {
    _player->network->Send(ServerAction::PlaceMarketOrder, PacketWriteRequest()
                                                               .addInt(warehouseMarketResId)
                                                               .addBool(isWarehouseMarketPlaceBuy)
                                                               .addInt(price)
                                                               .addInt(count));
  }
  SetDetailButtons(false);
  warehouseWindowButtonsisEnabled = false;
  CancelCalls();
  CallAfter(kButtonsPause, &WarehouseMarket::WarehouseWindowButtonsEnable);
}

// The lines vanish at once so that the same order cannot be clicked twice. They return with the
// next list in getListenerMyItems.
void WarehouseMarket::DeleteMarketItem(int id) {
  _player->network->Send(ServerAction::RemoveMarketOrder, PacketWriteRequest().addInt(id));
  HideOwnOrders();
}

void WarehouseMarket::ShowError() { _parts->error->SetActive(true); }

// Fills the list from price and quantity pairs in resource order, without touching marketItems.
// The own amounts come from the player, as this message carries none. A false first value shows
// the error panel and reads no further.
void WarehouseMarket::getListenerMini(PacketReadRequest& packet) {
  if (!packet.getBool()) return ShowError();
  Parts& p = *_parts;
  const int count = packet.getCount(kLevelBytes);
  for (int i = 0; i < count; ++i) {
    const int price = packet.getInt();
    const int quantity = packet.getInt();
    if (i >= kResourceTypeCount) continue;  // a resource that the window has no row for
    const bool none = NoOffer(price, quantity);
    p.rows[i].price->SetText(none ? "-" : Grouped(price));
    p.rows[i].count->SetText(none ? "-" : Grouped(quantity));
    p.rows[i].own->SetText(Translate("Market/YouHave") + " " + Grouped(_player->resources[i]));
  }
}

// Replaces the whole book. The message holds a success flag, the item count, the own stocks, then
// for each item the best buy offer, the best sell offer and the two level lists. The reads must
// keep exactly this order.
void WarehouseMarket::getListener(PacketReadRequest& packet) {
  if (!packet.getBool()) return ShowError();
  const int count = packet.getCount(kItemBytes);
  std::array<int, kOwnStocks> stocks{};
  for (int& stock : stocks) stock = packet.getInt();
  // A level priced from kLowestUnpricedLevel up is stored as 0, and UpdateMarket then hides its
  // line: 1200 disappears while 999 stays. The best offers are read directly and keep their price.
  const auto level = [](int price, int quantity, int& toPrice, int& toCount) {
    toPrice = price >= kLowestUnpricedLevel ? 0 : price;
    toCount = std::min(quantity, kMostShownQuantity);
  };
  for (int i = 0; i < count; ++i) {
    MarketItem item;
    item.count_my = i < kOwnStocks ? stocks[i] : 0;
    item.price = packet.getInt();
    item.count = std::min(packet.getInt(), kMostShownQuantity);
    item.price_s = packet.getInt();
    item.count_s = std::min(packet.getInt(), kMostShownQuantity);
    // Levels beyond the sixth, and resources beyond the sixth, are read to keep the message in step.
    for (int n = packet.getCount(kLevelBytes), k = 0; k < n; ++k) {
      const int price = packet.getInt();
      const int quantity = packet.getInt();
      if (k < kMarketDepthLevels) level(price, quantity, item.prices_buy[k], item.count_buy[k]);
    }
    for (int n = packet.getCount(kLevelBytes), k = 0; k < n; ++k) {
      const int price = packet.getInt();
      const int quantity = packet.getInt();
      if (k < kMarketDepthLevels) level(price, quantity, item.prices_sell[k], item.count_sell[k]);
    }
    // The item is stored after all its levels have been read, so an index past the table still
    // consumes its full share of the message.
    if (i < kResourceTypeCount) marketItems[i] = item;
  }
  UpdateMarket();
}

// Redraws from marketItems without asking the server, so the panels can call it when they open.
// The list is refreshed even while a detail is shown, so going back finds it up to date.
void WarehouseMarket::UpdateMarket() {
  Parts& p = *_parts;
  for (int i = 0; i < kResourceTypeCount; ++i) {
    const MarketItem& item = marketItems[i];
    const bool none = NoOffer(item.price_s, item.count_s);
    p.rows[i].price->SetText(none ? "-" : Grouped(item.price_s));
    p.rows[i].count->SetText(none ? "-" : Grouped(item.count_s));
  }
  // The book's stocks go to the player before the amounts are printed below, which read them back
  // from the player. With prices only, the player's own figures are left as they are.
  if (_isWarehouseMarket) {
    const auto& m = marketItems;
    _player->UpdateResources(m[0].count_my, m[1].count_my, m[2].count_my, m[3].count_my, m[4].count_my, m[5].count_my);
  }
  for (int i = 0; i < kResourceTypeCount; ++i) {
    p.rows[i].own->SetText(Translate("Market/YouHave") + " " + Grouped(_player->resources[i]));
  }
  if (warehouseMarketResId < 0) return;
  const MarketItem& item = marketItems[warehouseMarketResId];
  const bool noSellOffer = NoOffer(item.price_s, item.count_s);
  const bool noBuyOffer = NoOffer(item.price, item.count);
  p.buyCount->SetText(noSellOffer ? "-" : std::to_string(item.count_s));
  p.buyPrice->SetText(noSellOffer ? "-" : std::to_string(item.price_s));
  p.sellCount->SetText(noBuyOffer ? "-" : std::to_string(item.count));
  p.sellPrice->SetText(noBuyOffer ? "-" : std::to_string(item.price));
  for (int i = 0; i < kMarketDepthLevels; ++i) {
    const bool last = i == kMarketDepthLevels - 1;
    // The sides cross over: buyers' offers are what the player sells into, and sellers' offers are
    // what the player buys. A level with a zero price or quantity is hidden, and the last one is
    // worded as covering the prices beyond it.
    Level& sellInto = p.sellLevels[i];
    sellInto.row->SetActive(item.prices_buy[i] != 0 && item.count_buy[i] != 0);
    sellInto.price->SetText(std::to_string(item.prices_buy[i]) + (last ? " " + Translate("Market/or less") : ""));
    sellInto.count->SetText(std::to_string(item.count_buy[i]));
    Level& buyFrom = p.buyLevels[i];
    buyFrom.row->SetActive(item.prices_sell[i] != 0 && item.count_sell[i] != 0);
    buyFrom.price->SetText(std::to_string(item.prices_sell[i]) + (last ? " " + Translate("Market/or more") : ""));
    buyFrom.count->SetText(std::to_string(item.count_sell[i]));
  }
}

// Takes the balances that answer an order and applies them. The new stocks are also written to the
// book before the detail reopens, because reopening runs UpdateMarket, which would otherwise hand
// the old stocks back to the player.
void WarehouseMarket::getWarehousePlaceOrder(PacketReadRequest& packet) {
  const int money = packet.getInt();
  std::array<int, kResourceTypeCount> resources{};
  for (int& resource : resources) resource = packet.getInt();
  const int diamonds = packet.getInt();
  _player->UpdateMoney(money);
  _player->UpdateResources(resources[0], resources[1], resources[2], resources[3], resources[4], resources[5]);
  _player->UpdateDiamonds(diamonds);
  // The book holds the own stocks too; the server's next book will say the same.
  for (int i = 0; i < kResourceTypeCount; ++i) marketItems[i].count_my = resources[i];
  HideOwnOrders();
  if (IsShown() && warehouseMarketResId >= 0) OpenWarehouse_Panel_1(-1);
}

// Lists the player's orders for the chosen resource and settles which buttons may be used. Setting
// the flag first makes a timer that is still running leave the result alone.
void WarehouseMarket::getListenerMyItems(PacketReadRequest& packet) {
  Parts& p = *_parts;
  warehouseWindowButtonsisEnabled = true;
  HideOwnOrders();
  const bool detailShown = p.detail->IsActive() && !p.order->IsActive();
  // Handles one list of orders and its button. Orders for other resources are read and passed
  // over, since skipping the reads would put the second list out of step.
  const auto side = [&](std::array<OwnOrder, kMarketOwnOrdersPerSide>& rows, const Ref<ui::Button>& button) {
    int shown = 0;
    for (int n = packet.getCount(kOrderBytes), k = 0; k < n; ++k) {
      const int orderId = packet.getInt();
      const int resource = packet.getInt();
      const int price = packet.getInt();
      const int quantity = packet.getInt();
      if (resource != warehouseMarketResId) continue;
      if (shown < kMarketOwnOrdersPerSide) {
        OwnOrder& row = rows[shown];
        row.orderId = orderId;
        row.price->SetText(Grouped(price));
        row.count->SetText("× " + Grouped(quantity));
        row.row->SetActive(true);
      }
      // Counts matches past the last line too, so the button stays off whether the side is exactly
      // full or holds more orders than can be drawn.
      ++shown;
    }
    button->SetInteractable(shown < kMarketOwnOrdersPerSide && detailShown);
  };
  // The sell orders come first in the message, so these two calls cannot be swapped.
  side(p.mySell, p.sellButton);
  side(p.myBuy, p.buyButton);
}

}  // namespace Velmora
