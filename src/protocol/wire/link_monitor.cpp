/*
 * Paces the pings, times their answers and runs the link test, which raises the packet padding in
 * AltServer::minSizePacket. Advance() and OnAnswer() meet in pingGet: a ping clears it, an answer
 * sets it, and the next test step reads it.
 */
#include "protocol/wire/link_monitor.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "protocol/wire/alt_server.h"

namespace Velmora {
namespace {

constexpr float kPingInterval = 2;
constexpr float kTestPingInterval = 0.4f;
constexpr double kLongestSilence = 180;
constexpr int kTestPings = 5;
constexpr int kPaddingStep = 2;
constexpr int kLastPaddingTried = 16;

}  // namespace

void LinkMonitor::Start(bool withLinkTest, double now) {
  lastTimeGetPing = now;
  timeSendPing = 0;
  isTestInternet = withLinkTest;
}

std::optional<LinkMonitor::Ping> LinkMonitor::Advance(float deltaTime, double now) {
  timeSendPing += deltaTime;
  if (timeSendPing <= (isTestInternet ? kTestPingInterval : kPingInterval)) return std::nullopt;
  timeSendPing = 0;

  // The test step judges the previous ping, so it must come before pingGet is cleared below.
  const Ping ping{.id = pingIds++, .endsLinkTest = isTestInternet && AdvanceLinkTest()};
  if (ping.endsLinkTest) isTestInternet = false;
  pingSendedList[ping.id] = {now};
  pingGet = false;
  return ping;
}

bool LinkMonitor::AdvanceLinkTest() {
  // pingGet starts true, so a new monitor's first step counts as answered, and on a prompt link
  // the fifth ping ends the test.
  if (pingGet) return ++testInternetCount == kTestPings;
  testInternetCount = 0;
  // An earlier connection of the process may have tried every size already. Padding further would only grow every
  // packet of the game, without end while a server stays silent.
  if (AltServer::minSizePacket >= kLastPaddingTried) return true;
  AltServer::minSizePacket += kPaddingStep;
  Log::Info("TestInternet. size+2. minSize = {}", AltServer::minSizePacket);
  return AltServer::minSizePacket == kLastPaddingTried;
}

void LinkMonitor::OnAnswer(int id, double now) {
  // Extracting the entry lets an id be timed once. A repeated or unknown id leaves the times alone
  // but still counts as a sign of life.
  if (const auto sent = pingSendedList.extract(id)) {
    std::shift_left(pingArray.begin(), pingArray.end(), 1);
    pingArray.back() = RoundToInt((now - sent.mapped().timeSend) * 1000);
  }
  pingGet = true;
  lastTimeGetPing = now;
}

bool LinkMonitor::IsSilent(double now) const { return now > lastTimeGetPing + kLongestSilence; }

// Times of 40, 50 and 60 followed by 70 leave 50, 60 and 70, a mean of 60.
int LinkMonitor::MeanPing() const { return (pingArray[0] + pingArray[1] + pingArray[2]) / 3; }

}  // namespace Velmora
