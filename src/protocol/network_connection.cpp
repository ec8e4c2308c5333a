// Connecting, asking to log in, and the two ways of starting again.

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/services/web_socket.h"
#include "platform/analytics/technical_analytics_logger.h"
#include "platform/services/multi.h"
#include "player/player.h"
#include "protocol/handlers/handler.h"
#include "protocol/localization.h"
#include "protocol/scene_names.h"
#include "protocol/start_screen.h"
#include "protocol/wire/alt_server.h"

namespace Velmora {
namespace {

constexpr double kRestartDelay = 1;
constexpr double kLoginRetryDelay = 1;

}  // namespace

// Listeners are added before the transport starts, so that no outcome or message can arrive
// without one. From there the events drive the login: CONNECTION only reports the result, and
// TESTINTERNETREADY, once the link test has ended, sends the login request.
void Network::Connect(const Uri& uri) {
  IsStartConnection = true;
  TechnicalAnalyticsLogger::OnNextStep(TechnicalStep::StartConnection);
  ShowProgress(Localization::loc_ConnectingToServer.Key());

  altServer = std::make_unique<AltServer>(Time::kFixedStep);
  altServer->AddEvent(AltEvents::CONNECTION, [this](AltEventReply& reply) { OnConnection(reply); });
  altServer->AddEvent(AltEvents::DISCONNECTION, [this](AltEventReply&) { OnDisconnection(); });
  altServer->AddEvent(AltEvents::TESTINTERNETREADY, [this](AltEventReply&) { OnTestInternet(); });
  // The lambdas keep a reference to the handler, not a copy, so the array behind `handlers` must
  // outlive altServer. The params are dereferenced unchecked because AltServer fills them for
  // every event it queues under a message id.
  for (const Handler& handler : handlers) {
    altServer->AddEvent(static_cast<int>(handler.id),
                        [this, &handler](AltEventReply& reply) { handler(*this, *reply.Params.params); });
  }

  Log::Info("Connect to {}:{}", uri.host, uri.port);
  if (uri.IsWebSocket()) {
    StartRoutine(RunWebSocket(uri));
  } else {
    altServer->Connect(uri.host, uri.port);
  }
}

// The Uri is taken by value because the routine goes on after Connect has returned, when a
// reference to the caller's object might no longer be valid.
Routine Network::RunWebSocket(Uri uri) {
  WebSocket webSocket(uri);
  while (webSocket.IsConnecting()) co_await NextFrame();
  if (!webSocket.IsOpen()) {
    Log::Error("Connection error: {}", webSocket.Error());
    RestartSoon();
    co_return;
  }
  Log::Info("Connected!");
  // This only raises the transport's flags and queues no CONNECTION event, so OnConnection does
  // not run on this path. The next ping timer turn still starts the link test.
  altServer->Connected();

  while (altServer->IsConnected()) {
    // Asked first, so that whatever arrived before the error is still taken.
    const std::string error = webSocket.Error();
    while (auto message = webSocket.Receive()) altServer->Receive(std::move(*message));
    while (const auto packet = altServer->TakeOutgoing()) webSocket.Send(*packet);
    if (!error.empty()) {
      Log::Error("Error: {}", error);
      altServer->Disconnect(DisconnectType::WebSocketError);
    }
    co_await NextFrame();
  }
}

void Network::OnConnection(const AltEventReply& reply) {
  Log::Info("OnConnection");
  if (reply.Params.success) {
    Log::Warning("Connected!");
    TechnicalAnalyticsLogger::OnNextStep(TechnicalStep::Connected);
    ShowProgress(Localization::loc_Connected.Key());
  } else {
    Log::Error("Error connection! {}", reply.Params.errorMessage);
    ShowProgress(Localization::loc_ConnectionError.Key());
    RestartSoon();
  }
}

void Network::OnDisconnection() {
  Log::Warning("OnDisconnection!");
  RestartSoon();
}

void Network::OnTestInternet() {
  ShowProgress(Localization::loc_Authorization.Key());
  const Multi& multi = Multi::Instance();
  const Multiplatform::IAuthProvider& auth = *multi.auth;
  // The sign-in may still be under way when the link test ends. The method then calls itself again
  // after a second, as often as it takes, until both the code and the user id are there.
  if (auth.Code().empty() || auth.UserId().empty()) {
    CallAfter(kLoginRetryDelay, &Network::OnTestInternet);
    return;
  }
  // The order and the widths of these fields are the message format and must match what the server
  // reads. The last flag is true when the interface is not in Russian.
  PacketWriteRequest login;
  login.addByte(static_cast<uint8_t>(multi.platform)).addByte(static_cast<uint8_t>(auth.Type()));
  login.addString(auth.Code()).addString(auth.UserId()).addInt(versionServer);
  login.addString(auth.DeviceUniqueId()).addString(Device::InstallerName()).addBool(!isRussian);
  Send(ServerAction::OnTestInternet, login);
  RequestServerTime();
}

Event<>& Network::OnConnectionEnded() {
  // Created on first use and shared by all instances, so listeners can subscribe before any
  // Network exists and stay subscribed across restarts.
  static Event<> event;
  return event;
}

Event<>& Network::OnConnectionLost() {
  static Event<> event;
  return event;
}

// A failed connection and a disconnection may each schedule a restart. The first to run sets
// _isRestarting, and the others return at once.
void Network::RestartSoon() { CallAfter(kRestartDelay, &Network::RestartGame_LostConnection); }

void Network::RestartGame_LostConnection() {
  if (_isRestarting) return;
  Log::Warning("RestartGame_LostConnection");
  if (altServer) altServer->Disconnect(DisconnectType::LostConnection);
  // Raised before LeaveFor, so listeners hear that the connection was lost before they hear that
  // it has ended.
  OnConnectionLost()();
  LeaveFor(kRestartScene);
}

void Network::RestartGame() {
  if (_isRestarting) return;
  Log::Warning("RestartGame");
  if (altServer) altServer->Disconnect(DisconnectType::Restart);
  _StartLoadInitScene();
}

void Network::_StartLoadInitScene() { LeaveFor(kStartScene); }

void Network::LeaveFor(const std::string& scene) {
  // Set before the listeners below run, so one that asks for a restart itself does not start a
  // second, and OnFixedStep stops polling the transport.
  _isRestarting = true;
  // The flag is static and outlives this object; left set, it would make the next connection
  // restart at its first fixed step.
  AltServer::isErrorReconnect = false;
  // A load of the game scene that is about to begin would cancel this one.
  if (startScreen) startScreen->StopRoutines();
  OnConnectionEnded()();
  if (canvasLogGo) Destroy(*canvasLogGo);
  // The present scene runs until the next is ready, and counts on this object. Put inside it, the two go together.
  GetObject().SetParent(&Object::Create("Leaving"));
  Scenes::Load(scene);
}

}  // namespace Velmora
