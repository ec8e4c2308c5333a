/*
 * Keeps the client's picture of the current building's flats and turns the player's actions into
 * request packets. Answers come back through the methods that take a PacketReadRequest, which
 * update that state and can raise an event for the screens. Entering has two paths:
 * RequestEnterFlat sets CurrentFlat and EnterFlat finishes the move when the server answers, while
 * a login into a flat goes through EnterFlatOnLoad and the next building information. ComplexType
 * and Building name the building in these requests and decide whether an incoming key or leave
 * touches Flats, so they have to be set first.
 */
#include "places/housing/housing.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "places/housing/complex.h"
#include "places/housing/intercom.h"
#include "places/interiors/interior_changer.h"
#include "player/player.h"
#include "protocol/network.h"
#include "protocol/start_parts.h"
#include "protocol/wire/packet_read_request.h"

namespace Velmora::Homes {
namespace {

// One flat entry of the building's information: its id, the sale flag, the price when for sale, the owner flag, and
// with an owner two flags and two strings of at least their length prefix.
constexpr int kFlatEntryBytes = 4 + 1 + 1;
// A floor's number and the count of its flats, so a floor without flats still takes 8 bytes.
constexpr int kFloorEntryBytes = 4 + 4;
constexpr int kBillEntryBytes = 4 * 4;

}  // namespace

// Leaves Flats as it is: the old list stands until SetBuildingInfo replaces it.
void Housing::SetCurrentBuilding(Velmora::ComplexType complexType, int building) {
  ComplexType = complexType;
  Building = building;
}

// Also false without a player, so the requests behind it can use _player unchecked.
bool Housing::CanSend() const { return _player && _player->isLoadPlayerProcess; }

PacketWriteRequest Housing::Request(HousingRequest request) {
  PacketWriteRequest packet;
  packet.addByte(static_cast<uint8_t>(request));
  return packet;
}

// The order on the wire is the request byte, complex, building, flat. Intercom appends its own
// value after these.
PacketWriteRequest Housing::Request(HousingRequest request, Velmora::ComplexType complexType, int building, int flat) {
  return Request(request).addInt(static_cast<int>(complexType)).addInt(building).addInt(flat);
}

// Has no check of its own. The callers here ask CanSend first, except GetBuildingInfo, which
// therefore needs a player.
void Housing::Send(const PacketWriteRequest& packet) const { _player->network->Send(ServerAction::Housing, packet); }

Complex* Housing::GetComplex(Velmora::ComplexType complexType) const {
  for (const Ref<Complex>& complex : Complexes) {
    if (complex && complex->_complexType == complexType) return complex.Get();
  }
  return nullptr;
}

// The pointer is borrowed from Flats, so it must not be kept across a SetBuildingInfo.
Flat* Housing::FindFlat(int id) const {
  const auto found = std::ranges::find_if(Flats, [id](const auto& flat) { return flat->Id == id; });
  return found == Flats.end() ? nullptr : found->get();
}

void Housing::GetBuildingInfo() {
  Send(Request(HousingRequest::GetBuildingInfo).addInt(static_cast<int>(ComplexType)).addInt(Building));
}

void Housing::RequestEnterFlat(std::shared_ptr<Flat> flat) {
  if (!CanSend() || !flat) return;
  // Set before the server answers, because EnterFlat's message does not name the flat. InFlat() is
  // therefore already true while the answer is awaited.
  CurrentFlat = std::move(flat);
  Send(Request(HousingRequest::RequestEnterFlat, ComplexType, Building, CurrentFlat->Id));
}

void Housing::BuyFlat(const Flat& flat) {
  if (!CanSend()) return;
  Send(Request(HousingRequest::BuyFlat, ComplexType, Building, flat.Id));
}

// A second call to the same flat gets the held record back with its first Time, so repeating a
// call does not lengthen the wait.
RequestedCall& Housing::CreateRequestedCall(const Flat& flat) {
  const RequestedCall call{ComplexType, Building, flat.Id, Time::Now()};
  const auto held = std::ranges::find_if(RequestedCalls, [&](const RequestedCall& other) {
    return other.ComplexType == call.ComplexType && other.Building == call.Building && other.Flat == call.Flat;
  });
  if (held != RequestedCalls.end()) return *held;
  return RequestedCalls.emplace_back(call);
}

RequestedCall* Housing::CallInFlat(const Flat& flat) {
  if (!CanSend()) return nullptr;
  RequestedCall& call = CreateRequestedCall(flat);
  Send(Request(HousingRequest::CallInFlat, call.ComplexType, call.Building, call.Flat));
  return &call;
}

RequestedCall* Housing::GetRequestedCall(const Flat&) {
  const auto held = std::ranges::find_if(
      RequestedCalls, [&](const RequestedCall& call) { return IsCurrentBuilding(call.ComplexType, call.Building); });
  return held == RequestedCalls.end() ? nullptr : &*held;
}

// Matches by address, not by content: the argument must be the list's own element, and the
// reference is dead afterwards.
void Housing::RemoveRequestedCall(const RequestedCall& call) {
  std::erase_if(RequestedCalls, [&](const RequestedCall& held) { return &held == &call; });
}

void Housing::RemoveAcceptedCall(const AcceptedCall& call) {
  // The mark goes first, because call is the list's own element and the erase below destroys it.
  if (IsCurrentBuilding(call.ComplexType, call.Building)) {
    if (Flat* flat = FindFlat(call.Flat)) flat->HasEntryPermission = false;
  }
  std::erase_if(AcceptedCalls, [&](const AcceptedCall& held) { return &held == &call; });
}

void Housing::PayBill(const Bill& bill) {
  if (!CanSend()) return;
  Send(Request(HousingRequest::PayBill, bill.ComplexType, bill.Building, bill.Flat));
  // The bill leaves the list without waiting for an answer. It is read for the request before this
  // line, since afterwards the reference no longer names the paid bill.
  std::erase_if(Bills, [&](const Bill& held) { return &held == &bill; });
}

void Housing::GetBills() {
  if (CanSend()) Send(Request(HousingRequest::GetBills));
}

void Housing::SetBuildingInfo(PacketReadRequest& packet) {
  // CurrentFlat holds its own share, so the flat the player is in survives this, but as another
  // object than its new entry in the list.
  Flats.clear();
  MinBill = packet.getInt();
  MaxBill = packet.getInt();
  for (int floors = packet.getCount(kFloorEntryBytes); floors > 0; --floors) {
    const int floor = packet.getInt();
    for (int flats = packet.getCount(kFlatEntryBytes); flats > 0; --flats) {
      auto flat = std::make_shared<Flat>();
      flat->Floor = floor;
      flat->Id = packet.getInt();
      flat->IsSelling = packet.getBool();
      // The price is on the wire only for a flat on sale, and the four owner fields only with an
      // owner. Reading them regardless of the flags would shift everything that follows.
      if (flat->IsSelling) flat->Price = packet.getInt();
      flat->HasOwner = packet.getBool();
      if (flat->HasOwner) {
        flat->IsOwner = packet.getBool();
        flat->HasEntryPermission = packet.getBool();
        flat->OwnerClanTag = packet.getString();
        flat->OwnerNickname = packet.getString();
      }
      Flats.push_back(std::move(flat));
    }
  }
  OnInfoUpdated();
}

void Housing::EnterFlat(PacketReadRequest& packet) {
  const int interiorId = packet.getInt();
  // Read only to move past it; the key flag comes next.
  packet.getBool();
  const bool isKeyKeeper = packet.getBool();
  if (!CurrentFlat) return Log::Warning("The server lets the player into a flat that he did not ask for");
  CurrentFlat->IsKeyKeeper = isKeyKeeper;
  PlaceCurrentFlat(interiorId);
  // PlaceCurrentFlat clears CurrentFlat when the scene lacks the building, so it is checked again.
  if (CurrentFlat && intercom) intercom->GetIntercomInfo();
}

// Needs CurrentFlat to be set.
void Housing::PlaceCurrentFlat(int interiorId) {
  Complex* complex = GetComplex(ComplexType);
  if (!complex || !complex->FindBuilding(Building)) {
    Log::Error("Flat {} of building {} of complex {} has no building in the scene", CurrentFlat->Id, Building,
               static_cast<int>(ComplexType));
    CurrentFlat = nullptr;
    return;
  }
  // The flat's place is set before its scene arrives, which puts itself there.
  complex->Enter(Building, CurrentFlat->Id, CurrentFlat->Floor);
  _player->_interiorChanger->Enter(interiorId, true);
}

void Housing::EntryAccepted(PacketReadRequest& packet) {
  // Braces evaluate their values from left to right, so the complex is read before the building.
  // Flat stands at 0 until the next read fills it.
  AcceptedCall call{Velmora::ComplexType{packet.getInt()}, packet.getInt(), 0, Time::Now()};
  call.Flat = packet.getInt();
  AcceptedCalls.push_back(call);
  // A leave for another building is kept in AcceptedCalls, but raises no event.
  if (!IsCurrentBuilding(call.ComplexType, call.Building)) return;
  // A flat that is not listed gets no mark, but the leave is held.
  if (Flat* flat = FindFlat(call.Flat)) flat->HasEntryPermission = true;
  OnAcceptedCallAdded();
}

void Housing::SetGivenKey(PacketReadRequest& packet) {
  const auto complexType = Velmora::ComplexType{packet.getInt()};
  const int building = packet.getInt();
  const int id = packet.getInt();
  Flat* flat = IsCurrentBuilding(complexType, building) ? FindFlat(id) : nullptr;
  if (flat) {
    flat->IsKeyKeeper = true;
    flat->HasEntryPermission = true;
  }
  // The flat that the player stands in is another object than the list's when he came in by the login.
  if (CurrentFlat && IsCurrentBuilding(complexType, building) && CurrentFlat->Id == id) {
    CurrentFlat->IsKeyKeeper = true;
    CurrentFlat->HasEntryPermission = true;
  }
  OnKeyGiven(flat);
}

void Housing::SetRemovedKey(PacketReadRequest& packet) {
  const auto complexType = Velmora::ComplexType{packet.getInt()};
  const int building = packet.getInt();
  const int id = packet.getInt();
  Flat* flat = IsCurrentBuilding(complexType, building) ? FindFlat(id) : nullptr;
  for (Flat* keyed :
       {flat, CurrentFlat && IsCurrentBuilding(complexType, building) && CurrentFlat->Id == id ? CurrentFlat.get()
                                                                                               : nullptr}) {
    // An owner keeps his rights without a key. Both pointers may name the same flat, which is then
    // cleared twice to the same effect.
    if (keyed && !keyed->IsOwner) {
      keyed->IsKeyKeeper = false;
      keyed->HasEntryPermission = false;
    }
  }
  OnKeyRemoved(flat);
}

void Housing::SetBills(PacketReadRequest& packet) {
  Bills.clear();
  for (int count = packet.getCount(kBillEntryBytes); count > 0; --count) {
    Bill bill{Velmora::ComplexType{packet.getInt()}, packet.getInt(), 0, 0};
    bill.Flat = packet.getInt();
    bill.Debt = packet.getInt();
    Bills.push_back(bill);
  }
  OnBillsUpdated();
}

void Housing::EnterFlatOnLoad() {
  const StartParts& login = *_player->network->startParts;
  if (!login.IsInApartment) return;
  // Kept in a field because EnterLoginFlat runs from an event that carries no arguments.
  _loginInteriorId = _player->network->StartInteriorId;
  OnInfoUpdated.Subscribe(this, &Housing::EnterLoginFlat);
  SetCurrentBuilding(login.Complex, login.BuildingId);
  GetBuildingInfo();
  // A stand-alone flat with just the id and floor, until EnterLoginFlat swaps it for the listed
  // one.
  CurrentFlat = std::make_shared<Flat>();
  CurrentFlat->Id = login.FlatId;
  CurrentFlat->Floor = login.Floor;
}

void Housing::EnterLoginFlat() {
  // One run is enough: left subscribed, it would enter the flat again at each later building
  // information.
  OnInfoUpdated.Unsubscribe(this, &Housing::EnterLoginFlat);
  if (!CurrentFlat) return;
  // Searched here instead of through FindFlat, because CurrentFlat needs the shared pointer and
  // not a borrowed one.
  const auto listed = std::ranges::find_if(Flats, [&](const auto& flat) { return flat->Id == CurrentFlat->Id; });
  Complex* complex = GetComplex(ComplexType);
  if (listed == Flats.end() || !complex || !complex->FindBuilding(Building)) {
    Log::Error("The login puts the player in flat {} of building {}, which the scene or the building lacks",
               CurrentFlat->Id, Building);
    CurrentFlat = nullptr;
    // He starts outside, at the door of that building, not inside its walls.
    if (Building >= 0 && Building < std::ssize(ExitPositions)) {
      _player->_interiorChanger->Teleport(_player->ToLocal(ExitPositions[static_cast<size_t>(Building)]));
    }
    return;
  }
  CurrentFlat = *listed;
  complex->Enter(Building, CurrentFlat->Id, CurrentFlat->Floor);
  _player->_interiorChanger->Enter(_loginInteriorId, false);
  // Dropped while the player still loads; the intercom's screen asks again when it is shown.
  if (intercom) intercom->GetIntercomInfo();
}

}  // namespace Velmora::Homes
