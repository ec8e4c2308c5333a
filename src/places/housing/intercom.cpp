/*
 * Sends the requests of the flat the player is in and keeps what the server tells of its guests,
 * keys and callers. Requests take the complex, building and flat from Housing, so they go out only
 * while it has a CurrentFlat. Several of them change the local lists at once, and the next
 * SetIntercomInfo replaces guests and keys with the server's state.
 */
#include "places/housing/intercom.h"

#include "engine/core/time.h"
#include "engine/services/prefs.h"
#include "places/housing/housing.h"
#include "player/player.h"
#include "protocol/wire/packet_read_request.h"

namespace Velmora::Homes {
namespace {

// A person's entry: the user id, two strings of at least their length prefix, and the online flag.
constexpr int kPersonEntryBytes = 4 + 2 + 2 + 1;

// Serves Guest and Key, which share these four fields; the order of the reads is the order on the
// wire.
template <class Person>
std::shared_ptr<Person> ReadPerson(PacketReadRequest& packet) {
  auto person = std::make_shared<Person>();
  person->UserId = packet.getInt();
  person->ClanTag = packet.getString();
  person->Nickname = packet.getString();
  person->IsOnline = packet.getBool();
  return person;
}

}  // namespace

void Intercom::SetSoundEnabled(bool enabled) {
  if (enabled == _soundEnabled) return;
  _soundEnabled = enabled;
  Prefs::SetInt(kSoundPreference, enabled ? 1 : 0);
}

// InFlat is what makes CurrentFlat usable in both Send methods, which do not check it.
bool Intercom::CanSend() const { return _player && _player->isLoadPlayerProcess && _housing->InFlat(); }

void Intercom::Send(HousingRequest request) {
  _housing->Send(Housing::Request(request, _housing->ComplexType, _housing->Building, _housing->CurrentFlat->Id));
}

void Intercom::Send(HousingRequest request, int value) {
  _housing->Send(
      Housing::Request(request, _housing->ComplexType, _housing->Building, _housing->CurrentFlat->Id).addInt(value));
}

void Intercom::GetIntercomInfo() {
  if (CanSend()) Send(HousingRequest::GetIntercomInfo);
}

void Intercom::AllowEntry(const Call& call) {
  if (!CanSend()) return;
  Send(HousingRequest::AllowEntry, call.UserId);
  // Comes after the send, since dropping the list's share may destroy the call.
  RemoveCall(call);
}

void Intercom::KickGuest(const Guest& guest) {
  if (!CanSend()) return;
  Send(HousingRequest::KickGuest, guest.UserId);
  std::erase_if(Guests, [&](const auto& held) { return held.get() == &guest; });
}

void Intercom::BuyKeys(int count) {
  if (CanSend()) Send(HousingRequest::BuyKeys, count);
}

void Intercom::IssueKey(Guest& guest) {
  if (!CanSend()) return;
  Send(HousingRequest::IssueKey, guest.UserId);
  // The key itself comes with the next information.
  guest.HaveKey = true;
}

void Intercom::RemoveKey(const Key& key) {
  if (!CanSend()) return;
  Send(HousingRequest::RemoveKey, key.UserId);
  std::erase_if(Keys, [&](const auto& held) { return held.get() == &key; });
}

void Intercom::SellFlatToDeveloper() {
  if (CanSend()) Send(HousingRequest::SellFlatToDeveloper);
}

void Intercom::SellFlatToUser(int price) {
  if (!CanSend()) return;
  Send(HousingRequest::SellFlatToUser, price);
  // Marked without waiting for the server: a price of 500 puts the flat on sale, 0 takes it off.
  _housing->CurrentFlat->IsSelling = price > 0;
}

void Intercom::RemoveCall(const Call& call) {
  std::erase_if(Calls, [&](const auto& held) { return held.get() == &call; });
}

void Intercom::SetIntercomInfo(PacketReadRequest& packet) {
  // Emptied for a guest's message too, which brings no keys, so an earlier flat's keys do not
  // stay.
  Keys.clear();
  IsOwner = packet.getBool();
  if (IsOwner) {
    InstantSellPrice = packet.getInt();
    KeysCount = packet.getInt();
    KeyPrice = packet.getInt();
    Debt = packet.getInt();
    DebtsLimit = packet.getInt();
    for (int count = packet.getCount(kPersonEntryBytes); count > 0; --count) Keys.push_back(ReadPerson<Key>(packet));
  }
  Guests.clear();
  for (int count = packet.getCount(kPersonEntryBytes); count > 0; --count) {
    Guests.push_back(ReadPerson<Guest>(packet));
  }
  // The message does not say which guests have keys, so this is matched by user id. It needs Keys
  // read first, and it replaces the mark that IssueKey set.
  for (const auto& guest : Guests) {
    guest->HaveKey = std::ranges::any_of(Keys, [&](const auto& key) { return key->UserId == guest->UserId; });
  }
  OnInfoChanged();
}

void Intercom::AddCall(PacketReadRequest& packet) {
  auto call = std::make_shared<Call>();
  call->ComplexType = ComplexType{packet.getInt()};
  call->Building = packet.getInt();
  call->Flat = packet.getInt();
  call->UserId = packet.getInt();
  call->ClanTag = packet.getString();
  call->Nickname = packet.getString();
  call->Time = Time::Now();
  // A caller who rings the same flat again while his call is held adds nothing, and the first call
  // keeps its Time.
  const bool held = std::ranges::any_of(Calls, [&](const auto& other) {
    return other->ComplexType == call->ComplexType && other->Building == call->Building && other->Flat == call->Flat &&
           other->UserId == call->UserId;
  });
  if (held) return;
  Calls.push_back(call);
  OnCallAdded(*call);
}

bool Intercom::IsForCurrentFlat(const Call& call) const {
  return _housing->InFlat() && _housing->IsCurrentBuilding(call.ComplexType, call.Building) &&
         call.Flat == _housing->CurrentFlat->Id;
}

}  // namespace Velmora::Homes
