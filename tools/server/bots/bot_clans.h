#pragma once

#include <set>
#include <vector>

#include "server/bots/bot.h"

namespace Velmora::Server {

// What bots do in clans, through the requests that a player's client sends, and so by the clans' own rules of level,
// money and rights. The first bots found a clan each, one open and one closed, which some of the bots made at the same
// start join or ask to join. Every kPassSeconds a bot leader takes in the oldest request to its clan, and a clan that a
// player leads draws one more bot while the leader is online, up to kBotsPerPlayerClan: a request to a closed clan, or
// the bot itself into an open one. So a player alone has someone to accept, rank, give rights, kick and hand over to.
class BotClans {
 public:
  static constexpr double kPassSeconds = 20;
  static constexpr int kBotsPerPlayerClan = 3;

  // The bots in the order of their numbers.
  BotClans(GameServer& server, std::vector<Bot*> bots);

  void Tick();

 private:
  void Found();
  void JoinAtStart();
  void TakeInRequests();
  void AskPlayersClans();
  // The clan of which the account is a member, or null.
  const Json* ClanOf(const Json& account) const;
  // Neither in a clan nor waiting for an answer from one.
  bool IsFree(const Json& account) const;
  bool IsBot(int accountId) const;

  GameServer& _server;
  const std::vector<Bot*> _bots;
  // Bot account and clan: a bot asks a clan once at most, so that one turned away or kicked stays away.
  std::set<std::pair<int, int>> _asked;
  double _nextPass;  // real seconds
  Rng _rng{7};
};

}  // namespace Velmora::Server
