#pragma once

#include <array>
#include <map>
#include <optional>

namespace Velmora {

// The pings of one connection: when the next is due, how long they take, and the link test that begins it.
// The test pads outgoing packets more and more until pings get through, since some networks drop very short ones.
// Times are seconds on one steady clock.
class LinkMonitor {
 public:
  struct Ping {
    int id = 0;
    bool endsLinkTest = false;
  };

  // A connection has just opened. Silence counts from here.
  void Start(bool withLinkTest, double now);
  // Advances the ping timer; the ping to send now, if one is due.
  std::optional<Ping> Advance(float deltaTime, double now);
  void OnAnswer(int id, double now);

  // No answer for three minutes: none since the connection opened, or none since the last.
  bool IsSilent(double now) const;
  // The mean of the last three round trips in milliseconds; a missing one counts as 0.
  int MeanPing() const;

 private:
  struct PingClass {
    double timeSend = 0;
  };
  bool AdvanceLinkTest();

  int pingIds = 0;
  std::map<int, PingClass> pingSendedList;
  std::array<int, 3> pingArray{};  // milliseconds, oldest first
  float timeSendPing = 0;          // seconds since the last ping
  bool pingGet = true;             // an answer has come since the last ping
  double lastTimeGetPing = 0;      // the last answer, or the opening while none has come
  bool isTestInternet = false;
  int testInternetCount = 0;  // test pings answered in a row
};

}  // namespace Velmora
