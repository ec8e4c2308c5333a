/*
 * Runs the phone's businesses page: an auction, an owners and an income list filled from server
 * replies, and a panel for bidding. Build makes one hidden template row per tab, and opening the
 * page resets it to the auction, which OnFrame then asks for about once a second; the other two
 * lists are asked for when their tab is clicked. A reply passes through ReadRows into that tab's
 * data and through ShowRows into copies of the template. An auction row's button opens the bet
 * panel, whose confirmation sends the bid. The bid's id, type and bet_id are kept on the window,
 * so that later auction replies can be compared with it.
 */
#include "economy/business/ui_business.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/services/terms.h"
#include "engine/ui/kit.h"
#include "jobs/catalogue/work_catalogue.h"
#include "navigation/player_gps.h"
#include "navigation/strelka.h"
#include "player/hud/resource_sprites.h"
#include "player/phone/phone.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "protocol/wire/clan_codes.h"
#include "vehicles/catalogue/fuel_station_data.h"

namespace Velmora {
namespace {

constexpr double kPollSeconds = 1;
const ui::Sprite imageFuel = "local_gas_station";  // the gas stations' icon
// Six ints of four bytes and a bool of one make 25. A field added to the auction row in ReadRows
// changes this figure too.
constexpr int kRowBytes = 25;                      // the least of an auction row
// Five ints of four bytes: a row without an owner ends there, while the others go on with a name.
constexpr int kOwnerRowBytes = 20;                 // of an owners row
constexpr int kHistoryRowBytes = 18;
constexpr Color colorAuctionOk = Color::Hex(0x323232);
constexpr Color kColorAuctionShort = Color::Hex(0xFF0000);
constexpr float kHistoryRowPitch = 55;  // a history row with the gap below it, in canvas units
constexpr float kRowGap = 4;
constexpr float kRowSides = 16;  // as a list row's

std::string Grouped(int64_t value) { return FormatNumber(static_cast<double>(value), "n0"); }
std::string Two(int value) { return FormatNumber(value, "D2"); }

std::string ClanOwner(int clanType, const std::string& name) {
  return Text::ToLower(Translate("Clan/Type_" + std::to_string(clanType))) + " <b>" + Literal(name) + "</b>";
}

// Job sites first, by profession and in arrival order within one, then gas stations in arrival order.
std::vector<const UI_Business::BusinessData*> Ordered(const std::vector<UI_Business::BusinessData>& rows) {
  // The result points into the caller's vector, so it holds only until that vector is next
  // changed.
  std::vector<const UI_Business::BusinessData*> ordered;
  for (const auto& row : rows) ordered.push_back(&row);
  const WorkCatalogue& works = WorkCatalogue::BuiltIn();
  // The rank is the sort key: a job site's profession id, 1000 for a site the catalogue doesn't
  // know, 2000 for a gas station and 3000 for any other type. ShowRows later drops the unknown
  // sites and types, as Describe can't name them.
  const auto rank = [&works](const UI_Business::BusinessData* row) {
    if (row->type == kBusinessJobSite) {
      const WorkSite* site = works.Site(row->id);
      return site ? site->professionId : 1000;
    }
    return row->type == kBusinessGasStation ? 2000 : 3000;
  };
  // The sort has to be stable: rows of equal rank keep their arrival order, whereas std::sort
  // could shuffle them from one refresh to the next.
  std::stable_sort(ordered.begin(), ordered.end(), [&](auto* a, auto* b) { return rank(a) < rank(b); });
  return ordered;
}

}  // namespace

// Days and hours are rounded down and minutes up, so that a last second still reads as one minute
// and only zero or a negative input reads as nothing left. For example, 90,061 s is 1 day, 1 hour
// and 61 s, which gives 1 d 1 h 2 m.
AuctionTime SplitAuctionTime(int seconds) {
  const float s = static_cast<float>(std::max(seconds, 0));
  AuctionTime time;
  time.days = static_cast<int>(std::floor(s / 86400));
  time.hours = static_cast<int>(std::floor((s - time.days * 86400.f) / 3600));
  time.minutes = static_cast<int>(std::ceil((s - time.hours * 3600.f - time.days * 86400.f) / 60));
  // A time that rounds up to a whole hour reads as that hour: 3,599 s is 1 h 00 m, not 00 h 60 m.
  if (time.minutes >= 60) time.minutes -= 60, ++time.hours;
  // This carry comes after the one for minutes, since that one can bring the hours to 24: 86,399 s
  // starts as 23 h 60 m, becomes 24 h 0 m and ends as 1 d 0 h 0 m.
  if (time.hours >= 24) time.hours -= 24, ++time.days;
  return time;
}

int BetStep(int64_t amount) { return amount < 30000 ? 1000 : amount < 100000 ? 5000 : 10000; }
// At a boundary the step down is the one that led up to it. 29,000 goes up by 1,000 to 30,000, and
// must come down by 1,000 as well; BetStep would take 5,000 and land on 25,000. The same holds for
// 95,000 and 100,000.
int BetStepDown(int64_t amount) {
  if (amount == 30000) return 1000;
  if (amount == 100000) return 5000;
  return BetStep(amount);
}

struct UI_Business::Parts {
  Ref<ui::Button> menu_1, menu_2, menu_3;
  Ref<Object> panel_1, panel_2, panel_3, panel_error;
  Ref<ui::Label> timeAuction_text;
  // The bet panel.
  Ref<Object> auctionPanelBuy, auctionPanelBuyQuestion, clanMoneyPanel, _onlyClanLeadersText;
  Ref<ui::Label> betName, betAmount, minusText, plusText, questionText, clanMoneyText;
  Ref<ui::Button> minus, plus, betButton, questionOk;

  // Both arrays are in tab order, so index i belongs to tab i + 1. MenuClick and
  // getBusinessUpdateResult index them with the tab's number less one.
  std::array<Ref<ui::Button>, 3> Menus() const { return {menu_1, menu_2, menu_3}; }
  std::array<Ref<Object>, 3> Panels() const { return {panel_1, panel_2, panel_3}; }
};

namespace {

// A tab's hidden row, which its rows are copied from: the business's icon and name, its money and experience, and
// the tab's own cells.
UI_Business_Line& BuildLine(ui::Node list, int tab) {
  const ui::ListRowParts row = ui::ListRow(list, "Line", {}, {}, imageFuel);
  row.root.Hidden();
  UI_Business_Line& line = row.root.Add<UI_Business_Line>();
  line.go = row.root.GetObject();
  // The icon tile is the row's first child, and its picture the tile's.
  line.image = line.go->Children().front()->Children().front()->Get<ui::Image>();
  line.name_text = row.title.Ellipsis();
  const ui::Node lines(*row.title.GetObject().Parent());
  const auto detail = ui::Row(lines, "Detail").Gap(6);
  // What the business earns its owner at each payout: money, and experience.
  ui::Icon(detail, ui::CurrencySprite(Currency::Money), 16);
  line.moneys_text = ui::Caption(detail, "Moneys").OneLine();
  ui::Caption(detail, "Dot", Literal("·")).Muted();
  line.exp_text = ui::Caption(detail, "Exp").OneLine();
  if (tab == kBusinessHistoryTab) {
    // Rows stand one pitch apart, so that the list is as high as its rows.
    row.root.Height(kHistoryRowPitch - kRowGap).Padding(kRowSides, 2);
    line.date_text = ui::Caption(row.root, "Date").Muted().OneLine();
  }
  if (tab == kBusinessAuctionTab) {
    line.price_text = ui::Price(row.root, "Price", Currency::Money);
    line.bet_like =
        ui::Icon(row.root, ui::Sprite::Icon("thumb_up", ui::Theme::kPositive), 28).Named("BetLike").GetObject();
    line.bet_button = ui::PrimaryButton(row.root, "BetButton", Term("Business/Bet"));
  } else {
    // Outside the auction, price_text holds the owner instead of a bid. bet_like and bet_button
    // stay unset here, which is why FillRow touches them only for the auction tab.
    line.price_text = ui::Text(row.root, "Owner").Ellipsis().MaxWidth(440);
  }
  line.gps_button = ui::IconButton(row.root, "Gps", "near_me", 44);
  return line;
}

}  // namespace

// Gives a business its name and icon, and returns false for a type or job site it doesn't know,
// leaving both outputs as they were. Gas stations are numbered from one on screen, so id 0 reads
// as #1. ShowRows uses the result to decide which rows are shown at all.
bool UI_Business::Describe(int type, int id, std::string& name, ui::Sprite& icon) {
  if (type == kBusinessGasStation) {
    name = Format("{0} #{1}", Translate("Game/gas station"), id + 1);
    icon = imageFuel;
    return true;
  }
  if (type != kBusinessJobSite) return false;
  const WorkSite* site = WorkCatalogue::BuiltIn().Site(id);  // an id from the wire is checked before it is used
  if (!site) return false;
  name = Format("{0} #{1}", Translate("Work/" + site->title), site->idNumber);
  // The resource id is checked against both ends of its range before the cast; a site whose id
  // lies outside it gets the general work icon.
  icon = site->mineResourcesId >= 0 && site->mineResourcesId < kResourceTypeCount
             ? ResourceSprite(static_cast<ResourceType>(site->mineResourcesId))
             : ui::Sprite("work");
  return true;
}

UI_Business& UI_Business::Build(PlayerUI& playerUI) {
  const ui::PageParts page = playerUI.phone->AddTab(PhoneTab::Business, "Businesses", Term("Business/Title"), "store");
  auto& window = page.root.Add<UI_Business>();
  window._playerUI = playerUI;
  // The handlers below capture the window and this Parts object by reference. Replacing parts
  // later would leave them with a dangling reference.
  window.parts = std::make_shared<Parts>();
  Parts& p = *window.parts;
  p.timeAuction_text = ui::Text(page.header, "TimeLeft");
  const auto tabs = ui::TabBar(page, "Tabs");
  const char* names[] = {"Auction", "Owners", "Income"};
  const char* terms[] = {"Business/Auction", "Business/Owners", "Business/Income"};
  const auto stack = ui::Stack(page, "Panels").Grow();
  // These three arrays run parallel to the names: entry i is the button, the panel and the
  // template of tab i + 1, so a new tab needs an entry in each of them.
  Ref<ui::Button>* menus[] = {&p.menu_1, &p.menu_2, &p.menu_3};
  Ref<Object>* panels[] = {&p.panel_1, &p.panel_2, &p.panel_3};
  Ref<UI_Business_Line>* templates[] = {&window.business_Line, &window.business_Line_owners,
                                        &window.business_Line_moneys};
  for (int i = 0; i < 3; ++i) {
    *menus[i] = ui::Tab(tabs, names[i], Term(terms[i]));
    (*menus[i])->OnClick.Subscribe(&window, [&window, i] { window.MenuClick(i + 1); });
    const ui::Scrolled scroll = ui::Scroll(stack, std::string(names[i]) + "Panel").Gap(kRowGap);
    *panels[i] = scroll.view.GetObject();
    (*panels[i])->SetActive(false);
    *templates[i] = BuildLine(scroll.content, i + 1);
  }
  // The parent of the history rows, whose height ShowRows sets from the number of rows.
  window.business_moneys_view_rect = ui::Node(*window.business_Line_moneys->go->Parent());
  p.panel_error = ui::EmptyState(stack, "error", Term("Business/Error")).Named("Error").GetObject();
  p.panel_error->SetActive(false);

  const ui::WindowParts bet =
      ui::Window(ui::Node(playerUI.phone->mobileCanvas), "BusinessBet", Term("Business/Bet"), 560);
  p.auctionPanelBuy = bet.root.GetObject();
  p.auctionPanelBuy->SetActive(false);
  bet.close->OnClick.Subscribe(&window, [&p] { p.auctionPanelBuy->SetActive(false); });
  p.betName = ui::Heading(bet, "Name").Center();
  p._onlyClanLeadersText =
      ui::Around(ui::Note(bet, "OnlyLeaders", Term("Business/OnlyLeaders"), ui::Theme::kNegative, "lock")).GetObject();
  const auto clanMoney = ui::FormRow(bet, "ClanMoney", Term("Business/ClanMoney"));
  p.clanMoneyPanel = clanMoney.GetObject();
  p.clanMoneyText = ui::Price(clanMoney, "Amount", Currency::Money);
  const auto amountRow = ui::Row(bet, "AmountRow").Gap(ui::Theme::kGap).Center();
  p.minus = ui::SecondaryButton(amountRow, "Minus", "-");
  // The button's own label, kept so that it can show the size of the next step.
  p.minusText = p.minus->label;
  p.betAmount = ui::Title(amountRow, "Amount").Center().MinWidth(180);
  p.plus = ui::SecondaryButton(amountRow, "Plus", "+");
  p.plusText = p.plus->label;
  p.betButton = ui::PrimaryButton(bet.footer, "MakeBet", Term("Business/MakeBet"));
  p.minus->OnClick.Subscribe(&window, [&window] { window.auction_Buy_Minus_Plus(0); });
  p.plus->OnClick.Subscribe(&window, [&window] { window.auction_Buy_Minus_Plus(1); });
  p.betButton->OnClick.Subscribe(&window, [&window] { window.auction_Buy(); });
  const ui::ConfirmationParts question = ui::Confirmation(ui::Node(playerUI.phone->mobileCanvas), "BetQuestion",
                                                          Term("Business/BetQuestion"), {}, Term("Business/MakeBet"));
  p.auctionPanelBuyQuestion = question.root.GetObject();
  p.auctionPanelBuyQuestion->SetActive(false);
  p.questionText = ui::Price(question.body, "Amount", Currency::Money);
  p.questionOk = question.confirm;
  question.cancel->OnClick.Subscribe(&window, [&p] { p.auctionPanelBuyQuestion->SetActive(false); });
  // The bid is sent only from here; the bet panel's own button just opens this question.
  p.questionOk->OnClick.Subscribe(&window, [&window] { window.auction_Buy_OK(); });
  // Closing the phone empties the lists, and the polling stops with it.
  playerUI.OnMobileClosed.Subscribe(&window, [&window] { window.BusinessCloseWindow(); });
  return window;
}

void UI_Business::OnEnable() { BusinessOpenWindow(); }

// Puts the page back on the auction tab with every panel hidden. The auction panel appears once
// the first reply has been read, so old rows aren't shown in the meantime. The open tab's button
// is disabled because clicking it again would have nothing to do.
void UI_Business::BusinessOpenWindow() {
  Parts& p = *parts;
  isOn = true;
  active_window = 1;
  // Zero tells OnFrame to ask on its next run instead of waiting out the interval.
  timeSend = 0;
  for (const Ref<ui::Button>& menu : p.Menus()) {
    menu->SetInteractable(menu != p.menu_1);
    menu->SetSelected(menu == p.menu_1);
  }
  for (const Ref<Object>& panel : p.Panels()) panel->SetActive(false);
  p.auctionPanelBuy->SetActive(false);
  p.auctionPanelBuyQuestion->SetActive(false);
}

// Every number other than the auction's and the owners' gives the history list, as in TemplateOf.
// Callers therefore check a number from the wire first.
std::vector<Ref<UI_Business_Line>>& UI_Business::LinesOf(int tab) {
  return tab == kBusinessAuctionTab ? listLines : tab == kBusinessOwnersTab ? listLines_owners : listLines_moneys;
}

const UI_Business_Line& UI_Business::TemplateOf(int tab) const {
  return tab == kBusinessAuctionTab  ? *business_Line
         : tab == kBusinessOwnersTab ? *business_Line_owners
                                     : *business_Line_moneys;
}

// Destroys the row objects and then empties the list, since MakeRows takes the list's size for the
// number of rows on screen. The templates are in none of these lists and survive.
void UI_Business::DestroyLines(std::vector<Ref<UI_Business_Line>>& lines) {
  for (const Ref<UI_Business_Line>& line : lines)
    if (line) DestroyNow(*line->go);
  lines.clear();
}

// Clearing isOn stops the polling, and also keeps a reply that is still on its way from building
// rows on a closed page. The loop relies on the tab numbers being consecutive.
void UI_Business::BusinessCloseWindow() {
  isOn = false;
  for (int tab = kBusinessAuctionTab; tab <= kBusinessHistoryTab; ++tab) DestroyLines(LinesOf(tab));
  businessData1.clear();
  businessData2.clear();
  businessData3.clear();
}

// Resets all three tabs before choosing one, so an id outside 1 to 3 leaves none selected and
// active_window unchanged. The chosen tab's panel isn't shown here: getBusinessUpdateResult does
// that when the rows arrive.
void UI_Business::MenuClick(int id) {
  Parts& p = *parts;
  const auto menus = p.Menus();
  const auto panels = p.Panels();
  for (int i = 0; i < 3; ++i) {
    menus[i]->SetInteractable(true);
    menus[i]->SetSelected(false);
    panels[i]->SetActive(false);
  }
  if (id < 1 || id > 3) return;
  active_window = id;
  menus[id - 1]->SetInteractable(false);
  menus[id - 1]->SetSelected(true);
  // The auction needs no request of its own, because OnFrame resumes polling as soon as
  // active_window is back on it.
  if (id != kBusinessAuctionTab)
    _playerUI->player->network->Send(ServerAction::RequestBusinessList, PacketWriteRequest().addInt(id));
}

void UI_Business::OnFrame() {
  if (!isOn || active_window != kBusinessAuctionTab || !_playerUI->player->isLoadPlayerProcess) return;
  // The interval runs from the last request, not from its reply: after one sent at 10.0 s, the
  // next goes out on the first frame past 11.0 s. A timeSend of zero skips the wait.
  if (Time::Now() <= timeSend + kPollSeconds && timeSend > 0) return;
  _playerUI->player->network->Send(ServerAction::RequestBusinessList, PacketWriteRequest().addInt(kBusinessAuctionTab));
  timeSend = Time::Now();
}

// Takes one reply in three steps: the tab number, the rows for that tab, then the display. The
// number is checked before ReadRows, because it decides how the rest of the packet is read and
// later indexes the panels.
void UI_Business::getBusinessUpdateResult(PacketReadRequest& reader) {
  Parts& p = *parts;
  const int tab = reader.getInt();
  if (tab == kBusinessErrorTab) return p.panel_error->SetActive(true);
  p.panel_error->SetActive(false);
  for (const Ref<Object>& panel : p.Panels()) panel->SetActive(false);
  if (tab < 1 || tab > 3) return;
  ReadRows(reader, tab);
  if (!isOn) return;  // the phone closed meanwhile: the lists stay empty
  ShowRows(tab);
  // A reply for a tab the player has since left still fills that tab's rows, but doesn't open its
  // panel.
  if (tab == active_window) p.Panels()[tab - 1]->SetActive(true);
}

// The packet's fields carry no names, so the reads must keep the exact order of the wire, and each
// tab has its own layout. Each reply replaces the tab's whole list instead of adding to it.
void UI_Business::ReadRows(PacketReadRequest& reader, int tab) {
  Parts& p = *parts;
  if (tab == kBusinessAuctionTab) {
    const AuctionTime left = SplitAuctionTime(reader.getInt());
    p.timeAuction_text->SetText("<b>" + Two(left.days) + "</b> " + Translate("Auction/d") + " <b>" + Two(left.hours) +
                                "</b> " + Translate("Auction/h") + " <b>" + Two(left.minutes) + "</b> " +
                                Translate("Auction/m"));
    // Kept on the window for the bet panel, which measures every offer against the clan's money.
    moneys_clan = reader.getInt();
    businessData1.clear();
    for (int i = 0, n = reader.getCount(kRowBytes); i < n; ++i) {
      BusinessData row;
      row.type = reader.getInt();
      row.id = reader.getInt();
      row.moneys = reader.getInt();
      row.exp = reader.getInt();
      row.bet = reader.getInt();
      row.bet_id = reader.getInt();
      row.isMyBet = reader.getBool();
      // Someone bid on the business open in the bet panel: the panel closes.
      if (row.id == auction_bet_id && row.type == auction_bet_type && p.auctionPanelBuy->IsActive() &&
          row.bet_id != auction_bet_bet_id) {
        // The offer in the panel was worked out from the earlier bid, so the question goes with
        // it. auction_Buy_OK hides only the question, so after the player's own bid too the panel
        // closes here, once the row arrives with another bet_id.
        p.auctionPanelBuy->SetActive(false);
        p.auctionPanelBuyQuestion->SetActive(false);
      }
      businessData1.push_back(row);
    }
  } else if (tab == kBusinessOwnersTab) {
    businessData2.clear();
    for (int i = 0, n = reader.getCount(kOwnerRowBytes); i < n; ++i) {
      BusinessData row;
      row.type = reader.getInt();
      row.id = reader.getInt();
      row.moneys = reader.getInt();
      row.exp = reader.getInt();
      row.owner_type = reader.getInt();
      // What follows the owner's kind depends on it: a clan sends its type and then its name, no
      // owner sends nothing, and any other kind sends just a name. Reading a string for an unowned
      // row would shift all the rows after it.
      if (row.owner_type == kOwnerClan) {
        const int clanType = reader.getInt();
        row.owner = ClanOwner(clanType, reader.getString());
      } else if (row.owner_type == kOwnerNone) {
        row.owner = "-";
      } else {
        row.owner = Literal(reader.getString());
      }
      businessData2.push_back(row);
    }
  } else {
    // The clan comes once, ahead of the rows, because a history row says only whether the clan or
    // the player was the owner. A player's row takes the name from the network's startName.
    const int clanType = reader.getInt();
    const std::string clanName = reader.getString();
    businessData3.clear();
    for (int i = 0, n = reader.getCount(kHistoryRowBytes); i < n; ++i) {
      BusinessData row;
      row.type = reader.getInt();
      row.id = reader.getInt();
      row.date = reader.getString();
      row.moneys = reader.getInt();
      row.exp = reader.getInt();
      row.owner_type = reader.getInt();
      row.owner =
          row.owner_type == kOwnerClan ? ClanOwner(clanType, clanName) : Literal(_playerUI->player->network->startName);
      businessData3.push_back(row);
    }
  }
}

// Chooses and orders a tab's rows, then has MakeRows match the number of lines and FillRow write
// each one. History keeps the order it arrived in, while the other two tabs are grouped by
// Ordered.
void UI_Business::ShowRows(int tab) {
  const std::vector<BusinessData>& data = tab == 1 ? businessData1 : tab == 2 ? businessData2 : businessData3;
  std::vector<const BusinessData*> rows;
  if (tab == kBusinessHistoryTab)
    for (const auto& row : data) rows.push_back(&row);
  else
    rows = Ordered(data);
  std::string name;
  ui::Sprite icon;
  // Rows that can't be named go before the lines are counted, so that lines and rows pair up by
  // index and FillRow needn't check Describe again.
  std::erase_if(rows, [&](const BusinessData* row) { return !Describe(row->type, row->id, name, icon); });
  MakeRows(tab, rows.size());
  const std::vector<Ref<UI_Business_Line>>& lines = LinesOf(tab);
  for (size_t i = 0; i < rows.size(); ++i) FillRow(*lines[i], *rows[i], tab);
  // One pitch is a row of 51 units plus the gap of 4, so ten rows make a list 550 high, and no
  // rows make it 0.
  if (tab == kBusinessHistoryTab) business_moneys_view_rect->SetHeight(kHistoryRowPitch * rows.size());
}

// A new count replaces the tab's rows with fresh copies of its template; the same count keeps them, and only their
// cells are written again, since the auction is asked for every second.
void UI_Business::MakeRows(int tab, size_t count) {
  std::vector<Ref<UI_Business_Line>>& lines = LinesOf(tab);
  if (lines.size() == count) return;
  if (!lines.empty()) {
    DestroyLines(lines);
    // Logged when a list that already has rows changes its count, say from 12 to 11. It doesn't
    // stop the rebuild below.
    Log::Error("{}", tab == 1   ? "listLines.Count != 0. business"
                     : tab == 2 ? "listLines_owners.Count != 0. business"
                                : "listLines_moneys.Count != 0. business");
  }
  // The copies go beside their template, under the same parent. The template itself stays hidden,
  // and each copy is switched on once it has its name.
  const UI_Business_Line& line = TemplateOf(tab);
  Object& parent = *line.go->Parent();
  for (size_t i = 0; i < count; ++i) {
    UI_Business_Line& copy = Instantiate(line, {.parent = &parent, .active = false});
    copy.go->SetName("Row" + std::to_string(i));
    copy.go->SetActive(true);
    lines.emplace_back(copy);
  }
}

// Writes every cell anew, since a kept line may now stand for another business than it did before
// the refresh.
void UI_Business::FillRow(UI_Business_Line& line, const BusinessData& row, int tab) {
  std::string name;
  ui::Sprite icon;
  Describe(row.type, row.id, name, icon);
  line.image->SetSprite(icon);
  // An icon that takes ink is tinted with the accent colour; white leaves the others in their own
  // colours.
  line.image->SetColor(icon.TakesInk() ? ui::Theme::kAccent : kWhite);
  line.name_text->SetText(name);
  line.moneys_text->SetText(Grouped(row.moneys));
  line.exp_text->SetText(Grouped(row.exp) + Translate("Game/AddExp"));
  if (tab == kBusinessAuctionTab) {
    line.price_text->SetText(Grouped(row.bet));
    line.bet_like->SetActive(row.isMyBet);
    // While the player's own bid leads, the thumb stands in for the bet button.
    line.bet_button->GetObject().SetActive(!row.isMyBet);
    // Lines outlive a refresh, so the previous handler has to go first. Otherwise one click would
    // run a handler for each refresh so far, the older ones with outdated bids.
    line.bet_button->OnClick.Unsubscribe(this);
    // The handler captures the row by value, because the next reply clears the vector it came
    // from.
    line.bet_button->OnClick.Subscribe(
        this, [this, row, name] { OpenBet(row.id, row.type, row.bet, row.bet_id, name, false); });
  } else {
    line.price_text->SetText(row.owner);
  }
  if (tab == kBusinessHistoryTab) line.date_text->SetText(Literal(row.date));
  line.gps_button->OnClick.Unsubscribe(this);
  line.gps_button->OnClick.Subscribe(this, [this, id = row.id, type = row.type] { GPS_Mobile(id, type); });
}

bool UI_Business::IsLeader() const { return _playerUI->player->network->startClanRole == kClanLeader; }

// Sets a waypoint to the business when the player's GPS is on or Strelka is disabled, and then
// closes the phone. In the remaining case the phone just closes. An id missing from the catalogue,
// or an unknown type, returns early and leaves the phone open.
void UI_Business::GPS_Mobile(int id, int type) {
  Player& player = *_playerUI->player;
  const bool gpsOn = player.gps && player.gps->isGPS;
  if (gpsOn || !Strelka::isEnabled) {
    Vec3 position;
    if (type == kBusinessJobSite) {
      const WorkSite* site = WorkCatalogue::BuiltIn().Site(id);
      if (!site) return;
      position = site->position;
    } else if (type == kBusinessGasStation) {
      const FuelStationEntry* station = FuelStationData::BuiltIn().Station(id);
      if (!station) return;
      position = station->position;
    } else {
      return;
    }
    Strelka::SetPositionWaypoint(player.ToLocal(position), 1, true, true, false);
  }
  _playerUI->CloseMobile();
}

// Opens the bet panel for one auction row and remembers which bid it was opened on. Anyone can
// open it, but a player who isn't the clan's leader sees a notice instead of the clan's money and
// can't bid.
void UI_Business::OpenBet(int id, int type, int bet_last, int bet_id, const std::string& name, bool) {
  Parts& p = *parts;
  const bool leader = IsLeader();
  p._onlyClanLeadersText->SetActive(!leader);
  p.betName->SetText(name);
  p.clanMoneyPanel->SetActive(leader);
  p.clanMoneyText->SetText(Grouped(moneys_clan));
  auction_bet_id = id;
  auction_bet_type = type;
  auction_bet_bet = bet_last;
  auction_bet_bet_id = bet_id;
  p.auctionPanelBuy->SetActive(true);
  p.auctionPanelBuyQuestion->SetActive(false);
  // The first offer is one step above the last bid: 28,000 gives 29,000. The sum is made in 64
  // bits so that a bid near the int32 limit doesn't overflow.
  auctionPanelBuy_bet = int64_t{bet_last} + BetStep(bet_last);
  p.plusText->SetText("+" + Grouped(BetStep(bet_last)));
  p.minusText->SetText("-" + Grouped(BetStep(bet_last)));
  // Lowering the first offer by this step would only equal the last bid, so minus starts out
  // disabled.
  p.minus->SetInteractable(bet_last < auctionPanelBuy_bet - BetStep(bet_last));
  p.plus->SetInteractable(moneys_clan >= auctionPanelBuy_bet + BetStep(bet_last));
  RefreshBetButtons();
}

// Must follow any change to auctionPanelBuy_bet. A bid needs the clan's leader and enough clan
// money, an exact match being enough; when either is lacking, the amount turns red and the button
// is disabled.
void UI_Business::RefreshBetButtons() {
  Parts& p = *parts;
  p.betAmount->SetText(Grouped(auctionPanelBuy_bet));
  const bool mayBet = IsLeader() && moneys_clan >= auctionPanelBuy_bet;
  p.betButton->SetInteractable(mayBet);
  p.betAmount->SetColor(mayBet ? colorAuctionOk : kColorAuctionShort);
}

void UI_Business::auction_Buy_Minus_Plus(int plusMinus) {
  Parts& p = *parts;
  // A raise stops at INT32_MAX because auction_Buy_OK sends the offer as an int. The function
  // doesn't test the clan's money or the last bid itself, but relies on the two buttons having
  // been disabled at those limits.
  if (plusMinus == 1)
    auctionPanelBuy_bet = std::min<int64_t>(auctionPanelBuy_bet + BetStep(auctionPanelBuy_bet), INT32_MAX);
  else
    auctionPanelBuy_bet -= BetStepDown(auctionPanelBuy_bet);
  p.plusText->SetText("+" + Grouped(BetStep(auctionPanelBuy_bet)));
  p.minusText->SetText("-" + Grouped(BetStepDown(auctionPanelBuy_bet)));
  // Minus stays enabled only while the lowered offer would still beat the last bid. With a last
  // bid of 28,000, an offer of 30,000 can drop to 29,000, but 29,000 can't drop to 28,000.
  p.minus->SetInteractable(auction_bet_bet < auctionPanelBuy_bet - BetStepDown(auctionPanelBuy_bet));
  p.plus->SetInteractable(moneys_clan >= auctionPanelBuy_bet + BetStep(auctionPanelBuy_bet));
  RefreshBetButtons();
}

// Enables the confirm button again, as the previous confirmation left it disabled.
void UI_Business::auction_Buy() {
  parts->questionText->SetText(Grouped(auctionPanelBuy_bet));
  parts->questionOk->SetInteractable(true);
  parts->auctionPanelBuyQuestion->SetActive(true);
}

// The button is disabled before the bid goes out, so that a second click can't send it twice.
void UI_Business::auction_Buy_OK() {
  parts->questionOk->SetInteractable(false);
  parts->auctionPanelBuyQuestion->SetActive(false);
  // The receiver reads these by position, so their order is fixed. The bet_id names the bid the
  // offer was worked out from, as it stood when the panel was opened.
  _playerUI->player->network->Send(ServerAction::MakeBusinessBet, PacketWriteRequest()
                                                                      .addBool(is_auction_clan)
                                                                      .addInt(auction_bet_bet_id)
                                                                      .addInt(static_cast<int>(auctionPanelBuy_bet))
                                                                      .addInt(auction_bet_id)
                                                                      .addInt(auction_bet_type));
}

void UI_Business::SetTypeBet(bool) {}

}  // namespace Velmora
