#pragma once

#include <memory>
#include <span>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "protocol/start_values.h"
#include "protocol/wire/packet_write_request.h"
#include "protocol/wire/server_action.h"
#include "protocol/wire/traffic_meter.h"

namespace Velmora {

class Ads;
class AltServer;
class Enemies;
class Player;
class StartScreen;
struct Handler;
struct StartParts;
struct AltEventReply;
struct Uri;

// What one stand of the car showroom offers.
struct StandData {
  int StandId = 0;
  bool HasCar = false;
  int CarId = 0;
  Velmora::PriceType PriceType = PriceType::None;
  int Price = 0;
};

// The game's end of the protocol: it connects, logs in, keeps the clocks, sends for every feature and restarts the
// game when the connection is lost. It sits on the object tagged "Core". Incoming messages go to protocol/handlers/.
class Network : public Component, public StartValues {
 public:
  static constexpr CallOrder kOrder = CallOrder::Protocol;

  Network();
  ~Network() override;

  void Connect(const Uri& uri);
  // Requests are never awaited: an answer comes as an ordinary message. Without a connection they are lost.
  void Send(ServerAction action, const PacketWriteRequest& packet = {});
  void Send(uint8_t actionId, const PacketWriteRequest& packet);

  void RequestServerTime();
  void SendLocationNew(int id);
  // These three do nothing until the player has loaded.
  void ChangeRouletteSubscribtion(bool subscribe);
  void MakeRouletteBet(int type, int index, int moneyAmount);
  void CancelRouletteBet();
  // Goes on with a login that stopped to show the server's announcement.
  void AlarmGameMessage_Continue();

  // Back to the start screen at once.
  void RestartGame();
  // The same by way of the reconnection countdown.
  void RestartGame_LostConnection();

  // Seconds: the frame clock, pulled up to the real one whenever it has fallen behind. It never runs backwards.
  double getGameTime();
  // The server's wall clock, against which its deadlines are measured. It survives restarts.
  static UtcTime ServerNow();
  static void SetServerTime(UtcTime serverTime);
  // Sends the first or the next round of the clock synchronisation.
  void SendGameTime();
  // The server's echo of a round; `sent` is game time.
  void OnClockEcho(double sent, int64_t serverMilliseconds);

  // Milliseconds.
  int getPing() const;
  TrafficFigures Traffic() const;
  // There is a player, and it has finished loading.
  bool IsPlayerLoaded() const;
  // Puts the translation of the term into the start screen's progress line, if that screen is still there.
  void ShowProgress(std::string_view term) const;

  // Set by the scene.
  Ref<StartScreen> startScreen;       // empty once the start scene has gone
  std::span<const Handler> handlers;  // every incoming message's, by ascending id
  int versionServer = 0;              // of the protocol
  Ref<Ads> ads;
  Ref<Object> canvasLogGo;
  bool forceStartQuest = false;
  bool forceTestServer = false;
  // The rank badges of first place, second place and the rest: constants, though reached through the connection.
  static constexpr Color32 top_color_1{255, 196, 46};
  static constexpr Color32 top_color_2{205, 214, 224};
  static constexpr Color32 top_color_3{214, 137, 78};

  // Set by the player when it wakes.
  Ref<Player> player;
  Ref<Enemies> enemies;

  std::unique_ptr<AltServer> altServer;  // none until Connect
  bool isTestServer = false;
  bool IsStartConnection = false;
  bool isGooglePlayAuthenticate = false;
  static inline bool isTestDebugLog = false;  // every handler logs its name
  static inline bool isRussian = false;       // the interface language at this start
  // Seconds: game time minus the server's time, from the quickest round of the clock synchronisation.
  double currentServerTimeTemp = 0;

  // Once a login has been accepted and read whole: each feature takes its part of the start values, those of one
  // feature from the parts handed over. A feature of the game scene, which comes later, takes them from startParts.
  Event<const StartParts&> OnLoggedIn;
  // What the login answer brings for one feature each: never null.
  const std::unique_ptr<StartParts> startParts;
  // When the game leaves for the start or the restart scene, while the present scene still runs: what lives for one
  // connection is reset by its listeners.
  static Event<>& OnConnectionEnded();
  // Before that, when the connection was lost.
  static Event<>& OnConnectionLost();

  std::array<std::optional<StandData>, 10> StandDatas;  // by stand id
  Event<const StandData&> OnGetStandData;

 private:
  void OnWake() override;
  void OnFixedStep() override;
  void OnFocus(bool focused);
  void OnQuit();

  void OnConnection(const AltEventReply& reply);
  void OnDisconnection();
  void OnTestInternet();
  Routine RunWebSocket(Uri uri);
  void RestartSoon();
  void _StartLoadInitScene();
  void LeaveFor(const std::string& scene);

  bool _isRestarting = false;
  int countTestTimeServer = 0;
  double lastPing = 9'999'999;  // seconds: the quickest round so far
  double tD = 0;                // seconds: game time minus the frame clock

  static inline Milliseconds _serverTimeOffset{0};
};

}  // namespace Velmora
