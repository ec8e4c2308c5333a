/*
 * Keeps the sessions from the accepted link to their removal, and takes their packets to whoever
 * answers them. Bytes are cut into packets by the session's framer; pings, clocks, login and
 * loading are answered here, and other actions go to the routed handlers once the session is
 * logged in. Each tick removes dropped sessions, runs the modules and, when due, saves the
 * accounts. A drop only marks the session and closes its link, so pointers to it hold until the
 * next tick.
 */
#include "server/game_server.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "server/account_store.h"
#include "server/login_answer.h"
#include "server/module.h"

namespace Velmora::Server {
namespace {

constexpr double kSaveInterval = 2;
constexpr size_t kLongestDeviceId = 128;
// The server's clock does not start at zero, so that a client that forgets its offset is found out.
constexpr double kClockStart = 5000;

Bytes PingAnswer(int32_t id) {
  Bytes bytes;
  AppendBigEndian(bytes, kPingAnswerMark);
  AppendBigEndian(bytes, id);
  return bytes;
}

// The fields before the device id are read only to move past them, so their order and types must
// match the message.
std::string ReadDeviceId(PacketReadRequest& login) {
  login.getByte();    // platform
  login.getByte();    // kind of sign-in
  login.getString();  // its code
  login.getString();  // its user id
  login.getInt();     // protocol version
  return login.getString();
}

}  // namespace

// The store takes its path from the member, since the parameter of the same name has been moved
// from. The modules come last and so find the options and the store ready.
GameServer::GameServer(Options options)
    : options(std::move(options)), _accounts(std::make_unique<AccountStore>(this->options.stateFile)) {
  AddModules(*this);
}

// Dropping erases nothing, which lets the loop run over the map. The modules hear of each leaving
// player before the save, so that what they write then is stored too.
GameServer::~GameServer() {
  for (const auto& [id, session] : _sessions) Drop(id);
  RemoveDropped();
  Guarded("saving the accounts", [this] { _accounts->Save(); });
}

Session& GameServer::Accept(std::unique_ptr<Link> link) {
  const int id = _nextSessionId++;
  return *(_sessions[id] = std::make_unique<Session>(id, std::move(link)));
}

void GameServer::ReceiveBytes(int sessionId, std::span<const uint8_t> bytes) {
  Session* session = Find(sessionId);
  if (!session) return;
  session->_framer.Append(bytes);
  // A packet may get its own session dropped halfway through the loop. The pointer stays good, as
  // the session is only marked, and ReceivePacket ignores the packets left because Find no longer
  // returns it.
  try {
    while (auto packet = session->_framer.Next()) ReceivePacket(sessionId, std::move(*packet));
  } catch (const BrokenFrame& broken) {
    Log::Warning("Server: dropping client {}: {}", sessionId, broken.what());
    Drop(sessionId);
  }
}

void GameServer::ReceivePacket(int sessionId, Bytes packet) {
  Session* session = Find(sessionId);
  if (!session) return;
  // Whatever a malformed packet or a handler throws ends here and costs that one client its
  // session.
  try {
    PacketReadRequest request(std::move(packet));
    if (!request.IsPingAnswer()) Answer(*session, request);
  } catch (const std::exception& error) {
    Log::Warning("Server: dropping client {}: {}", sessionId, error.what());
    Drop(sessionId);
  }
}

void GameServer::Answer(Session& session, PacketReadRequest& packet) {
  if (packet.getActionID() == kPingAction) {
    if (session._link) session._link->Send(PingAnswer(packet.getInt()));
    return;
  }
  const auto action = static_cast<ServerAction>(packet.getActionID());
  switch (action) {
    case ServerAction::OnTestInternet: return Login(session, packet);
    case ServerAction::SendGameTime:
      // The client's own time goes back unchanged beside the server's in milliseconds: 2.5 s of
      // real time make 5002.5 s on this clock, sent as 5002500.
      return session.Send(ServerEvent::getTestTimeServer,
                          PacketWriteRequest().addDouble(packet.getDouble()).addLong(std::llround(Now() * 1000)));
    case ServerAction::RequestServerTime:
      return session.Send(ServerEvent::GetServerTime, PacketWriteRequest().addLong(UtcMilliseconds()));
    case ServerAction::OnPlayerLoad: return MarkLoaded(session);
    default: break;
  }
  if (!session.IsLoggedIn()) return;
  for (auto [route, end] = _routes.equal_range(action); route != end; ++route) {
    // Reading moves a packet's position, so each handler gets a copy that starts where this one
    // stands. Handlers of the same action run in the order in which they were routed.
    PacketReadRequest copy = packet;
    route->second(session, copy);
  }
}

void GameServer::Login(Session& session, PacketReadRequest& packet) {
  if (session.IsLoggedIn()) return;
  const std::string deviceId = ReadDeviceId(packet);
  LoginAnswer answer;
  if (deviceId.empty() || deviceId.size() > kLongestDeviceId) {
    answer.result = LoginResult::Failed;
    return session.Send(ServerEvent::GetLoginToServerResult, answer.Write());
  }

  Json& account = _accounts->Open(deviceId, session.IsBot());
  // The modules fill a separate object that already holds the id. Then emplace adds only the keys
  // that the account lacks, so a returning player keeps every stored value and still gets keys
  // that are new since the last login.
  Json defaults = {{"id", account["id"]}};
  for (const auto& module : _modules) module->NewAccount(defaults);
  for (const auto& [key, value] : defaults.items()) account.emplace(key, value);
  session._account = &account;
  if (beforeLogin) beforeLogin(session);

  answer.accountId = account["id"];
  answer.sessionId = session.id;
  answer.isAdmin = answer.isModerator = options.admin;
  for (const auto& module : _modules) module->OnLogin(session, answer);
  if (beforeLoginAnswer) beforeLoginAnswer(session, answer);
  // A module or the hook may have turned the login down. The account is then taken away again,
  // though every module's OnLogin has run by now.
  if (answer.result != LoginResult::Success) session._account = nullptr;
  session.Send(ServerEvent::GetLoginToServerResult, answer.Write());
}

void GameServer::MarkLoaded(Session& session) {
  // The flag is set only for a logged-in session, so a load message that comes too early does not
  // use it up, and a repeated one does nothing.
  if (!session.IsLoggedIn() || std::exchange(session._isLoaded, true)) return;
  if (!session.IsBot()) _listeners.push_back(&session);
  for (const auto& module : _modules) module->OnLoaded(session);
}

void GameServer::Drop(int sessionId) {
  Session* session = Find(sessionId);
  if (!session) return;
  session->_isDropped = true;
  if (session->_link) session->_link->Close();
}

void GameServer::Tick() {
  RemoveDropped();
  for (const auto& module : _modules) Guarded("a server module", [&] { module->OnTick(); });
  if (Time::Real() < _nextSave) return;
  // Set before the save, so that a failed one is also tried again only after the interval.
  _nextSave = Time::Real() + kSaveInterval;
  Guarded("saving the accounts", [this] { _accounts->Save(); });
}

void GameServer::RemoveDropped() {
  std::erase_if(_sessions, [this](const auto& entry) {
    Session& session = *entry.second;
    // A session that never logged in goes without OnLeave, as no module was told of it.
    if (!session._isDropped || !session.IsLoggedIn()) return session._isDropped;
    // The listeners are plain pointers, so this one must go before the session is destroyed. Going
    // before OnLeave also keeps the modules' farewell messages from being sent to it.
    std::erase(_listeners, &session);
    for (const auto& module : _modules) Guarded("a server module", [&] { module->OnLeave(session); });
    return true;
  });
}

Session* GameServer::Find(int sessionId) const {
  const auto found = _sessions.find(sessionId);
  return found == _sessions.end() || found->second->_isDropped ? nullptr : found->second.get();
}

Session* GameServer::FindByAccount(int accountId) const {
  for (const auto& [id, session] : _sessions) {
    if (!session->_isDropped && session->IsLoggedIn() && session->Account().value("id", kNone) == accountId) {
      return session.get();
    }
  }
  return nullptr;
}

void GameServer::ForEachListener(const std::function<void(Session&)>& visit) const {
  for (Session* session : _listeners) visit(*session);
}

void GameServer::ForEachPlayer(const std::function<void(const Session&)>& visit) const {
  for (const auto& [id, session] : _sessions) {
    if (!session->_isDropped && session->IsLoggedIn() && !session->IsBot()) visit(*session);
  }
}

void GameServer::SendNear(Vec3 point, ServerEvent event, const PacketWriteRequest& packet, int exceptId,
                          float range) const {
  for (Session* session : _listeners) {
    if (session->id != exceptId && Distance(session->avatar.position, point) < range) session->Send(event, packet);
  }
}

double GameServer::Now() { return kClockStart + Time::Real(); }
// The bare count is in milliseconds only as long as Time::Utc() has that precision.
int64_t GameServer::UtcMilliseconds() { return Time::Utc().time_since_epoch().count(); }

void GameServer::AddModule(std::type_index type, std::unique_ptr<Module> module) {
  // The vector owns the module and the map only points to it. A module is entered after its
  // constructor has run, so a constructor can Get only those added before it.
  _modulesByType[type] = module.get();
  _modules.push_back(std::move(module));
}

void GameServer::Route(ServerAction action, Handler handler) { _routes.emplace(action, std::move(handler)); }
Json& GameServer::Accounts() const { return _accounts->All(); }
Json& GameServer::BotAccounts() const { return _accounts->Bots(); }

Json* GameServer::FindAccount(int accountId) const {
  for (Json* accounts : {&_accounts->All(), &_accounts->Bots()}) {
    for (Json& account : *accounts) {
      // Entries that are not objects are passed over, as value() would throw on them.
      if (account.is_object() && account.value("id", kNone) == accountId) return &account;
    }
  }
  return nullptr;
}

Json& GameServer::World() const { return _accounts->World(); }

}  // namespace Velmora::Server
