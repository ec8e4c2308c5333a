// Sending, the clocks and the life of the component.

#include "protocol/network.h"

#include "engine/core/log.h"
#include "engine/scene/loop.h"
#include "engine/services/device.h"
#include "engine/services/prefs.h"
#include "engine/services/terms.h"
#include "platform/services/multi.h"
#include "player/player.h"
#include "protocol/start_parts.h"
#include "protocol/start_screen.h"
#include "protocol/wire/alt_server.h"
#include "vehicles/catalogue/my_cars.h"

namespace Velmora {
namespace {

// Seconds by which game time may lag the real clock.
constexpr double kLargestLag = 0.05;
// Echoes to count before loading starts. The quickest one sets the clock, because a short round
// trip leaves the least doubt about when the server read its own time.
constexpr int kClockRounds = 5;
// The share of a round trip that the server's answer is taken to have been under way.
constexpr double kAnswerShare = 1.0 / 3;

}  // namespace

Network::Network() : startParts(std::make_unique<StartParts>()) {}
// Defined here rather than in the header, where AltServer and StartParts are only declared: a
// unique_ptr needs the complete type to destroy what it owns.
Network::~Network() = default;

void Network::OnWake() {
  Log::Warning("Network Awake");
  Log::Info("user : {}", Device::MaskedId(Multi::Instance().auth->DeviceUniqueId()));
  Log::Info("app ver : {}", Device::ApplicationVersion());
  isTestServer = Prefs::GetInt("TestServer") != 0 || forceTestServer;
  // From here getGameTime() starts out equal to the real clock.
  tD = Time::Real() - Time::Now();
  Device::OnFocusChanged().Subscribe(this, &Network::OnFocus);
  Loop::OnQuit().Subscribe(this, &Network::OnQuit);
}

void Network::OnFixedStep() {
  if (!altServer || _isRestarting) return;
  // CheckEvents raises this flag, so the restart comes at a later fixed step, when no listener of
  // the transport is running any more.
  if (AltServer::isErrorReconnect) {
    Log::Error("AltServer.isErrorReconnect. RestartGame");
    return RestartGame_LostConnection();
  }
  altServer->CheckEvents();
}

void Network::OnFocus(bool focused) {
  if (focused && IsPlayerLoaded()) RequestServerTime();
}

void Network::OnQuit() {
  if (altServer) altServer->applicationQuit();
}

void Network::Send(ServerAction action, const PacketWriteRequest& packet) {
  Send(static_cast<uint8_t>(action), packet);
}

void Network::Send(uint8_t actionId, const PacketWriteRequest& packet) {
  if (altServer) altServer->send(actionId, packet);
}

void Network::RequestServerTime() { Send(ServerAction::RequestServerTime); }

void Network::SendLocationNew(int id) { Send(ServerAction::SendNewLocation, PacketWriteRequest().addInt(id)); }

void Network::ChangeRouletteSubscribtion(bool subscribe) {
  if (IsPlayerLoaded()) Send(ServerAction::ChangeRouletteSubscribtion, PacketWriteRequest().addBool(subscribe));
}

void Network::MakeRouletteBet(int type, int index, int moneyAmount) {
  if (!IsPlayerLoaded()) return;
  Send(ServerAction::MakeRouletteBet, PacketWriteRequest().addInt(type).addInt(index).addInt(moneyAmount));
}

void Network::CancelRouletteBet() {
  if (IsPlayerLoaded()) Send(ServerAction::CancelRouletteBet);
}

// The login resumes simply by sending a clock round; the echoes then carry it on to StartLoad.
void Network::AlarmGameMessage_Continue() { SendGameTime(); }

double Network::getGameTime() {
  const double tU = Time::Now();
  const double tS = Time::Real();
  // The offset is only ever raised. With tU = 100 and tD = 2, a real clock of 102.04 is within the
  // allowed lag and the result stays 102; at 102.2 the offset becomes 2.2 and the result jumps to
  // 102.2.
  if (tS > tU + tD + kLargestLag) tD = tS - tU;
  return tU + tD;
}

UtcTime Network::ServerNow() { return Time::Utc() + _serverTimeOffset; }
void Network::SetServerTime(UtcTime serverTime) { _serverTimeOffset = serverTime - Time::Utc(); }

void Network::SendGameTime() { Send(ServerAction::SendGameTime, PacketWriteRequest().addDouble(getGameTime())); }

// Each echo that counts sends the next round, so only one is under way at a time, and the fifth
// starts the loading. An echo after that is dropped, which keeps StartLoad from being called
// twice.
void Network::OnClockEcho(double sent, int64_t serverMilliseconds) {
  if (countTestTimeServer >= kClockRounds) return;
  const double now = getGameTime();
  // An infinite `sent` could give a round trip of minus infinity, which would beat every real one.
  // A rejected or slower round leaves the figures alone but still counts below.
  if (std::isfinite(sent) && now - sent < lastPing) {
    lastPing = now - sent;
    // With sent = 10.0, now = 10.3 and a server time of 5000 ms, the round took 0.3 s, the
    // server's clock is taken to read 5.0 + 0.1 = 5.1 by now, and the difference kept is 5.2.
    currentServerTimeTemp = now - (static_cast<double>(serverMilliseconds) / 1000 + lastPing * kAnswerShare);
  }
  if (++countTestTimeServer < kClockRounds) return SendGameTime();
  startScreen->StartLoad();
}

int Network::getPing() const { return altServer ? altServer->getPing() : 0; }
TrafficFigures Network::Traffic() const { return altServer ? altServer->Traffic() : TrafficFigures{}; }
bool Network::IsPlayerLoaded() const { return player && player->isLoadPlayerProcess; }

void Network::ShowProgress(std::string_view term) const {
  if (startScreen) startScreen->SetProgressText(Translate(term));
}

}  // namespace Velmora
