#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "protocol/wire/housing_codes.h"
#include "uikit/lists/scroll_list.h"

namespace Velmora {

class PacketReadRequest;
class Player;

}  // namespace Velmora

// The flats, their buildings and their screens.
namespace Velmora::Homes {

class Housing;

// A visitor ringing at a flat's door. Time is the game clock when the call came.
struct Call : ScrollList::Model {
  int UserId = 0;  // the caller's account
  std::string ClanTag, Nickname;
  double Time = 0;
  Velmora::ComplexType ComplexType{};
  int Building = 0;
  int Flat = 0;
};

// A player who may come into the flat.
struct Guest : ScrollList::Model {
  int UserId = 0;
  std::string ClanTag, Nickname;
  bool IsOnline = false;
  bool HaveKey = false;  // some key is his
};

// A player who holds a key of the flat.
struct Key : ScrollList::Model {
  int UserId = 0;
  std::string ClanTag, Nickname;
  bool IsOnline = false;
};

// What the server said of the intercom of the flat that the player is in: the calls at its door, its guests and keys,
// and for its owner the prices and the debt. Every request names the current flat and waits for the end of loading.
class Intercom : public Component {
 public:
  static constexpr const char* kSoundPreference = "IntercomSound";  // 1 rings on calls, 0 is silent

  Intercom(Ref<Player> player, Housing& housing) : _player(player), _housing(housing) {}

  bool SoundEnabled() const { return _soundEnabled; }
  // Stores the preference when it changes.
  void SetSoundEnabled(bool enabled);

  std::vector<std::shared_ptr<Call>> Calls;
  std::vector<std::shared_ptr<Guest>> Guests;
  std::vector<std::shared_ptr<Key>> Keys;
  bool IsOwner = false;
  // These five change only with an owner's information.
  int InstantSellPrice = 0;  // what the developer pays at once; also the lowest price for players
  int KeysCount = 0;         // keys made
  int KeyPrice = 0;          // of one more
  int Debt = 0;
  int DebtsLimit = 0;

  Event<> OnInfoChanged;
  Event<Call&> OnCallAdded;

  // Only while the player is in a flat.
  void GetIntercomInfo();
  void AllowEntry(const Call& call);
  void KickGuest(const Guest& guest);
  void BuyKeys(int count);
  void IssueKey(Guest& guest);
  void RemoveKey(const Key& key);
  void SellFlatToDeveloper();
  void SellFlatToUser(int price);
  void WithdrawFromSale() { SellFlatToUser(kWithdrawFromSale); }
  void RemoveCall(const Call& call);

  // The housing message's parts, each with the reader after its first byte.
  void SetIntercomInfo(PacketReadRequest& packet);
  void AddCall(PacketReadRequest& packet);

  // The call names the flat that the player is in.
  bool IsForCurrentFlat(const Call& call) const;

 private:
  bool CanSend() const;
  void Send(HousingRequest request, int value);
  void Send(HousingRequest request);

  Ref<Player> _player;
  Ref<Housing> _housing;
  bool _soundEnabled = false;  // until the preference is read
};

}  // namespace Velmora::Homes
