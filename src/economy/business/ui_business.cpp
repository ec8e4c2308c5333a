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
constexpr int kRowBytes = 25;                      // the least of an auction row
constexpr int kOwnerRowBytes = 20;                 // of an owners row
constexpr int kHistoryRowBytes = 18;
constexpr Color colorAuctionOk = Color::Hex(0x323232);
constexpr Color kColorAuctionShort = Color::Hex(0xFF0000);

std::string Grouped(int64_t value) { return FormatNumber(static_cast<double>(value), "n0"); }
std::string Two(int value) { return FormatNumber(value, "D2"); }

void Clear(const Ref<ui::Element>& parent) {
  const std::vector<Object*> children(parent->GetObject().Children().begin(), parent->GetObject().Children().end());
  for (Object* child : children) {
    child->SetActive(false);
    Destroy(*child);
  }
}

std::string ClanOwner(int clanType, const std::string& name) {
  return Text::ToLower(Translate("Clan/Type_" + std::to_string(clanType))) + " <b>" + Literal(name) + "</b>";
}

// Job sites first, by profession and in arrival order within one, then gas stations in arrival order.
std::vector<const UI_Business::BusinessData*> Ordered(const std::vector<UI_Business::BusinessData>& rows) {
  std::vector<const UI_Business::BusinessData*> ordered;
  for (const auto& row : rows) ordered.push_back(&row);
  const WorkCatalogue& works = WorkCatalogue::BuiltIn();
  const auto rank = [&works](const UI_Business::BusinessData* row) {
    if (row->type == kBusinessJobSite) {
      const WorkSite* site = works.Site(row->id);
      return site ? site->professionId : 1000;
    }
    return row->type == kBusinessGasStation ? 2000 : 3000;
  };
  std::stable_sort(ordered.begin(), ordered.end(), [&](auto* a, auto* b) { return rank(a) < rank(b); });
  return ordered;
}

}  // namespace

AuctionTime SplitAuctionTime(int seconds) {
  const float s = static_cast<float>(std::max(seconds, 0));
  AuctionTime time;
  time.days = static_cast<int>(std::floor(s / 86400));
  time.hours = static_cast<int>(std::floor((s - time.days * 86400.f) / 3600));
  time.minutes = static_cast<int>(std::ceil((s - time.hours * 3600.f - time.days * 86400.f) / 60));
  // A time that rounds up to a whole hour reads as that hour: 3,599 s is 1 h 00 m, not 00 h 60 m.
  if (time.minutes >= 60) time.minutes -= 60, ++time.hours;
  if (time.hours >= 24) time.hours -= 24, ++time.days;
  return time;
}

int BetStep(int64_t amount) { return amount < 30000 ? 1000 : amount < 100000 ? 5000 : 10000; }
int BetStepDown(int64_t amount) {
  if (amount == 30000) return 1000;
  if (amount == 100000) return 5000;
  return BetStep(amount);
}

struct UI_Business::Parts {
  std::array<Ref<ui::Button>, 3> menu;
  std::array<Ref<Object>, 3> panel;
  std::array<Ref<ui::Element>, 3> list;
  Ref<Object> panel_error;
  Ref<ui::Label> timeAuction_text;
  // The bet panel.
  Ref<Object> auctionPanelBuy, auctionPanelBuyQuestion, clanMoneyPanel, _onlyClanLeadersText;
  Ref<ui::Label> betName, betAmount, minusText, plusText, questionText, clanMoneyText;
  Ref<ui::Button> minus, plus, betButton, questionOk;
};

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
  icon = site->mineResourcesId >= 0 && site->mineResourcesId < kResourceTypeCount
             ? ResourceSprite(static_cast<ResourceType>(site->mineResourcesId))
             : ui::Sprite("work");
  return true;
}

UI_Business& UI_Business::Build(PlayerUI& playerUI) {
  const ui::PageParts page = playerUI.phone->AddTab(PhoneTab::Business, "Businesses", Term("Business/Title"), "store");
  auto& window = page.root.Add<UI_Business>();
  window._playerUI = playerUI;
  window.parts = std::make_shared<Parts>();
  Parts& p = *window.parts;
  p.timeAuction_text = ui::Text(page.header, "TimeLeft");
  const auto tabs = ui::TabBar(page, "Tabs");
  const char* names[] = {"Auction", "Owners", "Income"};
  const char* terms[] = {"Business/Auction", "Business/Owners", "Business/Income"};
  const auto stack = ui::Stack(page, "Panels").Grow();
  for (int i = 0; i < 3; ++i) {
    p.menu[i] = ui::Tab(tabs, names[i], Term(terms[i]));
    p.menu[i]->OnClick.Subscribe(&window, [&window, i] { window.MenuClick(i + 1); });
    const ui::Scrolled scroll = ui::Scroll(stack, std::string(names[i]) + "Panel");
    p.panel[i] = scroll.view.GetObject();
    p.list[i] = scroll.content.Gap(4);
    p.panel[i]->SetActive(false);
  }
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
  p.questionOk->OnClick.Subscribe(&window, [&window] { window.auction_Buy_OK(); });
  // Closing the phone empties the lists, and the polling stops with it.
  playerUI.OnMobileClosed.Subscribe(&window, [&window] { window.BusinessCloseWindow(); });
  return window;
}

void UI_Business::OnEnable() { BusinessOpenWindow(); }

void UI_Business::BusinessOpenWindow() {
  Parts& p = *parts;
  isOn = true;
  active_window = 1;
  timeSend = 0;
  p.menu[0]->SetInteractable(false);
  p.menu[0]->SetSelected(true);
  for (int i = 1; i < 3; ++i) {
    p.menu[i]->SetInteractable(true);
    p.menu[i]->SetSelected(false);
  }
  for (const Ref<Object>& panel : p.panel) panel->SetActive(false);
  p.auctionPanelBuy->SetActive(false);
  p.auctionPanelBuyQuestion->SetActive(false);
}

void UI_Business::BusinessCloseWindow() {
  isOn = false;
  for (const Ref<ui::Element>& list : parts->list) Clear(list);
  businessData1.clear();
  businessData2.clear();
  businessData3.clear();
}

void UI_Business::MenuClick(int id) {
  Parts& p = *parts;
  for (int i = 0; i < 3; ++i) {
    p.menu[i]->SetInteractable(true);
    p.menu[i]->SetSelected(false);
    p.panel[i]->SetActive(false);
  }
  if (id < 1 || id > 3) return;
  active_window = id;
  p.menu[id - 1]->SetInteractable(false);
  p.menu[id - 1]->SetSelected(true);
  if (id != kBusinessAuctionTab)
    _playerUI->player->network->Send(ServerAction::RequestBusinessList, PacketWriteRequest().addInt(id));
}

void UI_Business::OnFrame() {
  if (!isOn || active_window != kBusinessAuctionTab || !_playerUI->player->isLoadPlayerProcess) return;
  if (Time::Now() <= timeSend + kPollSeconds && timeSend > 0) return;
  _playerUI->player->network->Send(ServerAction::RequestBusinessList, PacketWriteRequest().addInt(kBusinessAuctionTab));
  timeSend = Time::Now();
}

void UI_Business::getBusinessUpdateResult(PacketReadRequest& reader) {
  Parts& p = *parts;
  const int tab = reader.getInt();
  if (tab == kBusinessErrorTab) return p.panel_error->SetActive(true);
  p.panel_error->SetActive(false);
  for (const Ref<Object>& panel : p.panel) panel->SetActive(false);
  if (tab < 1 || tab > 3) return;
  ReadRows(reader, tab);
  if (!isOn) return;  // the phone closed meanwhile: the lists stay empty
  ShowRows(tab);
  if (tab == active_window) p.panel[tab - 1]->SetActive(true);
}

void UI_Business::ReadRows(PacketReadRequest& reader, int tab) {
  Parts& p = *parts;
  if (tab == kBusinessAuctionTab) {
    const AuctionTime left = SplitAuctionTime(reader.getInt());
    p.timeAuction_text->SetText("<b>" + Two(left.days) + "</b> " + Translate("Auction/d") + " <b>" + Two(left.hours) +
                                "</b> " + Translate("Auction/h") + " <b>" + Two(left.minutes) + "</b> " +
                                Translate("Auction/m"));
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

void UI_Business::ShowRows(int tab) {
  const Ref<ui::Element>& list = parts->list[tab - 1];
  Clear(list);
  const std::vector<BusinessData>& data = tab == 1 ? businessData1 : tab == 2 ? businessData2 : businessData3;
  std::vector<const BusinessData*> rows;
  if (tab == kBusinessHistoryTab)
    for (const auto& row : data) rows.push_back(&row);
  else
    rows = Ordered(data);
  int index = 0;
  for (const BusinessData* row : rows) {
    std::string name;
    ui::Sprite icon;
    if (!Describe(row->type, row->id, name, icon)) continue;  // a row of an unknown kind is dropped
    const ui::ListRowParts line =
        ui::ListRow(ui::Node(*list), "Row" + std::to_string(index++), name,
                    Grouped(row->moneys) + " · " + Grouped(row->exp) + Translate("Game/AddExp"), icon);
    if (tab == kBusinessHistoryTab) ui::Caption(line.root, "Date", Literal(row->date)).Muted();
    if (tab == kBusinessAuctionTab) {
      ui::Price(line.root, "Price", Currency::Money)->SetText(Grouped(row->bet));
      const auto like = ui::Icon(line.root, ui::Sprite::Icon("thumb_up", ui::Theme::kPositive), 28).Named("BetLike");
      const auto betButton = ui::PrimaryButton(line.root, "BetButton", Term("Business/Bet"));
      like.GetObject().SetActive(row->isMyBet);
      betButton.GetObject().SetActive(!row->isMyBet);
      const BusinessData copy = *row;
      betButton->OnClick.Subscribe(
          this, [this, copy, name] { OpenBet(copy.id, copy.type, copy.bet, copy.bet_id, name, false); });
    } else {
      ui::Text(line.root, "Owner", row->owner).Ellipsis().MaxWidth(260);
    }
    const auto gps = ui::IconButton(line.root, "Gps", "near_me", 44);
    const int id = row->id, type = row->type;
    gps->OnClick.Subscribe(this, [this, id, type] { GPS_Mobile(id, type); });
  }
}

bool UI_Business::IsLeader() const { return _playerUI->player->network->startClanRole == kClanLeader; }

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
  auctionPanelBuy_bet = int64_t{bet_last} + BetStep(bet_last);
  p.plusText->SetText("+" + Grouped(BetStep(bet_last)));
  p.minusText->SetText("-" + Grouped(BetStep(bet_last)));
  p.minus->SetInteractable(bet_last < auctionPanelBuy_bet - BetStep(bet_last));
  p.plus->SetInteractable(moneys_clan >= auctionPanelBuy_bet + BetStep(bet_last));
  RefreshBetButtons();
}

void UI_Business::RefreshBetButtons() {
  Parts& p = *parts;
  p.betAmount->SetText(Grouped(auctionPanelBuy_bet));
  const bool mayBet = IsLeader() && moneys_clan >= auctionPanelBuy_bet;
  p.betButton->SetInteractable(mayBet);
  p.betAmount->SetColor(mayBet ? colorAuctionOk : kColorAuctionShort);
}

void UI_Business::auction_Buy_Minus_Plus(int plusMinus) {
  Parts& p = *parts;
  if (plusMinus == 1)
    auctionPanelBuy_bet = std::min<int64_t>(auctionPanelBuy_bet + BetStep(auctionPanelBuy_bet), INT32_MAX);
  else
    auctionPanelBuy_bet -= BetStepDown(auctionPanelBuy_bet);
  p.plusText->SetText("+" + Grouped(BetStep(auctionPanelBuy_bet)));
  p.minusText->SetText("-" + Grouped(BetStepDown(auctionPanelBuy_bet)));
  p.minus->SetInteractable(auction_bet_bet < auctionPanelBuy_bet - BetStepDown(auctionPanelBuy_bet));
  p.plus->SetInteractable(moneys_clan >= auctionPanelBuy_bet + BetStep(auctionPanelBuy_bet));
  RefreshBetButtons();
}

void UI_Business::auction_Buy() {
  parts->questionText->SetText(Grouped(auctionPanelBuy_bet));
  parts->questionOk->SetInteractable(true);
  parts->auctionPanelBuyQuestion->SetActive(true);
}

void UI_Business::auction_Buy_OK() {
  parts->questionOk->SetInteractable(false);
  parts->auctionPanelBuyQuestion->SetActive(false);
  _playerUI->player->network->Send(ServerAction::MakeBusinessBet, PacketWriteRequest()
                                                                      .addBool(is_auction_clan)
                                                                      .addInt(auction_bet_bet_id)
                                                                      .addInt(static_cast<int>(auctionPanelBuy_bet))
                                                                      .addInt(auction_bet_id)
                                                                      .addInt(auction_bet_type));
}

void UI_Business::SetTypeBet(bool) {}

}  // namespace Velmora
