#pragma once

#include <mutex>

#include "server/hosts/game_host.h"
#include "server/hosts/web_host.h"
#include "support/journey.h"
#include "support/memory_stream.h"
#include "support/message_corpus.h"

namespace Velmora {

class AltServer;

// The stand-in's side of a journey: the game server, the web site, and the line to the client.
class JourneyServer {
 public:
  explicit JourneyServer(const JourneyOptions& options);
  ~JourneyServer();

  std::string Address() const { return _webHost.Address(); }
  // Between two frames: carries what the transport's threads would have carried in one, and ticks the server.
  void Exchange(AltServer* client);
  // With real sockets: answers as they come for that long, ticking as the stand-in program does.
  void Serve(std::chrono::duration<double> duration);
  // Null while the client is not logged in.
  Server::Session* PlayerSession() const { return server.Find(_playerSessionId); }
  ScriptedPlayer Join(const std::string& name, const std::string& account);
  void SetUp(bool isUp);
  void SetApiAnswer(Server::WebResponse answer);
  void BreakContent(std::string pathPart);
  void ChangeContent(std::string pathPart, std::function<std::string(std::string)> change);

  // Before the server, whose links write to them until it has gone.
  PacketLog<ServerAction> sent;
  PacketLog<ServerEvent> received;
  MessageCorpus corpus;  // of what the player was sent, kept whatever the test clears
  Server::GameServer server;
  // With streams in memory: the server stands still, and what the client sends waits for it.
  bool isSilent = false;

 private:
  std::unique_ptr<ByteStream> Dial();
  void PrepareAccount(Server::Session& session);
  Server::WebResponse Answer(const Server::WebRequest& request);

  const bool _usesSockets;
  bool _isUp = true;
  std::optional<std::string> _playerAccount;   // until the first login has taken it
  std::optional<std::string> _joiningAccount;  // while a scripted player logs in
  int _joined = 0;                             // scripted players so far
  int _playerSessionId = Server::kNone;

  std::shared_ptr<MemoryPeer> _peer;
  int _peerSessionId = Server::kNone;
  PacketFramer _sentFramer;
  std::vector<Bytes> _unheard;  // what the client sent while the server was silent
  std::optional<Server::GameHost> _gameHost;

  std::mutex _webMutex;  // the web host answers on its own thread
  std::optional<Server::WebResponse> _apiAnswer;
  std::string _brokenContent;
  std::string _changedContent;
  std::function<std::string(std::string)> _change;
  int _tcpPort = 1;  // any will do for a stream in memory
  int _webSocketPort = 1;
  Server::WebHost _webHost;
};

}  // namespace Velmora
