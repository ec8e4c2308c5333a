#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "server/module.h"

namespace Velmora::Server {

// The flats of the apartment complexes, from data/housing.json: who owns each, its sale, keys, guests and bill, shared
// by all and kept in the world's "housing"; and the calls at their doors, with the leave to come in that an owner gives
// for three minutes. Owns the account's "flat", the flat that the player is in.
class Housing : public Module {
 public:
  explicit Housing(GameServer& server);

  void OnLogin(Session& session, LoginAnswer& answer) override;

 private:
  struct Place {
    int complex = 0;
    int building = 0;
    int flat = 0;
  };
  struct Permit {
    Place place;
    double until = 0;  // real seconds
  };

  void Handle(Session& session, PacketReadRequest& request);
  void LeaveInterior(Session& session, PacketReadRequest& request);

  // Null for a flat that the complexes do not have.
  Json* FlatOf(const Place& place) const;
  Json& Flats(int complex, int building) const;
  int FlatCount() const;
  int FloorIndex(int flat) const;
  int BasePrice(int flat) const;
  int InstantPrice(const Json& flat) const;
  int BillRate(int flat) const;  // money an hour
  void AccrueBill(Json& flat) const;
  Vec3 ExitOf(int building) const;

  bool IsOwner(const Session& session, const Json& flat) const;
  bool HasKey(const Session& session, const Json& flat) const;
  bool MayEnter(const Session& session, const Place& place, const Json& flat) const;
  static int AccountId(const Session& session);
  Session* Online(int accountId) const;
  // Whoever is in the flat is put outside its building, and the flat forgets them.
  void MoveOut(Session& session, const Place& place) const;
  void MoveOutEveryone(const Place& place, int exceptAccount = -1) const;
  bool IsIn(const Session& session, const Place& place) const;

  void SendBuildingInfo(Session& session, int complex, int building) const;
  void SendIntercomInfo(Session& session, const Place& place) const;
  void SendBills(Session& session) const;
  static void SendMoney(Session& session);
  static void WritePerson(PacketWriteRequest& packet, const Json& person, bool isOnline);
  Json Person(const Session& session) const;

  void Buy(Session& session, const Place& place);
  void Call(Session& session, const Place& place);
  void Allow(Session& session, const Place& place, int userId);
  void Kick(Session& session, const Place& place, int userId);
  void BuyKeys(Session& session, const Place& place, int count);
  void IssueKey(Session& session, const Place& place, int userId);
  void RemoveKey(Session& session, const Place& place, int userId);
  void SellToDeveloper(Session& session, const Place& place);
  void SellToUser(Session& session, const Place& place, int price);
  void PayBill(Session& session, const Place& place);

  Json _data;
  std::map<int, std::vector<Permit>> _permits;  // by account
};

}  // namespace Velmora::Server
