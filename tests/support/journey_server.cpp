/*
 * Runs the server side of a journey inside the test program, reached through queues in memory or
 * through real sockets. In memory, Dial makes a peer that the client's stream and the server's
 * link share, and Exchange carries one frame's bytes across it and ticks the server. With sockets,
 * a game host carries the traffic, and Exchange or Serve polls it. Logins pass through
 * PrepareAccount, which tells the player from scripted ones. The web host answers on its own
 * thread, so what it reads is kept under a mutex.
 */
#include "support/journey_server.h"

#include <nlohmann/json.hpp>
#include <thread>

#include <cstdlib>

#include "protocol/wire/alt_server.h"
#include "server/modules/daily_tasks.h"
#include "server/modules/profile.h"
#include "server/web_site.h"

namespace Velmora {
namespace {

class PeerLink final : public Server::Link {
 public:
  PeerLink(std::shared_ptr<MemoryPeer> peer, PacketLog<ServerEvent>& log, MessageCorpus& corpus)
      : _peer(std::move(peer)), _log(log), _corpus(corpus) {}

  void Send(const Bytes& packet) override {
    _peer->Send(packet);
    _log.Add(packet);
    _corpus.Add(packet);
  }
  // Only marks the peer: bytes already queued can still be read, as the stream reports its end
  // once the queue is empty.
  void Close() override { _peer->isClosed = true; }

 private:
  std::shared_ptr<MemoryPeer> _peer;
  PacketLog<ServerEvent>& _log;
  MessageCorpus& _corpus;
};

int PassesPerFrame(Milliseconds interval) {
  return RoundToInt(Journey::kFrame / std::chrono::duration<double>(interval).count());
}

}  // namespace

JourneyServer::JourneyServer(const JourneyOptions& options)
    : server({.bots = options.bots, .admin = options.admin, .dailyTasks = options.dailyTasks}),
      _usesSockets(options.realSockets),
      _playerAccount(options.account),
      _webHost(0, std::bind_front(&JourneyServer::Answer, this)) {
  server.beforeLogin = std::bind_front(&JourneyServer::PrepareAccount, this);
  // Scripted players log in through the same hook, so the id recorded by PrepareAccount decides
  // whose answer is changed.
  server.beforeLoginAnswer = [this, change = options.answer](Server::Session& session, Server::LoginAnswer& answer) {
    if (change && session.id == _playerSessionId) change(answer);
  };
  if (!_usesSockets) AltServer::handDrivenStreams = [this](const std::string&, int) { return Dial(); };
  SetUp(true);
}

JourneyServer::~JourneyServer() {
  // The hook is static and holds this object, so it must not outlive it.
  AltServer::handDrivenStreams = nullptr;
  if (const char* folder = std::getenv("VELMORA_CORPUS")) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? fmt::format("{}.{}", test->test_suite_name(), test->name()) : "outside-a-test";
    // A slash would be taken for a folder: "Sizes/WalkTest.Arrives/0" becomes
    // "Sizes-WalkTest.Arrives-0".
    std::ranges::replace(name, '/', '-');  // of a test with parameters
    const std::filesystem::path file = std::filesystem::path(folder) / (name + ".txt");
    EXPECT_TRUE(corpus.Write(file)) << "Could not write " << file;
  }
}

// The client's writes go first, then the tick, then its reads, so a request and its answer can
// cross within one call. While the server is silent, pieces are still logged as sent but pile up
// in _unheard, and they are handed over in order once it listens again.
void JourneyServer::Exchange(AltServer* client) {
  if (_gameHost) _gameHost->Poll();
  const bool carries = client && _peer;
  for (int pass = PassesPerFrame(AltServer::kWriteInterval); carries && pass > 0; --pass) client->WritePass();
  if (_peer) {
    for (Bytes& piece : std::exchange(_peer->writes, {})) {
      _sentFramer.Append(piece);
      while (const auto packet = _sentFramer.Next()) sent.Add(*packet);
      _unheard.push_back(std::move(piece));
    }
    if (!isSilent) {
      for (const Bytes& piece : std::exchange(_unheard, {})) server.ReceiveBytes(_peerSessionId, piece);
      // Checked after the pieces are handed over, so that what the client wrote before closing
      // still arrives.
      if (_peer->isClosed) server.Drop(_peerSessionId);
    }
  }
  if (!isSilent) server.Tick();
  for (int pass = PassesPerFrame(AltServer::kReadInterval); carries && pass > 0; --pass) client->ReadPass();
}

void JourneyServer::Serve(std::chrono::duration<double> duration) {
  constexpr Milliseconds kTick{10};
  const auto end = std::chrono::steady_clock::now() + std::chrono::ceil<Milliseconds>(duration);
  for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now()) {
    if (_gameHost) {
      _gameHost->Poll(std::min<Milliseconds>(kTick, std::chrono::ceil<Milliseconds>(end - now)));
    } else {
      std::this_thread::sleep_until(std::min(end, now + kTick));
    }
    server.Tick();
  }
}

ScriptedPlayer JourneyServer::Join(const std::string& name, const std::string& account) {
  auto patch = Server::Json::parse(account);
  patch["name"] = name;
  // Each in other clothes, and most with a hat, so that a crowd of them looks like a town's.
  const int number = _joined++;
  const std::vector<int>& skins = Server::Profile::OrdinarySkins();
  if (!patch.contains("skins")) patch["skins"] = {skins[(3 + 5 * number) % skins.size()]};
  // Players 0 and 1 get hats 7 and 18, wrapped to the number of hats, and player 2 gets none. A
  // hat named in the account wins.
  if (!patch.contains("hat") && number % 3 != 2) patch["hat"] = (7 + 11 * number) % kHatCount;
  _joiningAccount = patch.dump();
  return ScriptedPlayer(server, name);
}

void JourneyServer::SetUp(bool isUp) {
  _isUp = isUp;
  if (!isUp) {
    _gameHost.reset();
    server.Drop(_peerSessionId);
  } else if (_usesSockets) {
    _gameHost.emplace(server);
    const std::lock_guard lock(_webMutex);
    _tcpPort = _gameHost->TcpPort();
    _webSocketPort = _gameHost->WebSocketPort();
  }
}

void JourneyServer::BreakContent(std::string pathPart) {
  const std::lock_guard lock(_webMutex);
  _brokenContent = std::move(pathPart);
}

void JourneyServer::ChangeContent(std::string pathPart, std::function<std::string(std::string)> change) {
  const std::lock_guard lock(_webMutex);
  _changedContent = std::move(pathPart);
  _change = std::move(change);
}

void JourneyServer::SetApiAnswer(Server::WebResponse answer) {
  const std::lock_guard lock(_webMutex);
  _apiAnswer = std::move(answer);
}

std::unique_ptr<ByteStream> JourneyServer::Dial() {
  if (!_isUp) return nullptr;
  server.Drop(_peerSessionId);  // unless it has noticed already that the last connection ended
  _unheard.clear();
  _peer = std::make_shared<MemoryPeer>();
  _peerSessionId = server.Accept(std::make_unique<PeerLink>(_peer, received, corpus)).id;
  // The start of a packet cut off with the old connection must not be joined to the first bytes of
  // the new one.
  _sentFramer = {};
  return std::make_unique<MemoryStream>(_peer);
}

void JourneyServer::PrepareAccount(Server::Session& session) {
  if (session.IsBot()) return;
  if (!_joiningAccount) _playerSessionId = session.id;
  // Taking the patch clears it, so the player's is applied at the first login only, and a later
  // login returns below with the account left alone.
  const auto patch = std::exchange(_joiningAccount ? _joiningAccount : _playerAccount, std::nullopt);
  if (!patch) return;
  Server::Json changes = Server::Json::parse(*patch);
  // A journey begins with a player who knows the island, unless it says otherwise: {"introDone": false}.
  if (!changes.contains("introDone")) changes["introDone"] = true;
  // And who has taken today's gift, unless it says otherwise: {"dailyGift": {"day": 4, "takenOn": -1}}.
  if (!changes.contains("dailyGift")) changes["dailyGift"] = {{"day", 1}, {"takenOn", Server::DailyTasks::Today()}};
  // Replaces top-level keys whole: a nested object in the patch is not merged with the old one.
  session.Account().update(changes);
}

Server::WebResponse JourneyServer::Answer(const Server::WebRequest& request) {
  const std::lock_guard lock(_webMutex);
  if (_apiAnswer && !request.target.starts_with("/content/")) return *_apiAnswer;
  if (!_brokenContent.empty() && request.target.find(_brokenContent) != std::string::npos) return {.body = "rubbish"};
  Server::WebResponse response = Server::WebSite{Server::BuiltContentFolder(), _tcpPort, _webSocketPort}(request);
  // An empty part matches every target, so the function is what tells whether a change is set. It
  // runs under the lock and must not call a method that takes it.
  if (_change && request.target.find(_changedContent) != std::string::npos) response.body = _change(response.body);
  return response;
}

}  // namespace Velmora
