#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "protocol/wire/housing_codes.h"
#include "protocol/wire/packet_write_request.h"
#include "uikit/lists/scroll_list.h"

namespace Velmora {

class PacketReadRequest;
class Player;

}  // namespace Velmora

// The flats, their buildings and their screens.
namespace Velmora::Homes {

class Complex;
class Intercom;

// One flat of the building whose information came last.
struct Flat : ScrollList::Model {
  int Id = 0;     // its number in the building, from 0; players read Id + 1
  int Floor = 0;  // shown as it is
  bool IsSelling = false;
  int Price = 0;          // money; only while IsSelling
  bool HasOwner = false;  // else the developer's
  bool IsOwner = false;
  bool IsKeyKeeper = false;
  bool HasEntryPermission = false;  // the owner's leave or a key
  std::string OwnerClanTag;
  std::string OwnerNickname;
};

// Leave to enter that a flat's owner gave; it counts for Time of the game clock plus 180 s.
struct AcceptedCall {
  Velmora::ComplexType ComplexType{};
  int Building = 0;
  int Flat = 0;
  double Time = 0;
};

// A call that the local player made to a flat; it holds off further calls in its building for 60 s.
struct RequestedCall {
  Velmora::ComplexType ComplexType{};
  int Building = 0;
  int Flat = 0;
  double Time = 0;
};

// What a flat owes for its utilities; the bank pays it.
struct Bill {
  Velmora::ComplexType ComplexType{};
  int Building = 0;
  int Flat = 0;
  int Debt = 0;
};

// What the server last said of the flats of the building that the player deals with, and the flat he is in. The server
// decides every purchase, key and payment; the requests here only ask.
class Housing : public Component {
 public:
  // Without a player (in a test) it only reads messages.
  explicit Housing(Ref<Player> player) : _player(player) {}

  std::vector<std::shared_ptr<Flat>> Flats;  // in the order of the wire
  // Rows of the screens hold these by address, which a list keeps.
  std::list<AcceptedCall> AcceptedCalls;  // in the order they came
  std::list<RequestedCall> RequestedCalls;
  std::vector<Bill> Bills;
  Velmora::ComplexType ComplexType{};
  int Building = 0;
  int MinBill = 0, MaxBill = 0;
  // The flat that the player is in or entering; null outside.
  std::shared_ptr<Flat> CurrentFlat;
  bool InFlat() const { return CurrentFlat != nullptr; }

  Event<> OnInfoUpdated;
  Event<> OnAcceptedCallAdded;
  // With the flat of the current building, or null for another building or a flat that is not listed.
  Event<Flat*> OnKeyGiven;
  Event<Flat*> OnKeyRemoved;
  Event<> OnBillsUpdated;

  // By the entrance that the player walks into.
  void SetCurrentBuilding(Velmora::ComplexType complexType, int building);
  // Goes out even while the player loads: the login's way back into a flat needs it.
  void GetBuildingInfo();
  void RequestEnterFlat(std::shared_ptr<Flat> flat);
  void BuyFlat(const Flat& flat);
  // Null before the player has loaded.
  RequestedCall* CallInFlat(const Flat& flat);
  // A call anywhere in the current building holds off every flat of it.
  RequestedCall* GetRequestedCall(const Flat& flat);
  void RemoveRequestedCall(const RequestedCall& call);
  void RemoveAcceptedCall(const AcceptedCall& call);
  void PayBill(const Bill& bill);
  void GetBills();
  // Once, as the player loads: back into the flat that the login names.
  void EnterFlatOnLoad();

  // The housing message's parts, each with the reader after its first byte.
  void SetBuildingInfo(PacketReadRequest& packet);
  void EnterFlat(PacketReadRequest& packet);
  void EntryAccepted(PacketReadRequest& packet);
  void SetGivenKey(PacketReadRequest& packet);
  void SetRemovedKey(PacketReadRequest& packet);
  void SetBills(PacketReadRequest& packet);

  // The first listed flat of that id, or null.
  Flat* FindFlat(int id) const;
  bool IsCurrentBuilding(Velmora::ComplexType complexType, int building) const {
    return complexType == ComplexType && building == Building;
  }
  // The scene's complexes, as it is built; the first of the type, or null.
  std::vector<Ref<Complex>> Complexes;
  Complex* GetComplex(Velmora::ComplexType complexType) const;
  Ref<Intercom> intercom;
  // World space, by building: the doors that the flats' exits lead to.
  std::vector<Vec3> ExitPositions;

  // Every request but the building's information waits for the end of loading.
  bool CanSend() const;
  // The request's first byte, and with the complex, building and flat that it names.
  static PacketWriteRequest Request(HousingRequest request);
  static PacketWriteRequest Request(HousingRequest request, Velmora::ComplexType complexType, int building, int flat);
  void Send(const PacketWriteRequest& packet) const;

 private:
  RequestedCall& CreateRequestedCall(const Flat& flat);
  // Loads and places the flat that CurrentFlat names.
  void PlaceCurrentFlat(int interiorId);
  void EnterLoginFlat();

  Ref<Player> _player;
  int _loginInteriorId = 0;
};

}  // namespace Velmora::Homes
