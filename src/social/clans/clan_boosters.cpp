/*
 * Sells clan boosters, and shows the running ones and the clan's businesses. The shop rebuilds its
 * rows when the controller reports a change. A press on a row's button goes out through a static
 * event, and the shop answers by opening the chooser, for a booster with price options, or else
 * the confirmation. A choice in the chooser raises a second static event that leads to the same
 * confirmation, and only there is the controller asked to buy. A separate view keeps pooled icons
 * for the running boosters and opens the list of businesses.
 */
#include "social/clans/clan_boosters.h"

#include <algorithm>

#include "economy/business/ui_business.h"
#include "engine/core/format.h"
#include "engine/services/device.h"
#include "engine/services/terms.h"
#include "engine/ui/image.h"
#include "engine/ui/kit/text.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/widgets/button.h"
#include "player/player.h"
#include "protocol/network.h"
#include "social/clans/ui_clan.h"
#include "uikit/text/string_extencion.h"
#include "uikit/text/text_convector.h"

namespace Velmora::Clans {
namespace {

// The duration shown for a multiplier booster that is not running. It is used for that text alone
// and is not part of the purchase.
constexpr int kDefaultDays = 7;

// The names complete the translation key "Clan/Booster/...", so they must match the terms. A
// number outside the enum falls through to the last line and gets the first key.
const char* TypeKey(ClanBoosterType type) {
  switch (type) {
    case ClanBoosterType::MaxPlayers: return "MaxPlayers";
    case ClanBoosterType::BusinessMoneys: return "BusinessMoneys";
    case ClanBoosterType::BusinessExp: return "BusinessExp";
  }
  return "MaxPlayers";
}

ui::Sprite CurrencySprite(ClanCurrencyType currency) {
  return ui::CurrencySprite(currency == ClanCurrencyType::Diamond ? Currency::Diamonds : Currency::Money);
}

Player* ThePlayer() { return Player::instance() ? &*Player::instance() : nullptr; }

// Looked up anew on each call rather than kept, and null without a player or a controller. Callers
// test for that and skip their work.
ClanController* Controller() {
  Player* player = ThePlayer();
  if (!player) return nullptr;
  const Ref<ClanController> controller = player->Find<ClanController>();
  return controller ? &*controller : nullptr;
}

// Without a window the clan counts as having no money, so an option with a coin price above 0 is
// not affordable.
int ClanMoney(const Ref<UI_Clan>& window) { return window ? window->clan_moneys : 0; }
int CurrentLimit(const Ref<UI_Clan>& window) { return window ? window->players_count_max : kClanFirstLimit; }

}  // namespace

// The picture's name carries the enum's number: value 2 loads booster_2.svg. Renumbering the enum
// means renaming the pictures.
ui::Sprite BoosterSprite(ClanBoosterType type) {
  return ui::Sprite::Load("pictures/clans/booster_" + std::to_string(static_cast<int>(type)) + ".svg");
}

// For the player limit the title gives the limit now and the limit after one more step. For the
// others it adds the multiplier with at most one decimal: 1.5 stays 1.5 and 2.0 becomes 2.
std::string BoosterTitle(const Booster& booster, int currentLimit) {
  const std::string key = Format("Clan/Booster/{0}", TypeKey(booster.BoosterType));
  if (booster.BoosterType == ClanBoosterType::MaxPlayers)
    return Term(key, currentLimit, currentLimit + kClanLimitStep).Text();
  return Translate(key) + " " + Term("Clan/Booster/X", Format("{0:0.#}", booster.Multiplier)).Text();
}

std::string BoosterTimeLeft(const Booster& booster, int64_t nowMs) {
  // Part minutes are dropped and a time already past counts as 0. For example, 93,780,000 ms are
  // 1563 minutes, which read as 1 day, 2 hours and 3 minutes.
  const int64_t minutesLeft = std::max<int64_t>(0, (booster.ExpiryTime - nowMs) / 60000);
  return "(" + Term("Clan/Left", minutesLeft / 1440, minutesLeft / 60 % 24, minutesLeft % 60).Text() + ")";
}

// The right to handle boosters is needed in either case. Money is not compared for a booster with
// price options, since they may be in diamonds; ActivateBoosterElement::SetInfo checks each option
// by itself.
bool MayBuyBooster(const Booster& booster, int role, const Rights& rights, int64_t clanMoney) {
  if (!HasRight(role, rights, ClanRight::Boosters)) return false;
  return booster.HasPrices() || clanMoney >= booster.Price;
}

// --- A row of the shop ---

Event<const Booster&>& BoosterElement::OnBuyBooster() {
  // One event serves all rows, so the shop subscribes once and need not follow rows as they are
  // made and cleared. It lives until the program ends, so a subscriber has to take itself off.
  static Event<const Booster&> event;
  return event;
}

void BoosterElement::OnWake() { _buyButton->OnClick.Subscribe(this, &BoosterElement::BuyBooster); }

// A row follows the clan's money only while it is enabled; OnDisable undoes this subscription.
void BoosterElement::OnEnable() {
  if (ClanController* controller = Controller())
    controller->OnMoneyChanged.Subscribe(this, &BoosterElement::UpdateBuyButton);
}

void BoosterElement::OnDisable() {
  if (ClanController* controller = Controller()) controller->OnMoneyChanged.Unsubscribe(this);
}

void BoosterElement::SetInfo(std::shared_ptr<ScrollList::Model> model) {
  // The base call comes first, because GetModel below reads the model that it stores. The model
  // must be a Booster, as the result is dereferenced at once.
  ScrollElementView::SetInfo(std::move(model));
  const Booster& booster = *GetModel<Booster>();
  if (booster.BoosterType == ClanBoosterType::MaxPlayers)
    SetMaxPlayerValues();
  else
    SetMultiplierValues();
  _icon->SetSprite(BoosterSprite(booster.BoosterType));
  // A booster with price options has no single price to show, so the row hides the price cell and
  // its button offers activation; the prices appear in the chooser.
  const bool hasPrices = booster.HasPrices();
  _priceCell->SetActive(!hasPrices);
  if (!hasPrices) {
    _currencyIcon->SetSprite(CurrencySprite(booster.CurrencyType));
    _price->SetText(StringExtencion::ToNumberString(booster.Price));
  }
  _buyButton->SetText(Term(hasPrices ? "Clan/Activate" : "Clan/Buy"));
  // The money event tells only of later changes, so the button's first state is worked out here,
  // once the model is in place.
  UpdateBuyButton(ClanMoney(_window));
}

void BoosterElement::SetMaxPlayerValues() {
  const Booster& booster = *GetModel<Booster>();
  _title->SetText(BoosterTitle(booster, CurrentLimit(_window)));
  _duration->SetText("(" + Translate("Clan/Forever") + ")");
  _duration->SetColor(_defaultColor);
  _icon->SetColor(kWhite);
  _background->SetColor(_defaultBackgroundColor);
}

// Both branches set every colour, so a row filled again keeps nothing of its earlier state.
void BoosterElement::SetMultiplierValues() {
  const Booster& booster = *GetModel<Booster>();
  _title->SetText(BoosterTitle(booster, CurrentLimit(_window)));
  if (booster.HasBooster) {
    // The server's clock is used, and the count must be in milliseconds, as BoosterTimeLeft
    // divides by 60000. The text is worked out when the row is filled and does not count down by
    // itself.
    _duration->SetText(BoosterTimeLeft(booster, Network::ServerNow().time_since_epoch().count()));
    _duration->SetColor(_activeColor);
    _icon->SetColor(_activeColor);
    _background->SetColor(_activeBackgroundColor);
  } else {
    _duration->SetText("(" + Term("Clan/ForDays", kDefaultDays).Text() + ")");
    _duration->SetColor(_defaultColor);
    _icon->SetColor(kWhite);
    _background->SetColor(_defaultBackgroundColor);
  }
}

void BoosterElement::UpdateBuyButton(int money) {
  const Booster* booster = GetModel<Booster>();
  if (!booster || !_window) return;
  // Without a player the role is that of someone outside any clan.
  const int role = ThePlayer() ? ThePlayer()->network->startClanRole : kNoClanRole;
  _buyButton->SetInteractable(MayBuyBooster(*booster, role, _window->clan_prava_array, money));
}

void BoosterElement::BuyBooster() {
  if (const Booster* booster = GetModel<Booster>()) OnBuyBooster()(*booster);
}

// --- An option of the chooser ---

Event<const Booster&, const BoosterPrice&>& ActivateBoosterElement::OnBuyBooster() {
  static Event<const Booster&, const BoosterPrice&> event;
  return event;
}

void ActivateBoosterElement::OnWake() { _buyButton->OnClick.Subscribe(this, &ActivateBoosterElement::Buy); }

void ActivateBoosterElement::SetInfo(const Booster& booster, const BoosterPrice& price) {
  // Copies, because Buy passes them on when the button is pressed, long after the caller's
  // references may have gone.
  _booster = booster;
  _price = price;
  const bool isDiamond = price.CurrencyType == ClanCurrencyType::Diamond;
  // Diamonds are the player's own, while coins come from the clan's money. An option of 500 coins
  // with 400 in the clan gets the "not enough" text and a button that is off.
  const int64_t funds = isDiamond ? (ThePlayer() ? ThePlayer()->diamonds : 0) : ClanMoney(_window);
  const bool affordable = funds >= price.Price;
  _buyButton->SetText(Term(affordable ? "Clan/Buy" : "Clan/NotEnough"));
  _buyButton->SetInteractable(affordable);
  _moneyCell->SetActive(!isDiamond);
  _diamondCell->SetActive(isDiamond);
  (isDiamond ? _diamondPrice : _moneyPrice)->SetText(StringExtencion::ToNumberString(price.Price));
  _days->SetText(TextConvector::DeclinationOfDays(price.Days));
  _discount->SetText(Format("{0}%", price.Discount));
  // A discount of nothing says nothing.
  _discountCell->SetActive(price.Discount > 0);
}

void ActivateBoosterElement::Buy() { OnBuyBooster()(_booster, _price); }

// --- The chooser ---

void ActivateBoosterView::Initialize() {
  _cancelButton->OnClick.Subscribe(this, &ActivateBoosterView::Hide);
  _diamondsTab->OnClick.Subscribe(this, [this] { SetElements(true); });
  _moneyTab->OnClick.Subscribe(this, [this] { SetElements(false); });
}

void ActivateBoosterView::SetProduct(const Booster& booster) {
  // Stored before SetElements runs below, which reads its prices from here, as does each later
  // press on a tab.
  _booster = booster;
  _productImage->SetSprite(BoosterSprite(booster.BoosterType));
  _productText->SetText(BoosterTitle(booster, CurrentLimit(_window)));
  SetElements(true);
}

void ActivateBoosterView::SetElements(bool isDimonds) {
  // The open tab is marked as selected and cannot be pressed again; the other one can.
  _diamondsTab->SetInteractable(!isDimonds);
  _diamondsTab->SetSelected(isDimonds);
  _moneyTab->SetInteractable(isDimonds);
  _moneyTab->SetSelected(!isDimonds);
  const ClanCurrencyType currency = isDimonds ? ClanCurrencyType::Diamond : ClanCurrencyType::Coin;
  // Counts the places filled so far and is also the next free index. With three places and two
  // options in this currency, places 0 and 1 are filled and place 2 is hidden by the last loop.
  size_t shown = 0;
  if (_booster.HasPrices())
    for (const BoosterPrice& price : *_booster.Prices) {
      if (price.CurrencyType != currency) continue;
      if (shown == _elements.size()) break;  // more options than the chooser has places for
      _elements[shown]->SetInfo(_booster, price);
      _elements[shown++]->GetObject().SetActive(true);
    }
  for (size_t i = shown; i < _elements.size(); ++i) _elements[i]->GetObject().SetActive(false);
}

// --- The confirmation ---

void ConfirmPurchasingView::Initialize() {
  _confirmButton->OnClick.Subscribe(this, &ConfirmPurchasingView::Confirm);
  _cancelButton->OnClick.Subscribe(this, &ConfirmPurchasingView::Hide);
}

// Without an option, the price and currency are the booster's own; with one, they are the
// option's.
void ConfirmPurchasingView::SetBooster(const Booster& booster, const std::optional<BoosterPrice>& price) {
  _booster = booster;
  _option = price;
  _title->SetText(BoosterTitle(booster, CurrentLimit(_window)));
  _price->SetText(FormatNumber(price ? price->Price : booster.Price, "n0"));
  _currencyIcon->SetSprite(CurrencySprite(price ? price->CurrencyType : booster.CurrencyType));
}

void ConfirmPurchasingView::Confirm() {
  // An id of 0 is sent when no option was chosen. Without a controller nothing is sent, yet the
  // dialog still closes.
  if (ClanController* controller = Controller())
    controller->BuyBooster(static_cast<int>(_booster.BoosterType), _option ? _option->Id : 0);
  Hide();
}

// --- The shop ---

void PurchasingBoostersView::Initialize(UI_Clan& window) {
  _window = window;
  _scrollList->Initialize();
  _activateBoosterView->Initialize();
  _confirmPurchasingView->Initialize();
  if (ClanController* controller = Controller())
    controller->OnBoostersChanged.Subscribe(this, &PurchasingBoostersView::SetBoosters);
  BoosterElement::OnBuyBooster().Subscribe(this, &PurchasingBoostersView::ConfirmPurchasingBooster);
  ActivateBoosterElement::OnBuyBooster().Subscribe(this, &PurchasingBoostersView::ConfirmPurchasingBoosterWithPrice);
}

void PurchasingBoostersView::OnDisable() {
  // Its dialogs stand over the phone: they go with the panel.
  if (_activateBoosterView) _activateBoosterView->Hide();
  if (_confirmPurchasingView) _confirmPurchasingView->Hide();
}

void PurchasingBoostersView::OnDestroy() {
  // The static events outlive this panel, so its handlers have to be taken off by hand or they
  // would still point to it.
  BoosterElement::OnBuyBooster().Unsubscribe(this);
  ActivateBoosterElement::OnBuyBooster().Unsubscribe(this);
  if (ClanController* controller = Controller()) controller->OnBoostersChanged.Unsubscribe(this);
}

void PurchasingBoostersView::SetBoosters() {
  ClanController* controller = Controller();
  if (!_window || !controller) return;
  // The limit is stored before UpdateMaxPlayerBooster is called, so the controller already has the
  // window's value by then. A negative one counts as 0.
  controller->currentLimit = std::max(_window->players_count_max, 0);
  controller->UpdateMaxPlayerBooster();
  _scrollList->ClearAll();
  // Two passes put the running boosters first and keep the controller's order within each group:
  // with B and D running, A, B, C, D becomes B, D, A, C. The pointers reach into the controller's
  // list, so it must not change before the rows are made.
  std::vector<const Booster*> ordered;
  for (const Booster& booster : controller->Boosters)
    if (booster.HasBooster) ordered.push_back(&booster);
  for (const Booster& booster : controller->Boosters)
    if (!booster.HasBooster) ordered.push_back(&booster);
  for (const Booster* booster : ordered) {
    const std::string name = "Booster" + std::to_string(_scrollList->CountElements());
    // Each row gets its own copy, so its model stays valid when the controller's list changes.
    _scrollList->AddElement(std::make_shared<Booster>(*booster)).GetObject().SetName(name);
  }
}

void PurchasingBoostersView::ConfirmPurchasingBooster(const Booster& booster) {
  if (booster.HasPrices()) {
    _activateBoosterView->SetProduct(booster);
    _activateBoosterView->Show();
    return;
  }
  _confirmPurchasingView->SetBooster(booster, std::nullopt);
  _confirmPurchasingView->Show();
}

void PurchasingBoostersView::ConfirmPurchasingBoosterWithPrice(const Booster& booster, const BoosterPrice& price) {
  // The chooser closes before the confirmation opens, so the two dialogs do not stand over each
  // other.
  _activateBoosterView->Hide();
  _confirmPurchasingView->SetBooster(booster, price);
  _confirmPurchasingView->Show();
}

// --- The tooltip and the active boosters ---

void BoosterPopup::SetText(const Booster& booster) { _text->SetText(BoosterTitle(booster, CurrentLimit(_window))); }

void BoosterPopup::ShowWithHide() {
  Show();
  // The earlier countdown is stopped first; otherwise a second tap would be cut short when the
  // first one's time ran out.
  _hiding.Stop();
  _hiding = StartRoutine(HideLater());
}

Routine BoosterPopup::HideLater() {
  co_await RealSeconds(kShownSeconds);
  Hide();
}

void CurrentBooster::OnWake() {
  ui::PointerEvents& pointer = _image->Pointer();
  // A tap shows the title for a while; a mouse shows it while over the icon.
  pointer.OnClick.Subscribe(this, [this](const ui::PointerEvent&) {
    // The popup is shared by the icons, so each one writes its own title before showing it.
    if (!_popup) return;
    _popup->SetText(_booster);
    _popup->ShowWithHide();
  });
  pointer.OnEnter.Subscribe(this, [this](const ui::PointerEvent&) {
    if (!_popup || Device::IsMobile()) return;
    _popup->SetText(_booster);
    _popup->Show();
  });
  pointer.OnExit.Subscribe(this, [this](const ui::PointerEvent&) {
    // Left out on mobile, where an exit would hide the popup before the time given by the tap is
    // over.
    if (_popup && !Device::IsMobile()) _popup->Hide();
  });
}

void CurrentBooster::SetInfo(const Booster& booster, BoosterPopup& popup) {
  _booster = booster;
  _popup = popup;
  _image->SetSprite(BoosterSprite(booster.BoosterType));
}

void CurrentBooster::Release() {
  // The pointer handlers are subscribed once, on waking, and stay while the icon is in the pool.
  // Without a popup they do nothing until SetInfo gives one again.
  _popup = nullptr;
  PooledObject::Release();
}

// --- The businesses ---

Event<>& ClanBusinessElement::OnGps() {
  static Event<> event;
  return event;
}

void ClanBusinessElement::OnWake() { _gpsButton->OnClick.Subscribe(this, &ClanBusinessElement::SetGps); }

void ClanBusinessElement::SetInfo(std::shared_ptr<ScrollList::Model> model) {
  ScrollElementView::SetInfo(std::move(model));
  const Business& business = *GetModel<Business>();
  std::string name;
  ui::Sprite icon;
  // Another kind, or a site that this client does not know, leaves the row as it was; the list adds none such.
  if (!UI_Business::Describe(business.BuildingType, business.BuildingId, name, icon)) return;
  _name->SetText(name);
  _icon->SetSprite(icon);
}

void ClanBusinessElement::SetGps() {
  const Business* business = GetModel<Business>();
  Player* player = ThePlayer();
  if (!business || !player) return;
  if (const Ref<UI_Business> page = player->Find<UI_Business>())
    page->GPS_Mobile(business->BuildingId, business->BuildingType);
  // Raised even if the page was not found, so a press closes the list of businesses either way.
  OnGps()();
}

void BusinessesView::Initialize() {
  _closeButton->OnClick.Subscribe(this, &BusinessesView::Hide);
  _scrollList->Initialize();
  ClanBusinessElement::OnGps().Subscribe(this, &BusinessesView::Hide);
}

void BusinessesView::OnDestroy() { ClanBusinessElement::OnGps().Unsubscribe(this); }

void BusinessesView::Show() {
  // The rows are made anew on each opening, as this view does not listen for changes of the
  // businesses.
  SetElements();
  Popup::Show();
}

void BusinessesView::SetElements() {
  _scrollList->ClearAll();
  ClanController* controller = Controller();
  if (!controller) return;
  int index = 0;
  for (const Business& business : controller->Businesses) {
    std::string name;
    ui::Sprite icon;
    // Only the answer matters here: the row fetches the name and icon again in SetInfo. Skipped
    // businesses do not advance the index, so the row names have no gaps and the empty notice also
    // appears when nothing could be described.
    if (!UI_Business::Describe(business.BuildingType, business.BuildingId, name, icon)) continue;
    ScrollElementView& row = _scrollList->AddElement(std::make_shared<Business>(business));
    row.GetObject().SetName("Business" + std::to_string(index++));
  }
  _empty->SetActive(index == 0);
}

void CurrentBoostersView::Initialize(UI_Clan& window) {
  _window = window;
  _boosterPopup->_window = window;
  *_pool = std::make_unique<ObjectPool>(*_iconPrefab, kIconsMadeInAdvance, &_iconsParent->GetObject());
  _businessesView->Initialize();
  _businessesButton->OnClick.Subscribe(this, [this] { _businessesView->Show(); });
  if (ClanController* controller = Controller()) {
    controller->OnBoostersChanged.Subscribe(this, &CurrentBoostersView::SetBoosters);
    controller->OnBusinessesChanged.Subscribe(this, &CurrentBoostersView::SetBusinessesInfo);
  }
  // The events tell only of later changes, so the count on the button is filled in now.
  SetBusinessesInfo();
}

void CurrentBoostersView::OnDisable() {
  if (_boosterPopup) _boosterPopup->Hide();
  if (_businessesView) _businessesView->Hide();
}

void CurrentBoostersView::OnDestroy() {
  if (ClanController* controller = Controller()) {
    controller->OnBoostersChanged.Unsubscribe(this);
    controller->OnBusinessesChanged.Unsubscribe(this);
  }
}

void CurrentBoostersView::SetBoosters() {
  // The list is emptied as the loop takes it over, so the names and positions below start again
  // from 0.
  for (const Ref<CurrentBooster>& icon : std::exchange(_shown, {}))
    if (icon) icon->Release();
  ClanController* controller = Controller();
  if (!controller || !*_pool) return;
  for (const Booster& booster : controller->Boosters) {
    // The player limit is permanent and not a timed effect, so it gets no icon.
    if (!booster.HasBooster || booster.BoosterType == ClanBoosterType::MaxPlayers) continue;
    // The cast to a reference throws if the prefab's pooled component is not a CurrentBooster.
    auto& icon = dynamic_cast<CurrentBooster&>((*_pool)->GetDisabledObject());
    icon.GetObject().SetName("Active" + std::to_string(_shown.size()));
    // A pooled icon may stand anywhere among its siblings, so its place is set to match the order
    // of the boosters.
    icon.GetObject().SetSiblingIndex(static_cast<int>(_shown.size()));
    icon.SetInfo(booster, *_boosterPopup);
    // Switched on last, once the picture and the popup are set.
    icon.GetObject().SetActive(true);
    _shown.emplace_back(icon);
  }
}

void CurrentBoostersView::SetBusinessesInfo() {
  ClanController* controller = Controller();
  const int count = controller ? static_cast<int>(controller->Businesses.size()) : 0;
  _businessesButton->SetText(Term("Clan/ViewBusiness", count));
}

}  // namespace Velmora::Clans
