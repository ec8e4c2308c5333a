/*
 * Declares the popups of a flat's intercom and the rows of their lists. IntercomView holds the
 * four tab views, and the guest, key and house views each hold a ConfirmActionView, which takes
 * the deed to be done as a function. Rows receive their data as a ScrollList model through SetInfo
 * and report back through events that carry a shared pointer to the call, guest or key. Each popup
 * befriends IntercomLayout, which can therefore reach the private Refs declared here.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/fwd.h"
#include "uikit/lists/scroll_list.h"
#include "uikit/popup.h"

namespace Velmora {

class InputCount;
class MobileTabGroup;
class Player;
class Switch;

}  // namespace Velmora

// The flats, their buildings and their screens.
namespace Velmora::Homes {

// Forward declarations are enough because these types are named only through Ref, shared_ptr and
// references. A member held by value would need the full header.
class Housing;
class Intercom;
class IntercomView;
struct Call;
struct Guest;
struct Key;

enum class ConfirmActionType : int32_t { KickOut, IssueKey, TakeAwayKey, WithdrawFromSale };

// Asks once more before a guest is sent away, a key given or taken back, or the flat taken off sale.
class ConfirmActionView : public Popup {
 public:
  void Initialize() override;
  void Show(ConfirmActionType type, std::function<void()> action, const std::string& nickname);
  // For a question that names nobody. Declaring Show in this class hides the overloads of Popup,
  // so the using line below has to bring them back; the same holds for the other popups here.
  void Show(ConfirmActionType type, std::function<void()> action);
  using Popup::Show;
  void Hide() override;

 private:
  friend struct IntercomLayout;
  Ref<IntercomView> _intercomView;
  Ref<ui::Label> _nicknameText, _actionText, _fullActionText;
  Ref<ui::Button> _kickButton, _issueButton, _takeAwayButton, _withdrawButton, _cancleButton;
  std::vector<std::pair<ConfirmActionType, std::string>> _actions;  // the question's term of each
  // There is room for one pending action. The function owns what it captures, and it is empty
  // until one is assigned; calling an empty std::function throws.
  std::function<void()> _confirmAction;
};

class CallElement : public ScrollElementView {
 public:
  // Public and known at compile time, so code outside the row can measure a call against the same
  // limit.
  static constexpr double CallDuration = 60;  // seconds

  void SetInfo(std::shared_ptr<ScrollList::Model> model) override;
  // Public, unlike OnWake, so the view that keeps rows in _updateTimer can call it on them.
  void SetTimer();
  void Release() override;

  // The payload is a shared owner, so the call outlives its row for as long as a handler holds it.
  Event<std::shared_ptr<Call>> OnOpen;
  Event<std::shared_ptr<Call>> OnTimerEnd;

  Ref<ui::Label> _nicknameText, _timerText;
  Ref<ui::Button> _openButton;

 private:
  void OnWake() override;
};

// The visitors ringing at the door, with the switch of the ring.
class CallsView : public Popup {
 public:
  void Initialize() override;
  void Show() override;
  using Popup::Show;
  void Hide() override;

 private:
  friend struct IntercomLayout;
  void OnFrame() override;
  void AddCall(Call& call);
  // Takes a shared owner where AddCall takes a plain reference, because the row's events must
  // later hand that same ownership on.
  void AddCallRow(const std::shared_ptr<Call>& call);
  // This and RemoveCall take just what CallElement's events carry, so either can serve as a
  // handler.
  void OpenFromCall(std::shared_ptr<Call> call);
  void RemoveCall(std::shared_ptr<Call> call);

  Ref<Housing> _housing;
  Ref<Intercom> _intercom;
  Ref<Switch> _soundSwitch;
  Ref<ScrollList> _calls;
  Ref<ui::Element> _empty;
  std::vector<Ref<CallElement>> _updateTimer;
};

class GuestElement : public ScrollElementView {
 public:
  void SetInfo(std::shared_ptr<ScrollList::Model> model) override;
  void Release() override;

  Event<std::shared_ptr<Guest>> OnIssueKey;
  Event<std::shared_ptr<Guest>> OnKickGuest;

  Ref<Housing> housing;
  Ref<ui::Label> _nicknameText;
  // The first two show opposite states of one fact and have to be switched together, or the row
  // would show both or neither.
  Ref<ui::Element> _isOnlineObject, _isNotOnlineObject, _haveObject;
  Ref<ui::Button> _issueButton, _kickButton;

 private:
  void OnWake() override;
};

// Who may come in.
class GuestsView : public Popup {
 public:
  void Initialize() override;
  void Show() override;
  using Popup::Show;
  void UpdateGuests();

 private:
  friend struct IntercomLayout;
  // Asking and doing are separate steps. IssueKey takes no argument, so the chosen guest has to
  // wait in _guestToIssueKey between the two; kicking works the same way through _guestToKick.
  void IssueKeyConfirmation(std::shared_ptr<Guest> guest);
  void IssueKey();
  void KickGuestConfirmation(std::shared_ptr<Guest> guest);
  void KickGuest();

  Ref<Intercom> _intercom;
  Ref<ConfirmActionView> _confirmActionView;
  Ref<ui::Label> _countGuestsText;
  Ref<ScrollList> _guests;
  Ref<ui::Element> _empty;
  // Null until a guest is chosen. Owning the guest keeps it valid even if the list is refilled
  // while the question is open, and two fields keep one choice from overwriting the other.
  std::shared_ptr<Guest> _guestToKick, _guestToIssueKey;
};

class KeyElement : public ScrollElementView {
 public:
  void SetInfo(std::shared_ptr<ScrollList::Model> model) override;
  void Release() override;

  Event<std::shared_ptr<Key>> OnTakeAway;

  Ref<ui::Label> _nicknameText;
  Ref<ui::Element> _isOnlineObject, _isNotOnlineObject;
  Ref<ui::Button> _takeAwayButton;

 private:
  void OnWake() override;
};

// How many keys to make, at what price.
class CreatingKeysView : public Popup {
 public:
  void Initialize() override;
  void Show() override;
  using Popup::Show;

 private:
  friend struct IntercomLayout;
  void SetPrice();

  Ref<Intercom> _intercom;
  Ref<InputCount> _inputCount;
  Ref<ui::Label> _priceText;
  Ref<ui::Button> _createButton, _cancelButton;
};

// Who holds the flat's keys, and the way to make more.
class KeysView : public Popup {
 public:
  void Initialize() override;
  void Show() override;
  using Popup::Show;
  void UpdateKeys();

 private:
  friend struct IntercomLayout;
  // IntercomView may reach into this view and HouseView, but not into the calls and guests views.
  friend class IntercomView;
  void ShowCount();
  void TakeAwayKeyConfirmation(std::shared_ptr<Key> key);
  void TakeAwayKey();

  Ref<Intercom> _intercom;
  Ref<IntercomView> _intercomView;
  Ref<CreatingKeysView> _creatingKeysView;
  Ref<ConfirmActionView> _confirmActionView;
  Ref<ScrollList> _keys;
  Ref<ui::Element> _empty;
  Ref<ui::Label> _countKeysText;
  Ref<ui::Button> _buyKeyButton;
  // Carries the key from TakeAwayKeyConfirmation to TakeAwayKey, which has no parameter of its
  // own.
  std::shared_ptr<Key> _keyToRemove;
};

// What the developer pays at once.
class SellToDeveloperView : public Popup {
 public:
  void Initialize() override;
  void Show() override;
  using Popup::Show;

 private:
  friend struct IntercomLayout;
  Ref<Intercom> _intercom;
  Ref<ui::Label> _priceText;
  Ref<ui::Button> _sellButton, _cancelButton;
};

// The price asked of other players, no less than the developer's.
class SellToUserView : public Popup {
 public:
  void Initialize() override;
  void Show() override;
  using Popup::Show;

 private:
  friend struct IntercomLayout;
  // The price arrives as text and must become a number before it is compared: as strings, "900"
  // sorts after "1000".
  void EndEdit(const std::string& text);
  void Sell();

  Ref<Intercom> _intercom;
  Ref<ui::InputField> _priceInput;
  Ref<ui::Button> _sellButton, _cancelButton;
};

// The flat itself: where it is, what it owes, and its sale.
class HouseView : public Popup {
 public:
  void Initialize() override;
  void Show() override;
  using Popup::Show;
  void SetInfo();

 private:
  friend struct IntercomLayout;
  friend class IntercomView;
  void FindBank();

  Ref<Player> _player;
  Ref<Housing> _housing;
  Ref<Intercom> _intercom;
  Ref<IntercomView> _intercomView;
  Ref<ConfirmActionView> _confirmActionView;
  Ref<SellToDeveloperView> _sellToDeveloperView;
  Ref<SellToUserView> _sellToUserView;
  Ref<ui::Label> _complexName, _buildingText, _floorText, _flatText, _debtText;
  Ref<ui::Element> _disabledSellDeveloper;
  Ref<ui::Button> _sellDeveloperButton, _sellUserButton, _withdrawFromSaleButton, _findBankButton;
};

// The intercom of the flat that the player is in: calls, guests, keys and the flat, the last two for its owner.
class IntercomView : public Popup {
 public:
  static IntercomView& Build(Player& player);

  void Initialize() override;
  void Dispose() override;
  void Show() override;
  using Popup::Show;
  void CheckOwner();

 private:
  friend struct IntercomLayout;
  Ref<Player> _player;
  Ref<Housing> _housing;
  Ref<Intercom> _intercom;
  Ref<MobileTabGroup> _tabGroup;
  Ref<CallsView> _callsView;
  Ref<GuestsView> _guestsView;
  Ref<KeysView> _keysView;
  Ref<HouseView> _houseView;
  // The only tab buttons held by name, for the two tabs that are kept for the owner.
  Ref<ui::Button> _keysButton, _houseButton;
  Ref<ui::Element> _billNotification;
  Ref<ui::Button> _closeButton;
};

}  // namespace Velmora::Homes
