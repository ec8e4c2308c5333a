/*
 * Lays out and runs the screens at a building's entrance: the summary, the list of flats the
 * player may enter, the list of all flats, and the purchase with its confirmation. BuildingView is
 * the root: Build creates the windows hidden and links them, Initialize connects the buttons down
 * the chain, and Show asks Housing for fresh information. The rows read their flat from a shared
 * model and pass clicks up as events, which the list views turn into Housing requests. Both list
 * views also drive their rows' countdowns from OnFrame.
 */
#include "places/housing/ui/entrance_views.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/ui/kit.h"
#include "places/housing/housing.h"
#include "places/housing/ui/housing_texts.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/wire/packet_read_request.h"
#include "uikit/text/text_convector.h"

namespace Velmora::Homes {

// The layouts of the entrance's screens.
struct EntranceLayout {
  static constexpr float kRowHeight = 64;

  static BuildingView& Build(Player& player);

  // The prefab is a row already built inside the same scroll area, so the row is made first and
  // then handed over with its scroll.
  static ScrollList& List(ScrollElementView& prefab, const ui::Scrolled& scroll) { return ListOf(prefab, scroll); }
  static ui::Scrolled ListArea(ui::Node body, std::string name) { return ScrolledList(body, std::move(name), 360); }

  // A column of a caption over a value.
  static Ref<ui::Label> Cell(ui::Node row, std::string name, ui::Words caption, float width) {
    const auto cell = ui::Column(row, name).Gap(0).Width(width);
    ui::Caption(cell, "Caption", std::move(caption)).Muted().Ellipsis();
    return ui::Text(cell, "Value").Bold().Ellipsis();
  }

  // A row's flat number, floor and owner, each under its caption.
  static ui::Node FlatLine(ui::Node card, Ref<ui::Label>& number, Ref<ui::Label>& floor, Ref<ui::Label>& owner) {
    // The line is returned so that each kind of row can add its own cells and buttons after these
    // three.
    const auto line = ui::Row(card, "Line").Gap(16).MinHeight(kRowHeight);
    number = Cell(line, "Number", Term("Housing/FlatNo"), 80);
    floor = Cell(line, "Floor", Term("Housing/Floor"), 80);
    const auto names = ui::Column(line, "Owner").Gap(0).Grow();
    ui::Caption(names, "Caption", Term("Housing/Owner")).Muted().Ellipsis();
    owner = ui::Text(names, "Nickname").Bold().Ellipsis();
    return line;
  }

  static FlatInEntranceElement& EntranceRow(ui::Node parent, Housing& housing) {
    // Hidden because this card is the pattern for the list's rows and not a row for a flat.
    const auto card = ui::Card(parent).Named("Flat").Hidden();
    auto& row = card.Add<FlatInEntranceElement>();
    row.housing = housing;
    const auto line = FlatLine(card, row._numberText, row._floorText, row._nicknameText);
    row._keyText = ui::Text(line, "Key").OneLine();
    row._enterFromKeyButton = ui::PrimaryButton(line, "EnterByKey", Term("Housing/Enter"), "vpn_key");
    row._enterFromCallButton = ui::PrimaryButton(line, "EnterByCall", Term("Housing/Enter"), "door_front");
    return row;
  }

  static FlatInFlatsElement& FlatsRow(ui::Node parent, Housing& housing) {
    const auto card = ui::Card(parent).Named("Flat").Hidden();
    auto& row = card.Add<FlatInFlatsElement>();
    row.housing = housing;
    const auto line = FlatLine(card, row._numberText, row._floorText, row._nicknameText);
    row._inSaleText = Cell(line, "Sale", Term("Housing/ForSale"), 110);
    // The timer, the call button and the more button share this place; UpdateVisibility shows one
    // of them at a time. The minimum width holds the column steady as they change.
    const auto actions = ui::Row(line, "Actions").Gap(8).MinWidth(190).Along(ui::Align::End);
    const auto timer = ui::Badge(actions, "Timer", "", ui::Theme::kMutedInk);
    // The label takes the countdown's text, while the object around it is what gets shown and
    // hidden.
    row._timerCallText = timer;
    row._timerCallObject = ui::Around(timer);
    row._callButton = ui::SecondaryButton(actions, "Call", Term("Housing/Call"), "notifications_active");
    row._moreButton = ui::PrimaryButton(actions, "More", Term("Housing/More"), "sell");
    return row;
  }
};

// ---- The confirmation ----

ConfirmPurchasingView& ConfirmPurchasingView::Build(ui::Node parent) {
  const auto confirm = ui::Confirmation(parent, "ConfirmFlatPurchase", Term("Housing/ConfirmPurchase"),
                                        Term("Housing/ConfirmPurchaseMessage"), Term("Housing/Buy"), "home");
  auto& view = confirm.root.Hidden().Add<ConfirmPurchasingView>();
  view._priceText = ui::Price(confirm, "Price", Currency::Money);
  view._confirmButton = confirm.confirm;
  view._cancleButton = confirm.cancel;
  return view;
}

void ConfirmPurchasingView::Initialize() {
  _confirmButton->OnClick.Subscribe(this, &ConfirmPurchasingView::Confirm);
  _cancleButton->OnClick.Subscribe(this, [this] { Back(); });
}

// Has to run before each Show, since Confirm uses up the action.
void ConfirmPurchasingView::SetInfo(const Flat& flat, std::function<void()> confirmAction) {
  _priceText->SetText(std::to_string(flat.Price));
  _confirmAction = std::move(confirmAction);
}

void ConfirmPurchasingView::Confirm() {
  // The action is taken out before it runs, so a second click finds nothing to call and the
  // purchase is asked for once.
  if (auto action = std::exchange(_confirmAction, nullptr)) action();
  Hide();
}

// ---- The purchase ----

void PurchasingView::Initialize() {
  _confirmPurchasingView->Initialize();
  _backButton->OnClick.Subscribe(this, [this] { Back(); });
  _buyButton->OnClick.Subscribe(this, &PurchasingView::BuyFlatConfirmation);
  _callButton->OnClick.Subscribe(this, &PurchasingView::Call);
}

// The flat must not be null. The view keeps a share of it, so it stays valid when new building
// information replaces the list behind this screen.
void PurchasingView::SetInfo(std::shared_ptr<Flat> flat) {
  _currentFlat = std::move(flat);
  const Flat& shown = *_currentFlat;
  _nicknameText->SetText(HousingTexts::Owner(shown));
  _floorText->SetText(std::to_string(shown.Floor));
  _flatText->SetText(std::to_string(shown.Id + 1));
  // Exactly enough money counts: with a price of 500, 500 affords it and 499 does not. It is
  // worked out here once, so a change of money while the screen is open does not switch the
  // buttons.
  const bool affordable = _player->money >= shown.Price;
  _priceText->SetText(HousingTexts::GoldPrice(shown.Price, affordable));
  // A flat without an owner has nobody to answer, and the player has no reason to ring at his own.
  const bool callable = shown.HasOwner && !shown.IsOwner;
  _callButton->GetObject().SetActive(callable);
  // Each button has a greyed twin in the same place, and exactly one of the two is visible.
  _disabledCallButton->SetActive(!callable);
  _buyButton->GetObject().SetActive(affordable);
  _disabledBuyButton->SetActive(!affordable);
}

void PurchasingView::BuyFlatConfirmation() {
  // The confirmation gets a callback and knows nothing of Housing. The flat is read from
  // _currentFlat when the player confirms.
  _confirmPurchasingView->SetInfo(*_currentFlat, [this] { PurchasingFlat(); });
  _confirmPurchasingView->Show(*this);
}

void PurchasingView::PurchasingFlat() {
  // Only asks for the purchase; the screen closes without waiting for the answer.
  _player->Find<Housing>()->BuyFlat(*_currentFlat);
  Hide();
}

void PurchasingView::Call() { _player->Find<Housing>()->CallInFlat(*_currentFlat); }

// ---- The entrance list ----

void FlatInEntranceElement::OnWake() {
  // Both buttons do the same; they differ in when SetInfo shows them. The model is read at the
  // click and not captured, so the row enters the flat it shows at that moment.
  for (const Ref<ui::Button>& button : {_enterFromKeyButton, _enterFromCallButton}) {
    button->OnClick.Subscribe(this, [this] {
      if (auto flat = std::static_pointer_cast<Flat>(CurrentModel)) OnEnter(flat);
    });
  }
}

void FlatInEntranceElement::SetInfo(std::shared_ptr<ScrollList::Model> model) {
  ScrollElementView::SetInfo(model);
  const Flat& flat = *GetModel<Flat>();
  GetObject().SetName("Flat" + std::to_string(flat.Id + 1));
  _nicknameText->SetText(TextConvector::ClanAndNickname(flat.OwnerClanTag, flat.OwnerNickname));
  _numberText->SetText(std::to_string(flat.Id + 1));
  _floorText->SetText(std::to_string(flat.Floor));
  // Cleared first, so a row that showed another flat does not go on with that flat's countdown.
  _acceptedCall = nullptr;
  for (AcceptedCall& call : housing->AcceptedCalls) {
    if (housing->IsCurrentBuilding(call.ComplexType, call.Building) && call.Flat == flat.Id) {
      // A pointer into a std::list, which stays valid while other calls are added or removed.
      _acceptedCall = &call;
      break;
    }
  }
  // Without a timed leave the row says that the player has the key. With one, SetTimer below
  // writes the time left into the same label.
  if (!_acceptedCall) _keyText->SetText(TextConvector::GreenText(Translate("Housing/Have")));
  _enterFromKeyButton->GetObject().SetActive(flat.IsOwner);
  // Key holders who are not the owner get this button too, since a key also sets
  // HasEntryPermission.
  _enterFromCallButton->GetObject().SetActive(!flat.IsOwner && flat.HasEntryPermission);
  SetTimer();
}

void FlatInEntranceElement::SetTimer() {
  if (!_acceptedCall) return;
  // Cut to whole seconds. With a leave of 180 s given at 1000, the clock at 1054.5 leaves 125.5,
  // cut to 125 and shown as 02:05. Under one second left becomes 0 and ends the leave.
  const double remaining = std::trunc(_acceptedCall->Time + EntranceOpenedDuration - Time::Now());
  const int seconds = static_cast<int>(remaining);
  _keyText->SetText(Format("{0:00}:{1:00}", std::max(seconds, 0) / 60, std::max(seconds, 0) % 60));
  if (seconds > 0) return;
  // The pointer is emptied before the call is destroyed, so the row never holds a dead one. The
  // removal also takes back the flat's HasEntryPermission.
  housing->RemoveAcceptedCall(*std::exchange(_acceptedCall, nullptr));
  // Comes last, because the listener, RemoveFlat, takes this very row out of the list.
  if (auto flat = std::static_pointer_cast<Flat>(CurrentModel)) OnFinishTimer(flat);
}

void FlatInEntranceElement::Release() {
  // SetFlats subscribes after each AddElement, so a row used again with its old listeners would
  // report a click twice.
  OnEnter.Clear();
  OnFinishTimer.Clear();
  _acceptedCall = nullptr;
  ScrollElementView::Release();
}

void EntranceView::Initialize() {
  _flats->Initialize();
  _backButton->OnClick.Subscribe(this, [this] { Back(); });
}

// Filled before it appears. From then until Hide, each new leave for the current building rebuilds
// the list.
void EntranceView::Show() {
  SetFlats();
  _housing->OnAcceptedCallAdded.Subscribe(this, &EntranceView::SetFlats);
  Popup::Show();
}

void EntranceView::Hide() {
  _housing->OnAcceptedCallAdded.Unsubscribe(this);
  Popup::Hide();
}

void EntranceView::SetFlats() {
  _flats->ClearAll();
  // Goes together with ClearAll, so that OnFrame does not tick rows that have left the list.
  _updateTimer.clear();
  for (const auto& flat : _housing->Flats) {
    // The list is for flats the player can walk into now: his own, and those with a key or an
    // owner's leave.
    if (!flat->IsOwner && !flat->HasEntryPermission) continue;
    auto* row = _flats->AddElement<FlatInEntranceElement>(flat);
    row->OnEnter.Subscribe(this, &EntranceView::EnterInFlat);
    row->OnFinishTimer.Subscribe(this, &EntranceView::RemoveFlat);
    _updateTimer.emplace_back(row);
  }
  _havantKeys->SetActive(_flats->CountElements() == 0);
}

void EntranceView::OnFrame() {
  // Runs over a copy, because a countdown that ends inside SetTimer leads to RemoveFlat, which
  // erases from _updateTimer and would break a loop over it.
  for (const Ref<FlatInEntranceElement>& row : std::vector(_updateTimer)) {
    if (row) row->SetTimer();
  }
}

void EntranceView::EnterInFlat(std::shared_ptr<Flat> flat) {
  _housing->RequestEnterFlat(std::move(flat));
  Hide();
}

void EntranceView::RemoveFlat(std::shared_ptr<Flat> flat) {
  if (auto* row = _flats->GetElement<FlatInEntranceElement>(*flat)) {
    // The row leaves the countdown list before it is removed from the screen, while the pointer to
    // it is still good for the comparison.
    std::erase(_updateTimer, Ref(row));
    _flats->RemoveElement(*row);
  }
  // The last leave may just have run out, so the note about missing keys is decided again.
  _havantKeys->SetActive(_flats->CountElements() == 0);
}

// ---- The list of all flats ----

void FlatInFlatsElement::OnWake() {
  // The row only reports the click. FlatsView makes the call, because its outcome changes the
  // other rows as well.
  _callButton->OnClick.Subscribe(this, [this] {
    if (auto flat = std::static_pointer_cast<Flat>(CurrentModel)) OnCall(flat);
  });
  _moreButton->OnClick.Subscribe(this, [this] {
    if (auto flat = std::static_pointer_cast<Flat>(CurrentModel)) OnMore(flat);
  });
}

void FlatInFlatsElement::SetInfo(std::shared_ptr<ScrollList::Model> model) {
  ScrollElementView::SetInfo(model);
  const Flat& flat = *GetModel<Flat>();
  GetObject().SetName("Flat" + std::to_string(flat.Id + 1));
  _requestedCall = housing->GetRequestedCall(flat);
  _numberText->SetText(std::to_string(flat.Id + 1));
  _floorText->SetText(std::to_string(flat.Floor));
  _nicknameText->SetText(HousingTexts::Owner(flat));
  // A flat that is not on sale shows a dash under the caption and no more button.
  _inSaleText->SetText(flat.IsSelling ? TextConvector::GreenText(Translate("Housing/Yes")) : std::string("-"));
  UpdateVisibility();
  SetTimer();
}

// Lets FlatsView change the call state without setting the whole row again. The timer's text is
// written at once, so it does not wait for the next frame.
void FlatInFlatsElement::SetCall(RequestedCall* call) {
  _requestedCall = call;
  UpdateVisibility();
  SetTimer();
}

// A flat on sale shows the more button alone, even while a call is held, because calling it goes
// through the purchase screen. Otherwise the call button shows until a call is held, and then the
// countdown.
void FlatInFlatsElement::UpdateVisibility() {
  const Flat* flat = GetModel<Flat>();
  if (!flat) return;
  _callButton->GetObject().SetActive(!flat->IsSelling && !_requestedCall);
  _timerCallObject->SetActive(!flat->IsSelling && _requestedCall);
  _moreButton->GetObject().SetActive(flat->IsSelling);
}

void FlatInFlatsElement::SetTimer() {
  if (!_requestedCall) return;
  const double remaining = _requestedCall->Time + CallDelay - Time::Now();
  // With a delay of 60 s and a call made at 1000, the clock at 1012.6 leaves 47.4, shown as 47.
  // The maximum keeps a late frame from showing a negative number.
  _timerCallText->SetText(Format("{0:F0} {1}", std::max(remaining, 0.0), Translate("Housing/Sec")));
  if (remaining > 0) return;
  housing->RemoveRequestedCall(*std::exchange(_requestedCall, nullptr));
  UpdateVisibility();
}

void FlatInFlatsElement::Release() {
  OnCall.Clear();
  OnMore.Clear();
  _requestedCall = nullptr;
  ScrollElementView::Release();
}

void FlatsView::Initialize() {
  _purchasingView->Initialize();
  _flats->Initialize();
  _backButton->OnClick.Subscribe(this, [this] { Back(); });
}

void FlatsView::Show() {
  SetFlats();
  Popup::Show();
}

void FlatsView::SetFlats() {
  _flats->ClearAll();
  _updateTimer.clear();
  for (const auto& flat : _housing->Flats) {
    // Flats that cannot be entered or bought are listed too, since the player may still ring at
    // them.
    auto* row = _flats->AddElement<FlatInFlatsElement>(flat);
    row->OnCall.Subscribe(this, &FlatsView::CallInFlat);
    row->OnMore.Subscribe(this, &FlatsView::ShowPurchasingView);
    _updateTimer.emplace_back(row);
  }
}

void FlatsView::OnFrame() {
  for (const Ref<FlatInFlatsElement>& row : std::vector(_updateTimer)) {
    if (row) row->SetTimer();
  }
}

void FlatsView::CallInFlat(std::shared_ptr<Flat> flat) {
  // Null when Housing refuses to send, and then the rows show their call buttons again.
  RequestedCall* call = _housing->CallInFlat(*flat);
  // One call holds off every flat of the building.
  for (const auto& listed : _housing->Flats) {
    if (auto* row = _flats->GetElement<FlatInFlatsElement>(*listed)) row->SetCall(call);
  }
}

void FlatsView::ShowPurchasingView(std::shared_ptr<Flat> flat) {
  // Filled before it is shown, so the screen never opens with the previous flat's price and
  // buttons.
  _purchasingView->SetInfo(std::move(flat));
  _purchasingView->Show(*this);
}

// ---- The building ----

BuildingView& BuildingView::Build(Player& player) { return EntranceLayout::Build(player); }

// Needs the player's Housing component and window layer to exist. It creates the objects and sets
// the links between the views; the views' own buttons do nothing until BuildingView::Initialize
// has run.
BuildingView& EntranceLayout::Build(Player& player) {
  PlayerUI& playerUI = *player.playerUI;
  Housing& housing = *player.Find<Housing>();
  const ui::Node windows = playerUI.hud.windows;

  const auto window = ui::Window(windows, "Building", Term("Housing/Complex/0"), 620);
  auto& view = window.root.Hidden().Add<BuildingView>();
  view._housing = housing;
  view._complexName = window.title;
  view._closeButton = window.close;
  const auto summary = ui::Column(window, "Summary").Gap(8);
  view._buildingText = ui::Stat(summary, "BuildingNumber", Term("Housing/Building"));
  view._availableFlatsText = ui::Stat(summary, "AvailableFlats", Term("Housing/AvailableFlats"));
  view._billText = ui::Stat(summary, "Bill", Term("Housing/Bill"));
  view._flatsButton = ui::SecondaryButton(window.footer, "AllFlats", Term("Housing/AllFlats"), "apartment");
  ui::Spacer(window.footer);
  view._enterButton = ui::PrimaryButton(window.footer, "Enter", Term("Housing/Enter"), "door_front");
  // Covers the window from Show until SetInfo, so the emptied texts are not taken for the
  // building's data.
  const auto loading = ui::Scrim(window.frame, "Loading").Radius(ui::Theme::kCardRadius);
  ui::Icon(loading, "hourglass_top", 48);
  view._loadingPanel = loading;

  // The list of the flats that the player may enter.
  {
    const auto list = ui::Window(windows, "Entrance", Term("Housing/Entrance"), 760);
    auto& entrance = list.root.Hidden().Add<EntranceView>();
    entrance._housing = housing;
    // The close button is hidden here and on the two windows below, which leaves the back button
    // as the way out.
    list.close.Hidden();
    const ui::Scrolled scroll = EntranceLayout::ListArea(list, "Flats");
    entrance._flats = EntranceLayout::List(EntranceLayout::EntranceRow(scroll, housing), scroll);
    entrance._havantKeys =
        ui::Around(ui::Note(list, "HaventKeys", Term("Housing/HaventKeys"), ui::Theme::kMutedInk, "key_off"));
    entrance._backButton = ui::SecondaryButton(list.footer, "Back", Term("Common/Back"), "arrow_back");
    view._entranceView = entrance;
  }
  // Every flat, and the purchase of one for sale.
  {
    const auto list = ui::Window(windows, "Flats", Term("Housing/AllFlats"), 900);
    auto& flats = list.root.Hidden().Add<FlatsView>();
    flats._housing = housing;
    list.close.Hidden();
    const ui::Scrolled scroll = EntranceLayout::ListArea(list, "Flats");
    flats._flats = EntranceLayout::List(EntranceLayout::FlatsRow(scroll, housing), scroll);
    flats._backButton = ui::SecondaryButton(list.footer, "Back", Term("Common/Back"), "arrow_back");
    view._flatsView = flats;

    const auto sale = ui::Window(windows, "Purchase", Term("Housing/Purchase"), 560);
    auto& purchase = sale.root.Hidden().Add<PurchasingView>();
    purchase._player = player;
    sale.close.Hidden();
    const auto facts = ui::Column(sale, "Facts").Gap(8);
    purchase._nicknameText = ui::Stat(facts, "Owner", Term("Housing/Owner")).Ellipsis();
    purchase._flatText = ui::Stat(facts, "FlatNumber", Term("Housing/FlatNo"));
    purchase._floorText = ui::Stat(facts, "Floor", Term("Housing/Floor"));
    const auto price = ui::Row(facts, "PriceRow");
    ui::Text(price, "Caption", Term("Housing/Price")).Muted().Grow();
    purchase._priceText = ui::Price(price, "Price", Currency::Money);
    purchase._backButton = ui::SecondaryButton(sale.footer, "Back", Term("Common/Back"), "arrow_back");
    ui::Spacer(sale.footer);
    purchase._callButton = ui::SecondaryButton(sale.footer, "Call", Term("Housing/Call"), "notifications_active");
    // Has no click listener and is not interactable; it keeps the caption in place, dimmed, when
    // the call is not possible.
    purchase._disabledCallButton =
        ui::SecondaryButton(sale.footer, "CallDisabled", Term("Housing/Call"), "notifications_off").Opacity(0.45f);
    purchase._disabledCallButton->SetInteractable(false);
    purchase._buyButton = ui::PrimaryButton(sale.footer, "Buy", Term("Housing/Buy"), "shopping_cart");
    purchase._disabledBuyButton =
        ui::PrimaryButton(sale.footer, "BuyDisabled", Term("Housing/Buy"), "remove_shopping_cart").Opacity(0.45f);
    purchase._disabledBuyButton->SetInteractable(false);
    purchase._confirmPurchasingView = ConfirmPurchasingView::Build(windows);
    flats._purchasingView = purchase;
  }
  return view;
}

void BuildingView::Initialize() {
  // Each view sets up the ones it owns: FlatsView goes on to the purchase, and that to its
  // confirmation. Calling this twice would subscribe the buttons twice.
  _entranceView->Initialize();
  _flatsView->Initialize();
  _enterButton->OnClick.Subscribe(this, [this] { _entranceView->Show(*this); });
  _flatsButton->OnClick.Subscribe(this, [this] { _flatsView->Show(*this); });
  _closeButton->OnClick.Subscribe(this, [this] { Hide(); });
  // Subscribed here and not in Show, so the hidden window is also filled when information comes
  // for another reason, such as the login.
  _housing->OnInfoUpdated.Subscribe(this, &BuildingView::SetInfo);
}

// The building must already be set in Housing, because the request names the current one. The old
// texts are emptied and the panel is switched on before asking, so the answer's SetInfo is what
// uncovers the window.
void BuildingView::Show() {
  _buildingText->SetText("");
  _availableFlatsText->SetText("");
  _billText->SetText("");
  _loadingPanel->SetActive(true);
  _housing->GetBuildingInfo();
  Popup::Show();
}

void BuildingView::SetInfo() {
  // The number of the type is part of the text's key, so type 2 looks up Housing/Complex/2. A new
  // complex type needs a text under its number.
  _complexName->SetText(Term(Format("Housing/Complex/{0}", static_cast<int>(_housing->ComplexType))));
  // Buildings count from 0 in the model and from 1 on the screen.
  _buildingText->SetText(std::to_string(_housing->Building + 1));
  _availableFlatsText->SetText(
      std::to_string(std::ranges::count_if(_housing->Flats, [](const auto& flat) { return flat->IsSelling; })));
  // Equal limits show as one number: 50 and 50 give 50, while 50 and 80 give 50 - 80.
  _billText->SetText(_housing->MinBill == _housing->MaxBill
                         ? std::to_string(_housing->MinBill)
                         : Format("{0} - {1}", _housing->MinBill, _housing->MaxBill));
  _loadingPanel->SetActive(false);
}

}  // namespace Velmora::Homes
