/*
 * Builds and drives the car market page: lots in tabs, the my-bids page and the ways into the
 * garage view. CarMarketView takes the lots from the player's CarMarketController; when the
 * controller or the garage slots report a change, SetLots filters them by the current tab and
 * refreshes the counts. The result goes to LotsAdapter for a recycled list or to MyBidsScrollView
 * for pooled rows, and CarLotView draws each row. Clicks on rows come back through static events
 * that the rows share. Build makes the elements that Initialize wires, so it must run first.
 */
#include "car_market/car_market_view.h"

#include <algorithm>

#include "car_market/car_market_garage.h"
#include "car_market/creating_lot_view.h"
#include "engine/core/format.h"
#include "engine/services/terms.h"
#include "engine/ui/kit.h"
#include "engine/ui/literal.h"
#include "player/player.h"
#include "player/player_cards.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "tuning/garage/garage_page.h"
#include "tuning/garage/garage_view.h"
#include "uikit/text/string_extencion.h"
#include "uikit/text/text_convector.h"
#include "vehicles/car_controller.h"
#include "vehicles/catalogue/my_cars.h"

namespace Velmora::UI::Market::CarMarket {

bool IsShownIn(LotSortingType type, const CarLot& lot, const Player& player) {
  // HasCar is tested before GetCarSpec, so a spec is read only for a car that the catalogue knows.
  const auto isClass = [&](CarType carType) {
    return player.carController && player.carController->HasCar(lot.CarId) &&
           player.carController->GetCarSpec(lot.CarId).Type == carType;
  };
  switch (type) {
    case LotSortingType::MyLots: return lot.IsOwner;
    // SetCountsTexts counts bids with this same test. The two must stay alike, or the count would
    // disagree with the tab.
    case LotSortingType::MyBids: return lot.HasBid || lot.CanTake;
    case LotSortingType::All: return true;
    case LotSortingType::Other: return isClass(CarType::Other);
    case LotSortingType::Super: return isClass(CarType::Supercar);
    case LotSortingType::Sport: return isClass(CarType::Sport);
    case LotSortingType::Suv: return isClass(CarType::Offroad);
    case LotSortingType::Regular: return isClass(CarType::Common);
  }
  // Reached only by a value outside the listed tabs; such a tab shows no lots.
  return false;
}

const SpriteCatalog& CarIcons() {
  // Built on the first call and shared from then on, so the returned reference stays valid for
  // callers to keep.
  static const SpriteCatalog catalog = SpriteCatalog::OfFolder("pictures/cars", "directions_car");
  return catalog;
}

std::string CarName(int carId) {
  const Ref<Player> player = Player::instance();
  if (!player || !player->carController || !player->carController->HasCar(carId)) return "?";
  return player->carController->GetCarSpec(carId).Name;
}

// PlayerButton

void PlayerButton::OnWake() { _button->OnClick.Subscribe(this, &PlayerButton::Click); }

// Without a player or network the id counts as someone else's: the icon shows and the button is
// enabled, but Click then returns early.
void PlayerButton::SetId(int id) {
  _id = id;
  const Ref<Player> player = Player::instance();
  const bool own = player && player->network && id == player->network->userId;
  if (_icon) _icon->SetActive(!own);
  _button->SetInteractable(!own);
}

void PlayerButton::Click() const {
  const Ref<Player> player = Player::instance();
  if (!player || !player->network || _id == player->network->userId) return;
  if (const Ref<PlayerCards> cards = player->Find<PlayerCards>()) cards->OpenPlayerCardByIdBd(_id);
}

// CarLotView

void CarLotView::OnWake() {
  // The template and released rows hold no lot, so their buttons raise nothing. The events are
  // static, which lets the page subscribe once instead of to each pooled or recycled row.
  _open->OnClick.Subscribe(this, [this] {
    if (_lot) OnOpenLot(_lot);
  });
  _edit->OnClick.Subscribe(this, [this] {
    if (_lot) OnEditLot(_lot);
  });
  _take->OnClick.Subscribe(this, [this] {
    if (_lot) OnTakeLot(_lot);
  });
}

// Drops only the subscription. _lot stays set until the next Bind or Release, so the row can still
// name its lot.
void CarLotView::Unbind() {
  if (_lot) _lot->OnDataChanged.Unsubscribe(this);
}

void CarLotView::Bind(std::shared_ptr<CarLot> lot) {
  // Rows are reused for other lots. Without this, a change to the previous lot would still call
  // FillInfo on this row.
  Unbind();
  _lot = std::move(lot);
  if (!_lot) return;
  _lot->OnDataChanged.Subscribe(this, &CarLotView::FillInfo);
  FillInfo();
}

void CarLotView::OnDisable() { Unbind(); }

void CarLotView::Release() {
  // Must precede the reset, because Unbind reaches the event through _lot.
  Unbind();
  _lot.reset();
  PooledObject::Release();
}

void CarLotView::FillInfo() {
  if (!_lot) return;
  const CarLot& lot = *_lot;
  _icon->SetSprite(CarIcons().GetSprite(std::to_string(lot.CarId)));
  _carName->SetText(Literal(CarName(lot.CarId)));
  _nickname->SetText(Literal(lot.SellerName));
  _bidsCount->SetText(std::to_string(lot.BidsCount));
  _maxBid->SetText(StringExtencion::ToNumberString(lot.CurrentMaxBid));
  _playerButton->SetId(lot.SellerId);
  const std::vector<MyCars>& myCars = Player::instance()->playerUI->myCars;
  // A won car needs a free garage slot. With none, the take button stays visible but is disabled
  // and says so.
  const bool hasEmptySlot = std::ranges::any_of(myCars, [](const MyCars& slot) { return slot.id == MyCars::kNoCar; });
  _takeText->SetText(Term(hasEmptySlot ? "Market/Take" : "Market/NoSlot"));
  _take->SetInteractable(hasEmptySlot);
  _background->SetColor(lot.CanTake ? _canTakeColor : _defaultColor);
  // Exactly one of the three buttons is active: edit for the owner, take for a lot that can be
  // taken, open for the rest. An owner's lot with CanTake set still shows edit.
  _edit->SetActive(lot.IsOwner);
  _take->SetActive(!lot.IsOwner && lot.CanTake);
  _open->SetActive(!lot.IsOwner && !lot.CanTake);
}

// Bind fills this column with the highest bid through FillInfo, so this has to be called after
// Bind to replace it.
void CarLotView::SetMyBid() {
  if (_lot) _maxBid->SetText(StringExtencion::ToNumberString(_lot->PlayerBid));
}

// LotsAdapter

void LotsAdapter::SetLots(std::vector<std::shared_ptr<CarLot>> lots) {
  // The new list must be in place before OnDataChange, since GetItemCount and BindView read _lots.
  _lots = std::move(lots);
  OnDataChange();
}

// The copy starts inactive and without a lot; BindView gives it one.
Object& LotsAdapter::CreateView(int, Object& parent) {
  return Instantiate(_template->GetObject(), {.parent = &parent, .active = false});
}

void LotsAdapter::BindView(Object& view, int index) {
  if (index < 0 || index >= GetItemCount()) return;
  view.Require<CarLotView>().Bind(_lots[index]);
}

// MyBidsScrollView

void MyBidsScrollView::SetLots(const std::vector<std::shared_ptr<CarLot>>& lots, int maxCountBids) {
  // Made on first use rather than at construction, because the template and the content column are
  // assigned only after the component has been added in Build.
  if (!*_pool) *_pool = std::make_shared<ObjectPool>(*_template, 0, &_winningContent->GetObject());
  std::vector<std::shared_ptr<CarLot>> winning;
  std::vector<std::shared_ptr<CarLot>> current;
  for (const auto& lot : lots) {
    // The two tests are independent: a lot with both CanTake and HasBid goes into both lists and
    // gets a row under each heading.
    if (lot->CanTake) winning.push_back(lot);
    if (lot->HasBid) current.push_back(lot);
  }
  _winningBids->SetActive(!winning.empty());
  _winningBids->SetText(Term("Market/WinningBids", winning.size()));
  _currentBids->SetActive(!current.empty());
  _currentBids->SetText(Term("Market/CurrentBids", current.size(), maxCountBids));

  // The old rows go back before new ones are taken, so that the pool can hand the same objects out
  // again.
  for (const Ref<CarLotView>& row : _rows) {
    if (row) row->Release();
  }
  _rows.clear();
  const auto add = [&](const std::shared_ptr<CarLot>& lot, ui::Element& parent) {
    auto& row = dynamic_cast<CarLotView&>((*_pool)->GetDisabledObject());
    // The pool was created with the winning column as its parent, so each row is moved to the
    // column it now belongs in.
    row.GetObject().SetParent(&parent.GetObject());
    row.GetObject().SetActive(true);
    row.Bind(lot);
    // After Bind, which has just written the highest bid into the same label.
    row.SetMyBid();
    _rows.emplace_back(row);
  };
  for (const auto& lot : winning) add(lot, *_winningContent);
  for (const auto& lot : current) add(lot, *_currentContent);
  // The inner columns come first and the content that holds them last, so that the outer layout
  // can use their new sizes.
  _winningContent->LayOutNow();
  _currentContent->LayOutNow();
  _content->LayOutNow();
}

}  // namespace Velmora::UI::Market::CarMarket

namespace Velmora::UI::Market::TradingCar {

using Mobile::Market::CarMarket::CarMarketGarage;
using Mobile::Market::CarMarket::HistoryLotView;

// Needs both _player and its controller to be set. OnDisable tests the two itself before it calls
// this.
CarMarketController& CarMarketView::Market() const { return *_player->CarMarketController; }

void CarMarketView::Initialize() {
  if (_historyLotsView) _historyLotsView->Initialize();
  for (size_t i = 0; i < _tabs.size(); ++i) {
    // The tab's position is cast to LotSortingType, so the order of the tabs in Build has to
    // follow the enum.
    _tabs[i]->OnClick.Subscribe(this, [this, i] { SetSortingLots(static_cast<LotSortingType>(i)); });
  }
  _historyButton->OnClick.Subscribe(this, [this] { _historyLotsView->Show(); });
  _createButton->OnClick.Subscribe(this, &CarMarketView::CreateLot);
  Market().OnLotsUpdated.Subscribe(this, &CarMarketView::SetLots);
  Market().OnLotChanged.Subscribe(this, &CarMarketView::SetLots);
  CarLotView::OnOpenLot.Subscribe(this, &CarMarketView::OpenLot);
  // Editing takes the same path as opening; OpenLot makes no distinction between the two.
  CarLotView::OnEditLot.Subscribe(this, &CarMarketView::OpenLot);
  CarLotView::OnTakeLot.Subscribe(this, &CarMarketView::TakeLot);
  HistoryLotView::OnOpenGarage.Subscribe(this, &CarMarketView::OpenGarageFromHistory);
  // The garage's slots decide the create button and the rows' take buttons.
  _player->playerUI->OnGarageChanged.Subscribe(this, &CarMarketView::SetLots);
  // Fills the page once with the lots at hand, without waiting for the first event.
  SetLots();
}

void CarMarketView::Dispose() {
  // These events are static and outlive the view, so a handler left on them could be called after
  // the view is gone.
  CarLotView::OnOpenLot.Unsubscribe(this);
  CarLotView::OnEditLot.Unsubscribe(this);
  CarLotView::OnTakeLot.Unsubscribe(this);
  HistoryLotView::OnOpenGarage.Unsubscribe(this);
}

void CarMarketView::Show() {
  Market().SubscribeOnLots(true);
  // Set before Popup::Show, so that an OnEnable caused by it finds the page already subscribed and
  // doesn't subscribe again.
  _shown = true;
  Popup::Show();
}

void CarMarketView::Hide() {
  Market().SubscribeOnLots(false);
  // Cleared before Popup::Hide for the same reason: an OnDisable that follows must not unsubscribe
  // and close the market a second time.
  _shown = false;
  Market().CloseMarket();
  Popup::Hide();
}

// The tab group switches the page itself: its own switch says whether the window is shown. The phone's canvas going
// off leaves it shown and subscribed.
void CarMarketView::OnEnable() {
  if (!_shown) {
    Market().SubscribeOnLots(true);
    _shown = true;
  }
  _createLotPanel->SetActive(Market().OpenedFromWorker);
  _goToPort->SetActive(!Market().OpenedFromWorker);
}

void CarMarketView::OnDisable() {
  // A tuning's wait ends with the window.
  if (_loadingPanel) _loadingPanel->SetActive(false);
  // IsActive still true means that a parent was switched off, not this page. _shown false means
  // that Hide has already done the work below.
  if (IsActive() || !_shown || !_player || !_player->CarMarketController) return;
  Market().SubscribeOnLots(false);
  _shown = false;
  Market().CloseMarket();
}

void CarMarketView::SetSortingLots(LotSortingType type) {
  // Remembered so that SetLots can redraw the same tab when the data changes.
  _currentSortingType = type;
  for (size_t i = 0; i < _tabs.size(); ++i) {
    const bool selected = static_cast<LotSortingType>(i) == type;
    // The selected tab can't be clicked again until another one is chosen.
    _tabs[i]->SetInteractable(!selected);
    _tabs[i]->SetSelected(selected);
  }
  std::vector<std::shared_ptr<CarLot>> lots;
  if (type == LotSortingType::All) {
    // Copies the shared pointers, not the lots, so rows and controller look at the same CarLot
    // objects.
    lots = Market().Lots;
  } else {
    for (const auto& lot : Market().Lots) {
      if (IsShownIn(type, *lot, *_player)) lots.push_back(lot);
    }
  }
  const bool myBids = type == LotSortingType::MyBids;
  _lotsList->GetObject().SetActive(!myBids);
  _myBids->GetObject().SetActive(myBids);
  // Has to be read before the list is moved into the adapter below, which would leave it empty.
  _noLots->SetActive(lots.empty());
  if (myBids) {
    _myBids->SetLots(lots, Market().MaxCountBids);
  } else {
    _lotsAdapter->SetLots(std::move(lots));
  }
  SetHeaderText(type);
  // The worker's mode may have begun or ended while the page stood shown.
  _createLotPanel->SetActive(Market().OpenedFromWorker);
  _goToPort->SetActive(!Market().OpenedFromWorker);
}

void CarMarketView::SetHeaderText(LotSortingType type) {
  _headerBid->SetText(Term(type == LotSortingType::MyBids ? "Market/MyBid" : "Market/MaxBid"));
}

void CarMarketView::SetLots() {
  // Keeps the player's tab: an update changes the rows and counts, not the selection.
  SetSortingLots(_currentSortingType);
  SetCountsTexts();
}

void CarMarketView::SetCountsTexts() {
  const CarMarketController& market = Market();
  const auto own = static_cast<int>(std::ranges::count_if(market.Lots, [](const auto& lot) { return lot->IsOwner; }));
  const auto bidding =
      static_cast<int>(std::ranges::count_if(market.Lots, [](const auto& lot) { return lot->HasBid || lot->CanTake; }));
  // The term holds one colon, between its label and its value.
  const std::string text =
      Format(Translate("Market/AvailableForCreation"), market.MaxCountLots - own, market.MaxCountLots);
  const size_t colon = text.find(':');
  // Split so that only the value can turn red. "Free: 3/5" gives "Free" and " 3/5", the space
  // staying with the value, and joining them restores the text. Without a colon the whole text is
  // the label and the value is empty.
  const std::string label = colon == std::string::npos ? text : text.substr(0, colon);
  std::string value = colon == std::string::npos ? "" : text.substr(colon + 1);
  if (own == market.MaxCountLots) value = TextConvector::RedText(value);
  _createLotText->SetText(label + ":" + value);
  _myLotsText->SetText(Term("Market/MyLots", own, market.MaxCountLots));
  _myBidsText->SetText(Term("Market/MyBids", bidding, market.MaxCountBids));
  CheckCountCars(own);
}

void CarMarketView::CheckCountCars(int own) {
  const std::vector<MyCars>& myCars = _player->playerUI->myCars;
  // A car in a slot isn't enough: its status must be Available too, the same test by which
  // SelectCarPage picks its cars.
  const bool available = std::ranges::any_of(myCars, [](const MyCars& slot) {
    return slot.id != MyCars::kNoCar && slot.Status == MyCars::StatusType::Available;
  });
  _createButton->SetInteractable(available && own < Market().MaxCountLots);
  // The words depend on the cars alone. At the lot limit with a car available, the button is
  // disabled but still reads as lot creation.
  _createButton->SetText(Term(available ? "Market/CreateLot" : "Market/NoCars"));
}

void CarMarketView::OpenLot(std::shared_ptr<CarLot> lot) {
  if (!lot) return;
  _carMarketGarage->_window->SetActive(true);
  _garageView->Show();
  // Tuning that has already arrived needs no request and no wait.
  if (lot->TuningLoaded) return SetCarInGarage(lot);
  // The request goes out first, since the next line moves the lot away. CheckTuning takes it by
  // value, so the routine keeps the lot alive across frames even if the market drops it from its
  // list.
  Market().GetTuning(lot->LotId);
  StartRoutine(CheckTuning(std::move(lot)));
}

// The wait has no limit: it ends with the window, or when the lot is gone from the list.
Routine CarMarketView::CheckTuning(std::shared_ptr<CarLot> lot) {
  _loadingPanel->SetActive(true);
  while (!lot->TuningLoaded) {
    co_await NextFrame();
    // Checked after each frame: a lot that has left the list sends the player back, even if its
    // tuning arrived in that same frame.
    if (!Market().GetLot(lot->LotId)) {
      _loadingPanel->SetActive(false);
      _carMarketGarage->Back();
      co_return;
    }
  }
  SetCarInGarage(lot);
  _loadingPanel->SetActive(false);
}

void CarMarketView::SetCarInGarage(const std::shared_ptr<CarLot>& lot) {
  // An empty optional falls back to default tuning, so the car is spawned either way.
  _garageView->SpawnCar(lot->CarId, lot->TuningData.value_or(TuningData()));
  _carMarketGarage->SetLot(lot);
}

void CarMarketView::TakeLot(const std::shared_ptr<CarLot>& lot) {
  if (lot) Market().TakeCar(lot->LotId);
}

void CarMarketView::OpenGarageFromHistory(const std::shared_ptr<HistoryLot>& record) {
  if (!record) return;
  // A history record carries its own tuning, so unlike OpenLot this shows the car at once, after
  // closing the history list.
  _historyLotsView->Hide();
  _carMarketGarage->_window->SetActive(true);
  _garageView->Show();
  _garageView->SpawnCar(record->CarId, record->TuningData);
  _carMarketGarage->SetHistoryLot(record);
}

void CarMarketView::CreateLot() { _creatingLotView->Show(); }

// The layout.

namespace {

constexpr Color kCanTakeColor = Color::Hex(0xE3F6EA);
constexpr Color kDefaultColor = Color::Hex(0xFFFFFF);
// The rows and the header above them use the same widths, with the same gap and side padding of
// 12. Changing a width here moves both; changing it in one place alone would put the titles out of
// line.
constexpr float kIconWidth = 112;
constexpr float kBidsColumn = 110;
constexpr float kPriceColumn = 170;
constexpr float kButtonColumn = 190;
// Both the card's height and the recycled list's itemHeight, which have to agree for rows to sit
// where the list expects them.
constexpr float kRowHeight = 86;

// The link button's label is handed back through nickname, so the row writes the seller's name
// while PlayerButton keeps the icon and the click.
PlayerButton& AddPlayerButton(ui::Node parent, const std::string& name, Ref<ui::Label>& nickname) {
  const auto button = ui::LinkButton(parent, name, "", "person");
  auto& player = button.Add<PlayerButton>();
  player._button = button;
  player._icon = button->icon;
  nickname = button->label;
  nickname->SetText("");
  return player;
}

CarLotView& BuildLotRow(ui::Node parent) {
  // Hidden because this row is a template: the adapter and the pool show copies of it, never the
  // row itself.
  const auto card = ui::Card(parent).Named("LotRow").Height(kRowHeight).Hidden();
  const auto row = ui::Row(card, "Cells").Cover().Gap(12).Padding(12, 6);
  auto& view = card.Add<CarLotView>();
  view._background = card;
  view._canTakeColor = kCanTakeColor;
  view._defaultColor = kDefaultColor;
  view._icon = ui::Picture(row, "Icon").Size(kIconWidth, 63);
  view._icon->fit = ui::Sprite::Fit::Contain;
  const auto names = ui::Column(row, "Names").Gap(0).Grow().Across(ui::Align::Start);
  view._carName = ui::Text(names, "Car").Bold().OneLine();
  view._playerButton = AddPlayerButton(names, "Seller", view._nickname);
  ui::Widget<ui::Label>(view._nickname).Ellipsis();
  view._bidsCount = ui::Text(row, "Bids").Width(kBidsColumn).Center();
  view._maxBid = ui::Text(row, "MaxBid").Bold().Width(kPriceColumn).Center();
  // Stacked in one place, since FillInfo shows just one of the three at a time.
  const auto buttons = ui::Stack(row, "Buttons").Width(kButtonColumn);
  view._open = ui::PrimaryButton(buttons, "Open", Term("Market/Open"), "visibility");
  view._edit = ui::SecondaryButton(buttons, "Edit", Term("Market/EditLot"), "edit");
  view._take = ui::PrimaryButton(buttons, "Take", Term("Market/Take"), "garage");
  view._takeText = view._take->label;
  return view;
}

}  // namespace

CarMarketView& CarMarketView::Build(Player& player, ui::Element& pageElement) {
  const ui::Node page(pageElement);
  auto& view = page.Add<CarMarketView>();
  view._player = player;

  const auto top = ui::Row(page, "Top").Gap(16);
  const auto counts = ui::Column(top, "Counts").Gap(2);
  view._myLotsText = ui::Caption(counts, "MyLots").Bold().OneLine();
  view._myBidsText = ui::Caption(counts, "MyBids").Bold().OneLine();
  view._goToPort = ui::Around(ui::Note(top, "GoToMarket", Term("Market/GoToWorker"), ui::Theme::kAccent, "info"));
  ui::Node(*view._goToPort).Grow();
  // This panel and _goToPort take turns by OpenedFromWorker; OnEnable and SetSortingLots each set
  // both.
  const auto create = ui::Row(top, "CreateLotPanel").Gap(12).Grow().Hidden();
  view._createLotPanel = create;
  view._createLotText = ui::Text(create, "Available").Grow();
  view._createButton = ui::PrimaryButton(create, "CreateLot", Term("Market/CreateLot"), "add");
  view._historyButton = ui::SecondaryButton(top, "History", Term("Market/History"), "history");

  const auto tabs = ui::TabBar(page, "LotTabs");
  // Initialize and SetSortingLots turn positions in this list into LotSortingType values, so a new
  // tab must be placed where its enum value falls.
  const std::pair<const char*, const char*> tabTerms[] = {
      {"MyLots", "Market/Tab/MyLots"}, {"MyBids", "Market/Tab/MyBids"},  {"All", "Market/Tab/All"},
      {"Other", "Market/Tab/Other"},   {"Super", "Market/Tab/Super"},    {"Sport", "Market/Tab/Sport"},
      {"Suv", "Market/Tab/Suv"},       {"Regular", "Market/Tab/Regular"}};
  for (const auto& [name, term] : tabTerms) view._tabs.emplace_back(ui::Tab(tabs, name, Term(term)));

  const auto header = ui::Row(page, "Header").Gap(12).Padding(12, 0);
  ui::Caption(header, "Car", Term("Market/Car")).Muted().Width(kIconWidth);
  ui::Caption(header, "Seller", Term("Market/Seller")).Muted().Grow();
  ui::Caption(header, "Bids", Term("Market/Bids")).Muted().Width(kBidsColumn).Center();
  view._headerBid = ui::Caption(header, "Bid", Term("Market/MaxBid")).Muted().Width(kPriceColumn).Center();
  // Keeps the width of the buttons column free, so the titles before it line up with the cells.
  ui::Spacer(header).Width(kButtonColumn);

  const auto stack = ui::Stack(page, "Lists").Grow();
  const ui::Scrolled list = ui::Scroll(stack, "Lots");
  list.view.Cover();
  auto& adapter = list.view.Add<LotsAdapter>();
  adapter._template = BuildLotRow(list.content);
  auto& recycle = list.view.Add<RecycleView>();
  recycle._adapter = adapter;
  recycle._spacing = 8;
  recycle.itemHeight = kRowHeight;
  view._lotsAdapter = adapter;
  view._lotsList = recycle;

  // Shares the stack with the lot list; SetSortingLots shows one and hides the other.
  const ui::Scrolled bids = ui::Scroll(stack, "MyBidsPage").Gap(8);
  bids.view.Cover().Hidden();
  auto& myBids = bids.view.Add<MyBidsScrollView>();
  myBids._content = bids.content;
  myBids._winningBids = ui::Heading(bids, "WinningBids");
  myBids._winningContent = ui::Column(bids, "Winning").Gap(8);
  myBids._currentBids = ui::Heading(bids, "CurrentBids");
  myBids._currentContent = ui::Column(bids, "Current").Gap(8);
  myBids._template = BuildLotRow(bids.content);
  view._myBids = myBids;

  view._noLots = ui::EmptyState(stack, "directions_car", Term("Market/NoLots")).Named("NoLots").Hidden();
  return view;
}

}  // namespace Velmora::UI::Market::TradingCar
