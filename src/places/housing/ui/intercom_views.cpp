/*
 * Builds the intercom of a flat and runs its four tabs: people calling at the door, guests inside,
 * keys given out, and the flat itself with its sale. IntercomLayout::Build creates the widgets and
 * wires the references between views, while the Initialize methods attach the handlers. The
 * Intercom object holds the shared state: pages fill pooled rows from its lists, pass the user's
 * actions back to it, and redraw on OnInfoChanged or OnCallAdded. Risky actions go through one
 * ConfirmActionView that the guests, keys and flat pages share. A row reports a click through its
 * events, and its page decides what happens next.
 */
#include "places/housing/ui/intercom_views.h"

#include <charconv>

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/services/prefs.h"
#include "engine/ui/kit.h"
#include "engine/ui/widgets/input_field.h"
#include "navigation/map/map.h"
#include "navigation/map/map_icons_datas.h"
#include "places/housing/housing.h"
#include "places/housing/intercom.h"
#include "places/housing/ui/housing_texts.h"
#include "places/interiors/interior_changer.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/wire/packet_read_request.h"
#include "uikit/tabs/mobile_tab_button.h"
#include "uikit/tabs/mobile_tab_group.h"
#include "uikit/text/text_convector.h"
#include "uikit/widgets/input_count.h"
#include "uikit/widgets/switch.h"

namespace Velmora::Homes {
namespace {

// The number typed, without its sign; none for a text that is not digits alone.
std::optional<int64_t> ReadNumber(const std::string& text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Both checks are needed: from_chars reads "12a" as 12 and stops at the letter without an error,
  // so only the end position reveals the rest. An empty text, or a number too long for 64 bits,
  // comes back as an error instead. "-50" is accepted and gives 50, so callers that must refuse a
  // minus look for it in the text themselves.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value < 0 ? -value : value;
}

// Updates the countdown of each row still alive. It walks a copy because SetTimer may raise
// OnTimerEnd, and its handler CallsView::RemoveCall erases the row from the very vector passed in,
// which would invalidate a loop over the original.
template <class Row>
void RunTimers(std::vector<Ref<Row>>& rows) {
  for (const Ref<Row>& row : std::vector(rows)) {
    if (row) row->SetTimer();
  }
}

}  // namespace

// The layouts of the intercom's screens.
struct IntercomLayout {
  static constexpr float kRowHeight = 60;

  static IntercomView& Build(Player& player);
  static constexpr float kListHeight = 300;

  static ScrollList& List(ScrollElementView& prefab, const ui::Scrolled& scroll) { return ListOf(prefab, scroll); }
  // ScrolledList only caps the height, so a list with few rows would be shorter than a full one;
  // the fixed height set here rules that out.
  static ui::Scrolled ListArea(ui::Node page) {
    const ui::Scrolled scroll = ScrolledList(page, "List", kListHeight);
    // The tabs keep one height, whichever is open.
    scroll.view.Height(kListHeight);
    return scroll;
  }

  // The green dot of someone online, or the grey one of someone away.
  static void OnlineMarks(ui::Node row, Ref<ui::Element>& online, Ref<ui::Element>& offline) {
    online = ui::Icon(row, "circle", 16).Tint(ui::Theme::kPositive).Named("Online");
    offline = ui::Icon(row, "radio_button_unchecked", 16).Tint(ui::Theme::kMutedInk).Named("Offline");
  }

  // Makes the prefab for a call's row, not a visible row. It stays hidden, and List passes it to
  // the ScrollList, which makes the shown rows from it.
  static CallElement& CallRow(ui::Node parent) {
    const auto card = ui::Card(parent).Named("Call").Hidden();
    auto& row = card.Add<CallElement>();
    const auto line = ui::Row(card, "Line").Gap(12).MinHeight(kRowHeight);
    ui::Icon(line, "notifications_active").Tint(ui::Theme::kAccent);
    row._nicknameText = ui::Text(line, "Nickname").Bold().Ellipsis().Grow();
    row._timerText = ui::Caption(line, "Timer").Muted().OneLine();
    row._openButton = ui::PrimaryButton(line, "Open", Term("Housing/Open"), "meeting_room");
    return row;
  }

  // The guest prefab needs the housing as well, because GuestElement::SetInfo dereferences it to
  // find out whether the player owns the flat.
  static GuestElement& GuestRow(ui::Node parent, Housing& housing) {
    const auto card = ui::Card(parent).Named("Guest").Hidden();
    auto& row = card.Add<GuestElement>();
    row.housing = housing;
    const auto line = ui::Row(card, "Line").Gap(12).MinHeight(kRowHeight);
    OnlineMarks(line, row._isOnlineObject, row._isNotOnlineObject);
    row._nicknameText = ui::Text(line, "Nickname").Bold().Ellipsis().Grow();
    row._haveObject = ui::Around(ui::Badge(line, "HasKey", Term("Housing/HasKey"), ui::Theme::kPositive));
    row._issueButton = ui::SecondaryButton(line, "Issue", Term("Housing/IssueKey"), "vpn_key");
    row._kickButton = ui::DangerButton(line, "Kick", Term("Housing/Kick"), "person_remove");
    return row;
  }

  static KeyElement& KeyRow(ui::Node parent) {
    const auto card = ui::Card(parent).Named("Key").Hidden();
    auto& row = card.Add<KeyElement>();
    const auto line = ui::Row(card, "Line").Gap(12).MinHeight(kRowHeight);
    OnlineMarks(line, row._isOnlineObject, row._isNotOnlineObject);
    ui::Icon(line, "vpn_key").Tint(ui::Theme::kAccent);
    row._nicknameText = ui::Text(line, "Nickname").Bold().Ellipsis().Grow();
    row._takeAwayButton = ui::DangerButton(line, "TakeAway", Term("Housing/TakeAway"), "key_off");
    return row;
  }

  // Makes the one dialog that serves all four kinds of confirmation. It holds a button for each
  // kind, side by side in the footer, and ConfirmActionView::Show leaves just one of them visible
  // next to Cancel. The window is created beside the intercom under `windows`, not inside it, so
  // it can be shown while the intercom is hidden.
  static ConfirmActionView& Confirmation(ui::Node windows, IntercomView& intercom) {
    const auto window = ui::Window(windows, "IntercomConfirm", Term("Housing/ConfirmTitle"), 520);
    auto& view = window.root.Hidden().Add<ConfirmActionView>();
    view._intercomView = intercom;
    window.close.Hidden();
    view._actionText = ui::Text(window, "Action").Center();
    view._nicknameText = ui::Heading(window, "Nickname").Center().Ellipsis();
    view._fullActionText = ui::Text(window, "FullAction").Center();
    view._cancleButton = ui::SecondaryButton(window.footer, "Cancel", Term("Common/Cancel"));
    ui::Spacer(window.footer);
    view._kickButton = ui::DangerButton(window.footer, "Kick", Term("Housing/Kick"), "person_remove");
    view._issueButton = ui::PrimaryButton(window.footer, "Issue", Term("Housing/IssueKey"), "vpn_key");
    view._takeAwayButton = ui::DangerButton(window.footer, "TakeAway", Term("Housing/TakeAway"), "key_off");
    view._withdrawButton = ui::PrimaryButton(window.footer, "Withdraw", Term("Housing/Withdraw"), "block");
    // Show looks up the question's text here by type. A new ConfirmActionType needs an entry in
    // this table and also a branch in Show, since a type that Show does not name gets the
    // take-away button.
    view._actions = {{ConfirmActionType::KickOut, "Housing/Confirm/KickOut"},
                     {ConfirmActionType::IssueKey, "Housing/Confirm/IssueKey"},
                     {ConfirmActionType::TakeAwayKey, "Housing/Confirm/TakeAwayKey"},
                     {ConfirmActionType::WithdrawFromSale, "Housing/Confirm/WithdrawFromSale"}};
    return view;
  }
};

// ---- The confirmation ----

void ConfirmActionView::Initialize() {
  // The four buttons can share one handler because what differs between them is the stored action,
  // and only the button that fits it is visible.
  for (const Ref<ui::Button>& button : {_kickButton, _issueButton, _takeAwayButton, _withdrawButton}) {
    button->OnClick.Subscribe(this, [this] {
      // The action is copied before the dialog closes, because Hide clears _confirmAction. Closing
      // first also means that the action runs after the dialog is done, so it may open or refresh
      // other screens.
      auto action = _confirmAction;
      Back();
      if (action) action();
    });
  }
  _cancleButton->OnClick.Subscribe(this, [this] { Back(); });
}

// For actions aimed at a person. The name is only filled in here; the other overload hides the
// label and then shows it again for the types that use it.
void ConfirmActionView::Show(ConfirmActionType type, std::function<void()> action, const std::string& nickname) {
  _nicknameText->SetText(nickname);
  Show(type, std::move(action));
}

// Resets the dialog and then reveals what the type needs. Everything is hidden first because the
// same dialog is reused: after a kick, the kick button and the nickname would otherwise still be
// there when a sale is withdrawn.
void ConfirmActionView::Show(ConfirmActionType type, std::function<void()> action) {
  _confirmAction = std::move(action);
  for (const Ref<ui::Element>& element :
       std::initializer_list<Ref<ui::Element>>{_nicknameText, _actionText, _fullActionText}) {
    element->SetActive(false);
  }
  for (const Ref<ui::Button>& button : {_kickButton, _issueButton, _takeAwayButton, _withdrawButton}) {
    button->GetObject().SetActive(false);
  }
  const auto pair = std::ranges::find(_actions, type, &std::pair<ConfirmActionType, std::string>::first);
  const Term term(pair == _actions.end() ? "" : pair->second);
  using enum ConfirmActionType;
  // Withdrawing from sale concerns no person, so it uses the full-width question alone. The other
  // types show the question with the nickname under it.
  if (type == WithdrawFromSale) {
    _withdrawButton->GetObject().SetActive(true);
    _fullActionText->SetText(term);
    _fullActionText->SetActive(true);
  } else {
    (type == KickOut ? _kickButton : type == IssueKey ? _issueButton : _takeAwayButton)->GetObject().SetActive(true);
    _nicknameText->SetActive(true);
    _actionText->SetText(term);
    _actionText->SetActive(true);
  }
  // The intercom is named as the screen this dialog was opened from, so that Back has somewhere to
  // return to.
  Popup::Show(*_intercomView);
}

void ConfirmActionView::Hide() {
  // Once closed, the dialog must not keep an action that a later opening could run by mistake.
  // This also covers closing from outside, as when the player leaves the flat with a question
  // still open.
  _confirmAction = nullptr;
  Popup::Hide();
}

// ---- Calls ----

void CallElement::OnWake() {
  _openButton->OnClick.Subscribe(this, [this] {
    // Hiding the button at the first click keeps a call from being answered twice. SetInfo shows
    // it again, since a pooled row may go on to serve another call.
    _openButton->GetObject().SetActive(false);
    if (auto call = std::static_pointer_cast<Call>(CurrentModel)) OnOpen(call);
  });
}

// Fills the row and sets the timer at once, so that the label does not show the text of the pooled
// row's previous call until the next frame.
void CallElement::SetInfo(std::shared_ptr<ScrollList::Model> model) {
  ScrollElementView::SetInfo(model);
  const Call& call = *GetModel<Call>();
  _nicknameText->SetText(TextConvector::ClanAndNickname(call.ClanTag, call.Nickname));
  _openButton->GetObject().SetActive(true);
  SetTimer();
}

// Works out the time left from the moment of the call rather than counting down, so skipped frames
// cause no drift. The label is rounded and never negative: with 2.4 seconds left it shows 2, and
// with 0.4 left it shows 0 although the call still stands. OnTimerEnd is raised only when the
// exact remainder reaches zero. A row without a model does nothing.
void CallElement::SetTimer() {
  const auto call = std::static_pointer_cast<Call>(CurrentModel);
  if (!call) return;
  const double remaining = call->Time + CallDuration - Time::Now();
  _timerText->SetText(Format("{0:F0} {1}", std::max(remaining, 0.0), Translate("Housing/SecBack")));
  if (remaining <= 0) OnTimerEnd(call);
}

// The events are cleared when the row goes back to the pool. AddCallRow subscribes anew each time
// it takes a row, so handlers left over would run twice for one click.
void CallElement::Release() {
  OnOpen.Clear();
  OnTimerEnd.Clear();
  ScrollElementView::Release();
}

void CallsView::Initialize() {
  _calls->Initialize();
  // The stored preference is applied before the switch is initialised, because the switch takes
  // its starting position from SoundEnabled. With nothing stored the default of 1 turns the sound
  // on.
  _intercom->SetSoundEnabled(Prefs::GetInt(Intercom::kSoundPreference, 1) == 1);
  _soundSwitch->Initialize(_intercom->SoundEnabled());
  _soundSwitch->OnSwitched.Subscribe(this, [this] { _intercom->SetSoundEnabled(_soundSwitch->SwitchEnabled()); });
}

// Rebuilds the list from the calls the intercom holds now, which picks up those that came while
// the page was closed. It may be called when the page is already open; the IsActive check then
// keeps OnCallAdded from being subscribed a second time, which would add two rows for each new
// call.
void CallsView::Show() {
  _calls->ClearAll();
  _updateTimer.clear();
  for (const auto& call : std::vector(_intercom->Calls)) AddCallRow(call);
  if (!IsActive()) {
    _intercom->OnCallAdded.Subscribe(this, &CallsView::AddCall);
    Popup::Show();
  }
  _empty->SetActive(_calls->CountElements() == 0);
}

void CallsView::Hide() {
  // While hidden the page does not follow new calls; Show reads them all again.
  _intercom->OnCallAdded.Unsubscribe(this);
  Popup::Hide();
}

void CallsView::OnFrame() { RunTimers(_updateTimer); }

void CallsView::AddCall(Call& call) {
  // The event hands over a plain reference, but a row needs shared ownership of its model. The
  // owning pointer is therefore found by comparing addresses, and a call that the intercom no
  // longer holds gets no row.
  const auto held = std::ranges::find_if(_intercom->Calls, [&](const auto& other) { return other.get() == &call; });
  if (held != _intercom->Calls.end()) AddCallRow(*held);
}

void CallsView::AddCallRow(const std::shared_ptr<Call>& call) {
  // The intercom may hold calls for a flat other than the one the player is in; these get no row
  // here.
  if (!_intercom->IsForCurrentFlat(*call)) return;
  auto* row = _calls->AddElement<CallElement>(call);
  row->OnOpen.Subscribe(this, &CallsView::OpenFromCall);
  row->OnTimerEnd.Subscribe(this, &CallsView::RemoveCall);
  // The row is also kept in _updateTimer, which OnFrame walks to count it down. RemoveCall must
  // take it out of both places.
  _updateTimer.emplace_back(row);
  _empty->SetActive(false);
}

// Entry is granted while the intercom still holds the call, and only then is the call dropped. The
// pointer is passed by value, so the call outlives the removal of its row and of the intercom's
// own entry.
void CallsView::OpenFromCall(std::shared_ptr<Call> call) {
  _intercom->AllowEntry(*call);
  RemoveCall(call);
}

// Ends a call that was answered or ran out. The row leaves _updateTimer before it goes back to the
// list, so that no later frame updates a row that has been released. The intercom forgets the call
// even when no row is found for it.
void CallsView::RemoveCall(std::shared_ptr<Call> call) {
  if (auto* row = _calls->GetElement<CallElement>(*call)) {
    std::erase(_updateTimer, Ref(row));
    _calls->RemoveElement(*row);
  }
  _intercom->RemoveCall(*call);
  _empty->SetActive(_calls->CountElements() == 0);
}

// ---- Guests ----

void GuestElement::OnWake() {
  _issueButton->OnClick.Subscribe(this, [this] {
    if (auto guest = std::static_pointer_cast<Guest>(CurrentModel)) OnIssueKey(guest);
  });
  _kickButton->OnClick.Subscribe(this, [this] {
    if (auto guest = std::static_pointer_cast<Guest>(CurrentModel)) OnKickGuest(guest);
  });
}

void GuestElement::SetInfo(std::shared_ptr<ScrollList::Model> model) {
  ScrollElementView::SetInfo(model);
  const Guest& guest = *GetModel<Guest>();
  _nicknameText->SetText(TextConvector::ClanAndNickname(guest.ClanTag, guest.Nickname));
  _isOnlineObject->SetActive(guest.IsOnline);
  _isNotOnlineObject->SetActive(!guest.IsOnline);
  _haveObject->SetActive(guest.HaveKey);
  // A guest with a key gets the badge in place of the button. One without a key gets the button,
  // but it works only for the owner of the flat; for others it stays visible, dimmed and inactive.
  // Without a current flat nobody counts as owner.
  _issueButton->GetObject().SetActive(!guest.HaveKey);
  const bool isOwner = housing->CurrentFlat && housing->CurrentFlat->IsOwner;
  _issueButton->SetInteractable(isOwner);
  _issueButton->SetOpacity(isOwner ? 1 : 0.45f);
}

void GuestElement::Release() {
  OnIssueKey.Clear();
  OnKickGuest.Clear();
  ScrollElementView::Release();
}

void GuestsView::Initialize() {
  _guests->Initialize();
  // This subscription lasts while the page is hidden too, so the list is rebuilt on each change
  // whichever tab is open.
  _intercom->OnInfoChanged.Subscribe(this, &GuestsView::UpdateGuests);
}

void GuestsView::Show() {
  UpdateGuests();
  Popup::Show();
}

// Throws away all rows and builds them again from the intercom's guests, so no row can be left for
// someone who has gone. Pointers to rows must not be kept across this call.
void GuestsView::UpdateGuests() {
  _guests->ClearAll();
  for (const auto& guest : _intercom->Guests) {
    auto* row = _guests->AddElement<GuestElement>(guest);
    row->OnIssueKey.Subscribe(this, &GuestsView::IssueKeyConfirmation);
    row->OnKickGuest.Subscribe(this, &GuestsView::KickGuestConfirmation);
  }
  _countGuestsText->SetText(std::to_string(_guests->CountElements()));
  _empty->SetActive(_guests->CountElements() == 0);
}

// The guest is remembered in _guestToIssueKey rather than through his row, because the list may be
// rebuilt while the dialog is open.
void GuestsView::IssueKeyConfirmation(std::shared_ptr<Guest> guest) {
  _guestToIssueKey = guest;
  _confirmActionView->Show(
      ConfirmActionType::IssueKey, [this] { IssueKey(); },
      TextConvector::ClanAndNickname(guest->ClanTag, guest->Nickname));
}

void GuestsView::IssueKey() {
  // Taking the guest out of the field makes the confirmation good for one use: a second call finds
  // null and returns.
  const std::shared_ptr<Guest> guest = std::exchange(_guestToIssueKey, nullptr);
  if (!guest) return;
  _intercom->IssueKey(*guest);
  // The row is filled again after the intercom has handled the guest, so that its badge and button
  // follow HaveKey. There may be no row any more if the list was rebuilt in the meantime.
  if (auto* row = _guests->GetElement<GuestElement>(*guest)) row->SetInfo(guest);
}

void GuestsView::KickGuestConfirmation(std::shared_ptr<Guest> guest) {
  _guestToKick = guest;
  _confirmActionView->Show(
      ConfirmActionType::KickOut, [this] { KickGuest(); },
      TextConvector::ClanAndNickname(guest->ClanTag, guest->Nickname));
}

// The local pointer keeps the guest alive through both removals, from the list and from the
// intercom. The count is read from the list, so it is written after the row has gone.
void GuestsView::KickGuest() {
  const std::shared_ptr<Guest> guest = std::exchange(_guestToKick, nullptr);
  if (!guest) return;
  _guests->RemoveElement(*guest);
  _intercom->KickGuest(*guest);
  _countGuestsText->SetText(std::to_string(_guests->CountElements()));
  _empty->SetActive(_guests->CountElements() == 0);
}

// ---- Keys ----

void KeyElement::OnWake() {
  _takeAwayButton->OnClick.Subscribe(this, [this] {
    if (auto key = std::static_pointer_cast<Key>(CurrentModel)) OnTakeAway(key);
  });
}

void KeyElement::SetInfo(std::shared_ptr<ScrollList::Model> model) {
  ScrollElementView::SetInfo(model);
  const Key& key = *GetModel<Key>();
  _nicknameText->SetText(TextConvector::ClanAndNickname(key.ClanTag, key.Nickname));
  _isOnlineObject->SetActive(key.IsOnline);
  _isNotOnlineObject->SetActive(!key.IsOnline);
}

void KeyElement::Release() {
  OnTakeAway.Clear();
  ScrollElementView::Release();
}

void CreatingKeysView::Initialize() {
  _createButton->OnClick.Subscribe(this, [this] {
    // The count needs no check here, because SetPrice leaves the button inactive unless the count
    // is above zero.
    _intercom->BuyKeys(_inputCount->Value());
    Back();
  });
  _cancelButton->OnClick.Subscribe(this, [this] { Back(); });
  _inputCount->OnValueChangedEvent.Subscribe(this, &CreatingKeysView::SetPrice);
  SetPrice();
}

void CreatingKeysView::Show() {
  // A count of zero or less, left from an earlier opening, becomes 1, so the dialog opens with
  // something to buy. SetPrice then runs in any case, since KeyPrice may have changed while the
  // count did not.
  if (_inputCount->Value() < 1) _inputCount->SetValue(1);
  SetPrice();
  Popup::Show();
}

// Keeps the price and the Create button in step with the count. For example, 100000 keys at 50000
// each come to 5000000000, well past the 2147483647 that an int can hold.
void CreatingKeysView::SetPrice() {
  // A typed count may be large: the product is worked out in 64 bits.
  const int64_t price = static_cast<int64_t>(_intercom->KeyPrice) * _inputCount->Value();
  _priceText->SetText(std::to_string(price));
  _createButton->SetInteractable(_inputCount->Value() > 0);
}

void KeysView::Initialize() {
  _keys->Initialize();
  // The dialog for making keys is not a tab page, so this page initialises it. The shared
  // confirmation is initialised by HouseView.
  _creatingKeysView->Initialize();
  _buyKeyButton->OnClick.Subscribe(this, [this] { _creatingKeysView->Show(*_intercomView); });
  _intercom->OnInfoChanged.Subscribe(this, &KeysView::UpdateKeys);
}

void KeysView::Show() {
  UpdateKeys();
  Popup::Show();
}

void KeysView::UpdateKeys() {
  _keys->ClearAll();
  for (const auto& key : _intercom->Keys) {
    auto* row = _keys->AddElement<KeyElement>(key);
    row->OnTakeAway.Subscribe(this, &KeysView::TakeAwayKeyConfirmation);
  }
  ShowCount();
}

// The keys still to give out, of those made.
void KeysView::ShowCount() {
  // Each row is a key already given out, so with 5 keys made and 2 rows the label reads "3/5". The
  // list must be up to date before this is called.
  _countKeysText->SetText(Format("{0}/{1}", _intercom->KeysCount - _keys->CountElements(), _intercom->KeysCount));
  _empty->SetActive(_keys->CountElements() == 0);
}

void KeysView::TakeAwayKeyConfirmation(std::shared_ptr<Key> key) {
  _keyToRemove = key;
  _confirmActionView->Show(
      ConfirmActionType::TakeAwayKey, [this] { TakeAwayKey(); },
      TextConvector::ClanAndNickname(key->ClanTag, key->Nickname));
}

// Works like the kick of a guest: the pending key is taken out of its field, then removed from the
// list and the intercom. ShowCount comes last because it counts the rows; with 5 keys made, going
// from 3 rows to 2 changes "2/5" to "3/5".
void KeysView::TakeAwayKey() {
  const std::shared_ptr<Key> key = std::exchange(_keyToRemove, nullptr);
  if (!key) return;
  _keys->RemoveElement(*key);
  _intercom->RemoveKey(*key);
  ShowCount();
}

// ---- The flat ----

void SellToDeveloperView::Initialize() {
  _sellButton->OnClick.Subscribe(this, [this] {
    _intercom->SellFlatToDeveloper();
    Back();
  });
  _cancelButton->OnClick.Subscribe(this, [this] { Back(); });
}

void SellToDeveloperView::Show() {
  _priceText->SetText(std::to_string(_intercom->InstantSellPrice));
  Popup::Show();
}

void SellToUserView::Initialize() {
  _priceInput->OnEndEdit.Subscribe(this, &SellToUserView::EndEdit);
  _sellButton->OnClick.Subscribe(this, &SellToUserView::Sell);
  _cancelButton->OnClick.Subscribe(this, [this] { Back(); });
}

void SellToUserView::Show() {
  // The developer's price is offered as the starting value. It is also the lowest price that
  // EndEdit accepts.
  _priceInput->SetTextSilently(std::to_string(_intercom->InstantSellPrice));
  Popup::Show();
}

// Puts the developer's price back when the text is empty, has a minus, is not a number or lies
// below that price. If the developer pays 1000, then "500" and "12a" both turn into 1000, while
// "1500" stays. The text is set silently so that this correction does not raise the field's events
// again.
void SellToUserView::EndEdit(const std::string& text) {
  const std::optional<int64_t> price = ReadNumber(text);
  if (text.empty() || text.find('-') != std::string::npos || !price || *price < _intercom->InstantSellPrice) {
    _priceInput->SetTextSilently(std::to_string(_intercom->InstantSellPrice));
  }
}

void SellToUserView::Sell() {
  const std::string text = _priceInput->GetText();
  // An empty or negative text sends nothing and leaves the dialog open for another try.
  if (text.empty() || text.find('-') != std::string::npos) return;
  const std::optional<int64_t> price = ReadNumber(text);
  // What is not a number, or more than a price can be, is asked at the developer's price.
  const int64_t asked = price && *price <= std::numeric_limits<int32_t>::max() ? *price : _intercom->InstantSellPrice;
  _intercom->SellFlatToUser(static_cast<int>(asked));
  Back();
}

void HouseView::Initialize() {
  // The confirmation is shared with the guests and keys pages, but its handlers are attached only
  // here. Initialising it in those pages as well would subscribe its buttons more than once.
  _confirmActionView->Initialize();
  _sellToDeveloperView->Initialize();
  _sellToUserView->Initialize();
  _intercom->OnInfoChanged.Subscribe(this, &HouseView::SetInfo);
  _withdrawFromSaleButton->OnClick.Subscribe(this, [this] {
    _confirmActionView->Show(ConfirmActionType::WithdrawFromSale, [this] {
      _intercom->WithdrawFromSale();
      // Redraws at once, so that the buttons follow the flat's sale state without waiting for
      // OnInfoChanged.
      SetInfo();
    });
  });
  _sellDeveloperButton->OnClick.Subscribe(this, [this] { _sellToDeveloperView->Show(*_intercomView); });
  _sellUserButton->OnClick.Subscribe(this, [this] { _sellToUserView->Show(*_intercomView); });
  _findBankButton->OnClick.Subscribe(this, &HouseView::FindBank);
}

void HouseView::Show() {
  SetInfo();
  Popup::Show();
}

void HouseView::SetInfo() {
  // The name of the complex is a translated term chosen by number: a ComplexType of 2 looks up
  // "Housing/Complex/2".
  _complexName->SetText(Term(Format("Housing/Complex/{0}", static_cast<int>(_housing->ComplexType))));
  _buildingText->SetText(std::to_string(_housing->Building + 1));
  // Information that comes after the player has left his flat has no flat to show.
  const Flat* flat = _housing->CurrentFlat.get();
  // Buildings and flats are numbered from zero inside and from one on screen, so the flat with Id
  // 0 reads "1". The floor is shown as it is stored.
  _flatText->SetText(flat ? std::to_string(flat->Id + 1) : "-");
  _floorText->SetText(flat ? std::to_string(flat->Floor) : "-");
  _debtText->SetText(
      Format("{0}/{1}", TextConvector::GoldText(std::to_string(_intercom->Debt)), _intercom->DebtsLimit));
  // While the flat is on sale, Withdraw replaces both ways of selling, and a dimmed copy stands
  // where the button for the developer was. Without a flat this counts as not selling.
  const bool selling = flat && flat->IsSelling;
  _withdrawFromSaleButton->GetObject().SetActive(selling);
  _disabledSellDeveloper->SetActive(selling);
  _sellDeveloperButton->GetObject().SetActive(!selling);
  _sellUserButton->GetObject().SetActive(!selling);
}

void HouseView::FindBank() {
  Map& map = *_player->playerUI->map;
  map.MiniMapFull();
  map.SelectIcon(IconType::Bank);
  _intercomView->Hide();
}

// ---- The intercom ----

IntercomView& IntercomView::Build(Player& player) { return IntercomLayout::Build(player); }

// Creates the whole intercom, hidden, and fills in the references that the Initialize methods rely
// on. The player must already have his PlayerUI and a Housing with its intercom, because they are
// dereferenced without a check. The order matters: the view comes before the confirmation that
// returns to it, and the confirmation before the pages that share it.
IntercomView& IntercomLayout::Build(Player& player) {
  PlayerUI& playerUI = *player.playerUI;
  Housing& housing = *player.Find<Housing>();
  Intercom& intercom = *housing.intercom;
  const ui::Node windows = playerUI.hud.windows;

  const auto window = ui::Window(windows, "Intercom", Term("Housing/Intercom"), 860);
  auto& view = window.root.Hidden().Add<IntercomView>();
  view._player = player;
  view._housing = housing;
  view._intercom = intercom;
  view._closeButton = window.close;

  const auto bar = ui::TabBar(window, "Tabs");
  const auto pages = ui::Stack(window, "Pages").MinHeight(IntercomLayout::kListHeight + 110);
  auto& group = bar.Add<MobileTabGroup>();
  // A dialog hides the intercom while it is open; the tab that opened it is shown again when it goes back.
  group._continueFromLastButton = true;
  view._tabGroup = group;
  ConfirmActionView& confirm = IntercomLayout::Confirmation(windows, view);

  // Joins a tab button to its page: selecting the tab shows the page and leaving it hides the
  // page, through the page's own Show and Hide. The lambdas hold the page by reference, so it has
  // to live as long as the tab. The button is returned because the keys and flat tabs are shown to
  // the owner alone.
  const auto addTab = [&](std::string name, const char* term, ui::Sprite icon, Popup& page) -> Ref<ui::Button> {
    const auto button = ui::Tab(bar, name, Term(term), std::move(icon));
    MobileTabButton& tab = group.AddTab(button.GetObject(), page.GetObject());
    tab._onSelected.Subscribe(&page, [&page] { page.Show(); });
    tab._onDeselected.Subscribe(&page, [&page] { page.Hide(); });
    group.AddPopup(page);
    return button;
  };

  // Calls.
  {
    const auto page = ui::Column(pages, "CallsPage").Gap(10);
    auto& calls = page.Add<CallsView>();
    calls._housing = housing;
    calls._intercom = intercom;
    const auto sound = ui::Row(page, "Sound").Gap(12);
    ui::Text(sound, "Caption", Term("Housing/Sound")).Grow();
    calls._soundSwitch = BuildSwitch(sound, "SoundSwitch");
    const ui::Scrolled scroll = IntercomLayout::ListArea(page);
    calls._calls = IntercomLayout::List(IntercomLayout::CallRow(scroll), scroll);
    calls._empty = ui::EmptyState(scroll, "notifications_none", Term("Housing/NoCalls"));
    view._callsView = calls;
    addTab("Calls", "Housing/Calls", "notifications", calls);
  }
  // Guests.
  {
    const auto page = ui::Column(pages, "GuestsPage").Gap(10);
    auto& guests = page.Add<GuestsView>();
    guests._intercom = intercom;
    guests._confirmActionView = confirm;
    const auto count = ui::Row(page, "Count").Gap(8);
    ui::Text(count, "Caption", Term("Housing/GuestsCount")).Muted();
    guests._countGuestsText = ui::Text(count, "Value").Bold();
    const ui::Scrolled scroll = IntercomLayout::ListArea(page);
    guests._guests = IntercomLayout::List(IntercomLayout::GuestRow(scroll, housing), scroll);
    guests._empty = ui::EmptyState(scroll, "group", Term("Housing/NoGuests"));
    view._guestsView = guests;
    addTab("Guests", "Housing/Guests", "group", guests);
  }
  // Keys.
  {
    const auto page = ui::Column(pages, "KeysPage").Gap(10);
    auto& keys = page.Add<KeysView>();
    keys._intercom = intercom;
    keys._intercomView = view;
    keys._confirmActionView = confirm;
    const auto count = ui::Row(page, "Count").Gap(8);
    ui::Text(count, "Caption", Term("Housing/FreeKeys")).Muted();
    keys._countKeysText = ui::Text(count, "Value").Bold();
    ui::Spacer(count);
    keys._buyKeyButton = ui::PrimaryButton(count, "MakeKeys", Term("Housing/MakeKeys"), "add");
    const ui::Scrolled scroll = IntercomLayout::ListArea(page);
    keys._keys = IntercomLayout::List(IntercomLayout::KeyRow(scroll), scroll);
    keys._empty = ui::EmptyState(scroll, "vpn_key", Term("Housing/NoKeys"));

    // The dialog is a window of its own under `windows`, outside the keys page, so it does not
    // vanish along with the intercom behind it.
    const auto making = ui::Window(windows, "MakeKeys", Term("Housing/MakeKeys"), 480);
    auto& creating = making.root.Hidden().Add<CreatingKeysView>();
    creating._intercom = intercom;
    making.close.Hidden();
    const auto countRow = ui::Row(making, "CountRow").Gap(12);
    ui::Text(countRow, "Caption", Term("Housing/KeysToMake")).Grow();
    creating._inputCount = BuildInputCount(countRow, "Count");
    const auto priceRow = ui::Row(making, "PriceRow").Gap(12);
    ui::Text(priceRow, "Caption", Term("Housing/Price")).Grow();
    creating._priceText = ui::Price(priceRow, "Price", Currency::Money);
    creating._cancelButton = ui::SecondaryButton(making.footer, "Cancel", Term("Common/Cancel"));
    ui::Spacer(making.footer);
    creating._createButton = ui::PrimaryButton(making.footer, "Create", Term("Housing/Create"), "vpn_key");
    keys._creatingKeysView = creating;
    view._keysView = keys;
    view._keysButton = addTab("Keys", "Housing/Keys", "vpn_key", keys);
  }
  // The flat.
  {
    const auto page = ui::Column(pages, "HousePage").Gap(12);
    auto& house = page.Add<HouseView>();
    house._player = player;
    house._housing = housing;
    house._intercom = intercom;
    house._intercomView = view;
    house._confirmActionView = confirm;
    house._complexName = ui::Heading(page, "Complex");
    const auto facts = ui::Column(page, "Facts").Gap(8);
    house._buildingText = ui::Stat(facts, "BuildingNumber", Term("Housing/Building"));
    house._floorText = ui::Stat(facts, "Floor", Term("Housing/Floor"));
    house._flatText = ui::Stat(facts, "FlatNumber", Term("Housing/FlatNo"));
    house._debtText = ui::Stat(facts, "Debt", Term("Housing/Debt"));
    house._findBankButton = ui::LinkButton(page, "FindBank", Term("Housing/FindBank"), "account_balance");
    const auto actions = ui::Row(page, "Sale").Gap(12);
    house._sellDeveloperButton =
        ui::SecondaryButton(actions, "SellDeveloper", Term("Housing/SellDeveloper"), "real_estate_agent");
    // A look-alike of the button above that can never be pressed. HouseView::SetInfo shows exactly
    // one of the two.
    house._disabledSellDeveloper =
        ui::SecondaryButton(actions, "SellDeveloperDisabled", Term("Housing/SellDeveloper"), "real_estate_agent")
            .Opacity(0.45f);
    house._disabledSellDeveloper->SetInteractable(false);
    house._sellUserButton = ui::PrimaryButton(actions, "SellPlayers", Term("Housing/SellPlayers"), "sell");
    house._withdrawFromSaleButton = ui::PrimaryButton(actions, "Withdraw", Term("Housing/Withdraw"), "block");

    const auto developer =
        ui::Confirmation(windows, "SellDeveloper", Term("Housing/SellDeveloperTitle"),
                         Term("Housing/SellDeveloperMessage"), Term("Common/Sell"), "real_estate_agent");
    auto& toDeveloper = developer.root.Hidden().Add<SellToDeveloperView>();
    toDeveloper._intercom = intercom;
    toDeveloper._priceText = ui::Price(developer, "Price", Currency::Money);
    toDeveloper._sellButton = developer.confirm;
    toDeveloper._cancelButton = developer.cancel;
    house._sellToDeveloperView = toDeveloper;

    const auto players = ui::Confirmation(windows, "SellPlayers", Term("Housing/SellPlayersTitle"),
                                          Term("Housing/SellPlayersMessage"), Term("Common/Sell"), "sell");
    auto& toUser = players.root.Hidden().Add<SellToUserView>();
    toUser._intercom = intercom;
    toUser._priceInput = ui::NumberField(players, "Price", Term("Housing/Price"), 10).Width(280);
    toUser._sellButton = players.confirm;
    toUser._cancelButton = players.cancel;
    house._sellToUserView = toUser;
    view._houseView = house;
    view._houseButton = addTab("House", "Housing/Flat", "home", house);
    // The warning sits on the tab button itself, so it disappears with that button for a player
    // who does not own the flat.
    view._billNotification = ui::Icon(*view._houseButton, "error", 20)
                                 .Tint(ui::Theme::kNegative)
                                 .Named("Bill")
                                 .At(ui::Anchor::kTopRight, {-4, -4});
  }
  return view;
}

void IntercomView::Initialize() {
  _tabGroup->Initialize();
  _closeButton->OnClick.Subscribe(this, [this] { Hide(); });
  // Ownership may change while the intercom is open, so the owner's tabs are checked again with
  // each new information.
  _intercom->OnInfoChanged.Subscribe(this, &IntercomView::CheckOwner);
  // One who is put out of the flat, or leaves it, has no intercom at hand.
  _player->_interiorChanger->OnInteriorChanged.Subscribe(this, [this] {
    if (_player->_interiorChanger->IsInInterior()) return;
    // The dialogs are separate windows, and hiding the intercom alone would leave them on screen.
    // Hiding the confirmation also drops its pending action, so nothing can be confirmed for a
    // flat the player has left.
    for (Popup* screen : std::initializer_list<Popup*>{
             this, _houseView->_confirmActionView.Get(), _houseView->_sellToDeveloperView.Get(),
             _houseView->_sellToUserView.Get(), _keysView->_creatingKeysView.Get()}) {
      if (screen) screen->Hide();
    }
  });
}

void IntercomView::Dispose() { _tabGroup->Dispose(); }

// Asks for fresh information and opens with what is already known; the pages redraw themselves
// when OnInfoChanged follows. The owner's tabs are settled before the current page is shown.
void IntercomView::Show() {
  _intercom->GetIntercomInfo();
  CheckOwner();
  _tabGroup->ShowCurrentPopup();
  _billNotification->SetActive(_intercom->Debt > 0);
  Popup::Show();
}

// Guests of the flat keep the calls and guests tabs but lose those for keys and for the flat. With
// no current flat the player is treated as a guest.
void IntercomView::CheckOwner() {
  const bool isOwner = _housing->CurrentFlat && _housing->CurrentFlat->IsOwner;
  _keysButton->GetObject().SetActive(isOwner);
  _houseButton->GetObject().SetActive(isOwner);
}

}  // namespace Velmora::Homes
