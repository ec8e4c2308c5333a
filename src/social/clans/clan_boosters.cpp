#include "social/clans/clan_boosters.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/services/terms.h"
#include "engine/ui/kit.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "social/clans/ui_clan.h"
#include "uikit/text/text_convector.h"

namespace Velmora::Clans {
namespace {

constexpr int kDefaultDays = 7;

std::string Grouped(int64_t value) { return FormatNumber(static_cast<double>(value), "n0"); }
const char* TypeKey(ClanBoosterType type) {
  switch (type) {
    case ClanBoosterType::MaxPlayers: return "MaxPlayers";
    case ClanBoosterType::BusinessMoneys: return "BusinessMoneys";
    case ClanBoosterType::BusinessExp: return "BusinessExp";
  }
  return "MaxPlayers";
}
ui::Sprite CurrencySprite(ClanCurrencyType currency) {
  return ui::Sprite::Load(currency == ClanCurrencyType::Diamond ? "pictures/diamond.svg" : "pictures/money.svg");
}
void Clear(const Ref<ui::Element>& parent) {
  if (!parent) return;
  const std::vector<Object*> children(parent->GetObject().Children().begin(), parent->GetObject().Children().end());
  for (Object* child : children) {
    child->SetActive(false);  // gone from layout and tests at once; destroyed at the end of the frame
    Destroy(*child);
  }
}

}  // namespace

ui::Sprite BoosterSprite(ClanBoosterType type) {
  return ui::Sprite::Load("pictures/clans/booster_" + std::to_string(static_cast<int>(type)) + ".svg");
}

std::string BoosterTitle(const Booster& booster, int currentLimit) {
  const std::string key = Format("Clan/Booster/{0}", TypeKey(booster.BoosterType));
  if (booster.BoosterType == ClanBoosterType::MaxPlayers)
    return Term(key, currentLimit, currentLimit + kClanLimitStep).Text();
  return Translate(key) + " " + Term("Clan/Booster/X", Format("{0:0.#}", booster.Multiplier)).Text();
}

std::string BoosterTimeLeft(const Booster& booster, int64_t nowMs) {
  const int64_t minutesLeft = std::max<int64_t>(0, (booster.ExpiryTime - nowMs) / 60000);
  return "(" + Term("Clan/Left", minutesLeft / 1440, minutesLeft / 60 % 24, minutesLeft % 60).Text() + ")";
}

bool MayBuyBooster(const Booster& booster, int role, const Rights& rights, int64_t clanMoney) {
  if (!HasRight(role, rights, ClanRight::Boosters)) return false;
  return booster.HasPrices() || clanMoney >= booster.Price;
}

// --- The shop ---

void PurchasingBoostersView::Initialize(UI_Clan& window) {
  _window = window;
  if (const Ref<ClanController> controller = Player::instance() ? Player::instance()->Find<ClanController>() : nullptr)
    controller->OnBoostersChanged.Subscribe(this, &PurchasingBoostersView::SetBoosters);
  diamondsTab->OnClick.Subscribe(this, [this] { SetElements(true); });
  moneyTab->OnClick.Subscribe(this, [this] { SetElements(false); });
  confirmButton->OnClick.Subscribe(this, &PurchasingBoostersView::Buy);
}

void PurchasingBoostersView::OnDestroy() {
  if (const Ref<Player> player = Player::instance())
    if (const Ref<ClanController> controller = player->Find<ClanController>())
      controller->OnBoostersChanged.Unsubscribe(this);
}

void PurchasingBoostersView::SetBoosters() {
  if (!_window || !list) return;
  const Ref<ClanController> controller = Player::instance() ? Player::instance()->Find<ClanController>() : nullptr;
  if (!controller) return;
  controller->currentLimit = std::max(_window->players_count_max, 0);
  controller->UpdateMaxPlayerBooster();
  Clear(list);
  std::vector<const Booster*> ordered;
  for (const Booster& booster : controller->Boosters)
    if (booster.HasBooster) ordered.push_back(&booster);
  for (const Booster& booster : controller->Boosters)
    if (!booster.HasBooster) ordered.push_back(&booster);
  const int role = Player::instance()->network->startClanRole;
  const int64_t nowMs = Network::ServerNow().time_since_epoch().count();
  int index = 0;
  for (const Booster* booster : ordered) {
    const std::string name = "Booster" + std::to_string(index++);
    const ui::ListRowParts row =
        ui::ListRow(ui::Node(*list), name, Literal(""), Literal(""), BoosterSprite(booster->BoosterType));
    row.title->SetText(BoosterTitle(*booster, controller->currentLimit));
    const bool isLimit = booster->BoosterType == ClanBoosterType::MaxPlayers;
    const std::string duration = isLimit               ? "(" + Translate("Clan/Forever") + ")"
                                 : booster->HasBooster ? TextConvector::GreenText(BoosterTimeLeft(*booster, nowMs))
                                                       : "(" + Term("Clan/ForDays", kDefaultDays).Text() + ")";
    row.detail->SetText(duration);
    row.detail->GetObject().SetActive(true);
    if (!booster->HasPrices())
      ui::Price(row.root, "Price",
                booster->CurrencyType == ClanCurrencyType::Diamond ? Currency::Diamonds : Currency::Money)
          ->SetText(Grouped(booster->Price));
    const auto buy = ui::PrimaryButton(row.root, "Buy", Term(booster->HasPrices() ? "Clan/Activate" : "Clan/Buy"));
    buy->SetInteractable(MayBuyBooster(*booster, role, _window->clan_prava_array, _window->clan_moneys));
    const Booster copy = *booster;
    buy->OnClick.Subscribe(this, [this, copy] { ConfirmPurchasingBooster(copy); });
  }
}

void PurchasingBoostersView::ConfirmPurchasingBooster(const Booster& booster) {
  _chosen = booster;
  _chosenPrice.reset();
  if (booster.HasPrices()) {
    chooserTitle->SetText(BoosterTitle(booster, _window->players_count_max));
    chooserImage->SetSprite(BoosterSprite(booster.BoosterType));
    chooser->SetActive(true);
    SetElements(true);
    return;
  }
  confirmTitle->SetText(BoosterTitle(booster, _window->players_count_max));
  confirmPrice->SetText(Grouped(booster.Price));
  confirmCurrency->SetSprite(CurrencySprite(booster.CurrencyType));
  confirmButton->SetInteractable(true);
  confirm->SetActive(true);
}

void PurchasingBoostersView::SetElements(bool isDimonds) {
  diamondsTab->SetSelected(isDimonds);
  diamondsTab->SetInteractable(!isDimonds);
  moneyTab->SetSelected(!isDimonds);
  moneyTab->SetInteractable(isDimonds);
  Clear(chooserList);
  if (!_chosen.HasPrices()) return;
  const ClanCurrencyType currency = isDimonds ? ClanCurrencyType::Diamond : ClanCurrencyType::Coin;
  int index = 0;
  for (const BoosterPrice& price : *_chosen.Prices) {
    if (price.CurrencyType != currency) continue;
    const int64_t funds = isDimonds ? Player::instance()->diamonds : _window->clan_moneys;
    const bool affordable = funds >= price.Price;
    const ui::ListRowParts row = ui::ListRow(
        ui::Node(*chooserList), "Option" + std::to_string(index++), TextConvector::DeclinationOfDays(price.Days),
        price.Discount > 0 ? ui::Words(std::to_string(price.Discount) + "%") : ui::Words(" "));
    ui::Price(row.root, "Price", isDimonds ? Currency::Diamonds : Currency::Money)->SetText(Grouped(price.Price));
    const auto buy = ui::PrimaryButton(row.root, "Buy", Term(affordable ? "Clan/Buy" : "Clan/NotEnough"));
    buy->SetInteractable(affordable);
    const BoosterPrice copy = price;
    buy->OnClick.Subscribe(this, [this, copy] { ConfirmPurchasingBoosterWithPrice(_chosen, copy); });
  }
}

void PurchasingBoostersView::ConfirmPurchasingBoosterWithPrice(const Booster& booster, const BoosterPrice& price) {
  chooser->SetActive(false);
  _chosen = booster;
  _chosenPrice = price;
  confirmTitle->SetText(BoosterTitle(booster, _window->players_count_max));
  confirmPrice->SetText(Grouped(price.Price));
  confirmCurrency->SetSprite(CurrencySprite(price.CurrencyType));
  confirmButton->SetInteractable(true);
  confirm->SetActive(true);
}

void PurchasingBoostersView::Buy() {
  confirm->SetActive(false);
  if (const Ref<ClanController> controller = Player::instance()->Find<ClanController>())
    controller->BuyBooster(static_cast<int>(_chosen.BoosterType), _chosenPrice ? _chosenPrice->Id : 0);
}

// --- Active boosters and businesses ---

void CurrentBoostersView::Initialize(UI_Clan& window) {
  _window = window;
  if (const Ref<ClanController> controller =
          Player::instance() ? Player::instance()->Find<ClanController>() : nullptr) {
    controller->OnBoostersChanged.Subscribe(this, &CurrentBoostersView::SetBoosters);
    controller->OnBusinessesChanged.Subscribe(this, &CurrentBoostersView::SetBusinessesInfo);
  }
  businessesButton->OnClick.Subscribe(this, &CurrentBoostersView::ShowBusinesses);
  SetBusinessesInfo();
}

void CurrentBoostersView::OnDestroy() {
  if (const Ref<Player> player = Player::instance())
    if (const Ref<ClanController> controller = player->Find<ClanController>()) {
      controller->OnBoostersChanged.Unsubscribe(this);
      controller->OnBusinessesChanged.Unsubscribe(this);
    }
}

void CurrentBoostersView::SetBoosters() {
  Clear(icons);
  const Ref<ClanController> controller = Player::instance()->Find<ClanController>();
  if (!controller) return;
  int index = 0;
  for (const Booster& booster : controller->Boosters) {
    if (!booster.HasBooster || booster.BoosterType == ClanBoosterType::MaxPlayers) continue;
    const auto icon =
        ui::Picture(ui::Node(*icons), "Active" + std::to_string(index++), BoosterSprite(booster.BoosterType)).Size(40);
    const std::string title = BoosterTitle(booster, _window->players_count_max);
    icon->Pointer().OnEnter.Subscribe(this, [this, title](const ui::PointerEvent&) {
      tooltip->SetText(title);
      tooltip->GetObject().SetActive(true);
      CancelCalls();
      CallAfter(3, [this] { tooltip->GetObject().SetActive(false); });
    });
    icon->Pointer().OnExit.Subscribe(this, [this](const ui::PointerEvent&) { tooltip->GetObject().SetActive(false); });
  }
}

void CurrentBoostersView::SetBusinessesInfo() {
  const Ref<ClanController> controller = Player::instance() ? Player::instance()->Find<ClanController>() : nullptr;
  const int count = controller ? static_cast<int>(controller->Businesses.size()) : 0;
  businessesButton->SetText(Term("Clan/ViewBusiness", count));
}

void CurrentBoostersView::ShowBusinesses() {
  Clear(businessesList);
  const Ref<ClanController> controller = Player::instance()->Find<ClanController>();
  if (!controller) return;
  int index = 0;
  for (const Business& business : controller->Businesses) {
    std::string text;
    ui::Sprite icon;
    if (business.BuildingType == kBusinessGasStation) {
      text = Format("{0} #{1}", Translate("Game/gas station"), business.BuildingId + 1);
      icon = "local_gas_station";
    } else if (business.BuildingType != kBusinessJobSite || !describeJobSite ||
               !describeJobSite(business.BuildingId, text, icon)) {
      continue;  // a kind or a site that this client does not know
    }
    const ui::ListRowParts row =
        ui::ListRow(ui::Node(*businessesList), "Business" + std::to_string(index++), text, {}, icon);
    const auto go = ui::IconButton(row.root, "Gps", "near_me");
    const int id = business.BuildingId, type = business.BuildingType;
    go->OnClick.Subscribe(this, [this, id, type] {
      businesses->SetActive(false);
      if (gps) gps(id, type);
    });
  }
  businesses->SetActive(true);
}

}  // namespace Velmora::Clans
