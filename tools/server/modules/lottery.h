#pragma once

#include "engine/core/random.h"
#include "server/module.h"

namespace Velmora::Server {

// The day's lottery. Tickets cost diamonds or are earned at thresholds of gathered experience; a player stakes any
// number of them in the day's draw. At the draw, at midnight UTC, up to three staked tickets win diamonds; the lottery
// then stays ended for a pause, and the next day's begins. Tickets and the claimed thresholds are the account's; the
// day's stakes and every past winner are kept with the world.
class Lottery : public Module {
 public:
  static constexpr int kTicketPrice = 10;  // diamonds
  static constexpr int kPauseSeconds = 60;
  static constexpr int kPrizes[] = {100, 50, 20};  // diamonds, by place

  explicit Lottery(GameServer& server);

  void NewAccount(Json& account) override;
  void OnLogin(Session& session, LoginAnswer& answer) override;
  void OnTick() override;

  // For tests: the draw now, and the pause over.
  void DrawNow() { _drawAt = 0; }
  void EndPause() {
    if (_pauseUntil != 0) _pauseUntil = 1e-9;  // over at the next tick
  }
  bool IsRunning() const { return _pauseUntil == 0; }

 private:
  void Open(Session& session, PacketReadRequest& request);
  void Buy(Session& session, PacketReadRequest& request);
  void Play(Session& session, PacketReadRequest& request);
  void Winners(Session& session, PacketReadRequest& request);
  void FreeInfo(Session& session, PacketReadRequest& request);
  void ClaimFree(Session& session, PacketReadRequest& request);
  void SendWindow(Session& session);
  void Draw();
  Json& Today();

  Rng _random{std::hash<std::string>{}(Random::UniqueId())};  // its own, as the roulette's
  double _drawAt = 0;                                         // Time::Real
  double _pauseUntil = 0;                                     // Time::Real; 0 while the lottery runs
};

}  // namespace Velmora::Server
