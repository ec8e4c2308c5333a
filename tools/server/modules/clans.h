#pragma once

#include <string>

#include "protocol/wire/clan_codes.h"
#include "server/module.h"

namespace Velmora::Server {

// The clans, kept in the world's "clans": each with its members, their roles and rights, join requests, money,
// level, history and boosters; and the businesses (the job sites), kept in the world's "businesses", which clans bid
// for in an auction that ends every kAuctionSeconds and which then earn for their clan every kIncomeSeconds. Owns the
// account's "clanId"; keeps its "clan" and "clanTag", which others see on the plate, in step.
class Clans : public Module {
 public:
  static constexpr int64_t kAuctionMilliseconds = 3600 * 1000;
  static constexpr int64_t kIncomeMilliseconds = 600 * 1000;
  static constexpr int kIncomeMoneys = 2000;  // a business's money each time it pays
  static constexpr int kIncomeExp = 200;      // and its clan experience
  static constexpr int kExpPerClanLevel = 10000;

  explicit Clans(GameServer& server);

  void NewAccount(Json& account) override;
  void OnLogin(Session& session, LoginAnswer& answer) override;
  void OnTick() override;

  // Ends the running auction at once: each business goes to its best bid. For tests and the clock.
  void EndAuction();
  // Every owned business pays its clan. For tests and the clock.
  void PayIncome();
  // Null when there is no such clan.
  Json* FindClan(int clanId) const;
  // Every clan, keyed by its id as text.
  const Json& AllClans() const;
  // The account's clan as a player card names it: kNoClanId alone, or the clan's id, name, tag and type and the
  // account's role in it.
  void WriteMembership(PacketWriteRequest& packet, const Json& account) const;

 private:
  void CheckName(Session& session, PacketReadRequest& request);
  void Create(Session& session, PacketReadRequest& request);
  void CheckEnabled(Session& session, PacketReadRequest& request);
  void OpenCard(Session& session, PacketReadRequest& request);
  void Kick(Session& session, PacketReadRequest& request);
  void Delete(Session& session, PacketReadRequest& request);
  void AdminDelete(Session& session, PacketReadRequest& request);
  void Exit(Session& session, PacketReadRequest& request);
  void Enter(Session& session, PacketReadRequest& request);
  void Change(Session& session, PacketReadRequest& request);
  void AdminChange(Session& session, PacketReadRequest& request);
  void AddMoneys(Session& session, PacketReadRequest& request);
  void Upgrade(Session& session, PacketReadRequest& request);
  void OpenTop(Session& session, PacketReadRequest& request);
  void EditRoles(Session& session, PacketReadRequest& request);
  void Accept(Session& session, PacketReadRequest& request);
  void Transfer(Session& session, PacketReadRequest& request);
  void Routed(Session& session, PacketReadRequest& request);
  void BusinessList(Session& session, PacketReadRequest& request);
  void BusinessBet(Session& session, PacketReadRequest& request);
  void BuildingOwner(Session& session, PacketReadRequest& request);

  Json& List() const;
  Json& Businesses() const;
  Json* MemberOf(Json& clan, int accountId) const;
  Json* AccountById(int accountId) const;
  Session* Online(int accountId) const;
  static int AccountId(const Session& session);
  int ClanIdOf(const Session& session) const;
  // The session's clan and its record in it, or nulls.
  Json* OwnClan(const Session& session) const;
  bool Has(const Session& session, ClanRight right) const;
  bool IsNameTaken(const std::string& text, bool isName, int exceptClan) const;

  void AddHistory(Json& clan, ClanHistoryKind kind, int user1, int user2, const std::string& text, int value) const;
  void SetMembership(int accountId, int clanId, int role) const;
  void RemoveMember(Json& clan, int accountId) const;
  void DeleteClan(int clanId);
  void GiveExperience(Json& clan, int amount) const;
  double Multiplier(const Json& clan, ClanBoosterType type) const;

  void WriteCard(PacketWriteRequest& packet, const Json& clan, const Session& viewer, bool isEnter) const;
  void WriteMembers(PacketWriteRequest& packet, const Json& clan) const;
  void WriteRequests(PacketWriteRequest& packet, const Json& clan) const;
  void WriteHistory(PacketWriteRequest& packet, const Json& clan) const;
  void SendCard(Session& session, const Json& clan, bool isEnter) const;
  void SendBoosters(Session& session, const Json& clan) const;
  void SendBusinesses(Session& session, const Json& clan) const;
  void SendPlate(int accountId) const;
  std::string BusinessKey(int kind, int id) const;
  bool IsBusiness(int kind, int id) const;
};

}  // namespace Velmora::Server
