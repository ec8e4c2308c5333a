#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <typeindex>
#include <vector>

#include "protocol/wire/packet_read_request.h"
#include "protocol/wire/server_action.h"
#include "server/session.h"

namespace Velmora::Server {

class AccountStore;
class Module;
struct LoginAnswer;

// The stand-in game server without its sockets: sessions, login, clocks, and the modules that answer everything else.
// It runs on one thread.
class GameServer {
 public:
  struct Options {
    std::filesystem::path stateFile;  // empty: accounts last as long as the server
    int bots = 0;
    // Every player an administrator and a moderator, for tests.
    bool admin = false;
    // Account ids of the administrators, besides the accounts whose stored "admin" is true.
    std::vector<int> admins;
    // Account ids of the moderators, besides the accounts whose stored "moderator" is true.
    std::vector<int> moderators;
    // Each day's tasks and their rewards. Off, an account's list is empty: the rewards would change the balances that
    // most tests of other features count exactly.
    bool dailyTasks = false;
    // Seconds that a bank transfer takes to complete, and that a day of a deposit's term lasts.
    double bankTransferSeconds = 300;
    double bankDaySeconds = 86'400;
    // Seconds that a lot of the diamond auction runs.
    double diamondLotSeconds = 2 * 24 * 3600;
    // The festive calendar at start: "off", "on" (a hunt in a few minutes) or "hunt" (one now); empty leaves the state
    // file's.
    std::string festive;
    // Minutes between two air drops; none when 0. The program's default is kAirDropMinutes.
    int airDropMinutes = 0;
    // A crate lands at start.
    bool airDropNow = false;
  };
  static constexpr int kAirDropMinutes = 30;
  using Handler = std::function<void(Session&, PacketReadRequest&)>;

  // Metres. A little short of the distance at which a client hides others, so that none flickers at the border.
  static constexpr float kSightRange = 145;

  explicit GameServer(Options options);
  GameServer(const GameServer&) = delete;
  ~GameServer();

  // For whoever carries the packets. A session stays until the first tick after it is dropped; hold it by its id.
  Session& Accept(std::unique_ptr<Link> link);
  void ReceiveBytes(int sessionId, std::span<const uint8_t> bytes);
  void ReceivePacket(int sessionId, Bytes packet);
  void Drop(int sessionId);
  void Tick();

  // Null when it has gone.
  Session* Find(int sessionId) const;
  // The signed-in player or bot of that account; null when none is.
  Session* FindByAccount(int accountId) const;
  // Every loaded player that listens, which a bot does not.
  void ForEachListener(const std::function<void(Session&)>& visit) const;
  // Every player who has signed in, loaded or still loading, and no bot.
  void ForEachPlayer(const std::function<void(const Session&)>& visit) const;
  // To the listeners within `range` of the point, other than the session `exceptId`.
  void SendNear(Vec3 point, ServerEvent event, const PacketWriteRequest& packet, int exceptId = kNone,
                float range = kSightRange) const;
  // To those who can see the player, not counting the player.
  void SendToOnlookers(const Session& player, ServerEvent event, const PacketWriteRequest& packet) const {
    SendNear(player.avatar.position, event, packet, player.id);
  }

  // The clock that stamps movement samples, in seconds.
  static double Now();
  static int64_t UtcMilliseconds();

  template <class M>
  void Add() {
    AddModule(typeid(M), std::make_unique<M>(*this));
  }
  template <class M>
  M& Get() const {
    return static_cast<M&>(*_modulesByType.at(typeid(M)));
  }
  void Route(ServerAction action, Handler handler);
  // The stored accounts of players, by device id.
  Json& Accounts() const;
  // Those of the bots, kept apart so that they count in no figure or top of players.
  Json& BotAccounts() const;
  // A player's or a bot's account, signed in or not; null when there is none.
  Json* FindAccount(int accountId) const;
  // What every player shares, stored with the accounts; each module keeps its own keys.
  Json& World() const;

  const Options options;
  // For tests: the first has the last word on an account before the modules read it, the second on the answer.
  std::function<void(Session&)> beforeLogin;
  std::function<void(Session&, LoginAnswer&)> beforeLoginAnswer;

 private:
  void AddModule(std::type_index type, std::unique_ptr<Module> module);
  void Answer(Session& session, PacketReadRequest& packet);
  void Login(Session& session, PacketReadRequest& packet);
  void MarkLoaded(Session& session);
  void RemoveDropped();

  std::unique_ptr<AccountStore> _accounts;
  std::map<int, std::unique_ptr<Session>> _sessions;
  std::vector<Session*> _listeners;
  std::vector<std::unique_ptr<Module>> _modules;
  std::map<std::type_index, Module*> _modulesByType;
  std::multimap<ServerAction, Handler> _routes;
  int _nextSessionId = 1;
  double _nextSave = 0;  // real seconds
};

// Adds every module, in the order in which they are asked.
void AddModules(GameServer& server);

}  // namespace Velmora::Server
