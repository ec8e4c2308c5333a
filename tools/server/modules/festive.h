#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "server/module.h"

namespace Velmora::Server {

// The festive season: the event calendar, the item hunt and the New Year gifts at the trees.
//
// The calendar is the world's "festive" in the state file: {"active", "huntStart" (Unix ms), "huntMinutes",
// "pauseMinutes"}. While "active" the event is on, which also stands the New Year in the square; from "huntStart" a
// hunt of "huntMinutes" comes after every pause. During a hunt candies stand at points of the square; whoever touches
// one first gets it, and the others see it go. Once half are taken, the rest are made up a minute later. Candies pay
// for spins of the prize strip and are bought with diamonds. Each account keeps "candies" and, per tree,
// "festiveGifts": {"<tree>": {"openAt", "adAt"}} in Unix ms.
class Festive : public Module {
 public:
  static constexpr int kCandyPrice = 5;          // diamonds
  static constexpr int kSpinPrice = 5;           // candies
  static constexpr float kPickUpReach = 8;       // metres from the last report to the candy
  static constexpr int kGiftWaitMinutes = 180;   // until a gift opens by itself
  static constexpr int kGiftAdWaitSeconds = 30;  // until it opens for an ad
  static constexpr int kMostCandiesBought = 1'000'000;
  static constexpr double kRefillSeconds = 60;  // after half of a hunt's candies are taken

  explicit Festive(GameServer& server);

  void NewAccount(Json& account) override;
  void OnLoaded(Session& session) override;
  void OnLeave(Session& session) override;
  void OnTick() override;

  // For a journey or the command line: the event on or off, and a hunt now or one in `minutesToHunt`.
  void SetCalendar(bool active, bool huntNow, int minutesToHunt = 5);
  bool Hunting() const { return _hunting; }
  // The candies that stand, by id, in the world.
  const std::map<int, Vec3>& Candies() const { return _candies; }

 private:
  struct Phase {
    bool active = false;
    bool hunting = false;
    int64_t start = 0;  // Unix ms: this hunt's start while hunting, else the next's
    int minutes = 0;
  };

  void ItemHunt(Session& session, PacketReadRequest& request);
  void Gifts(Session& session, PacketReadRequest& request);
  Phase Now() const;
  void SendState(Session& session) const;
  void SendCandies(Session& session) const;
  void SendPool(Session& session) const;
  void PlaceCandies();
  void GetCandy(Session& session, int id);
  void Spin(Session& session);
  void TakeSpinPrize(Session& session);
  void BuyCandies(Session& session, int count);
  void SendGiftTimes(Session& session, int tree);
  void Grant(Session& session, const Json& prize);
  Json Draw();

  Rng _random{std::hash<std::string>{}(Random::UniqueId())};  // its own, as the roulette's
  std::vector<Json> _pool;                                    // {"rare", "type", "id", "value"}
  std::map<int, Vec3> _candies;
  int _nextCandy = 1;
  bool _hunting = false;
  bool _active = false;
  int64_t _phaseStart = -1;
  double _refillAt = 0;             // Time::Real; 0 when no refill is due
  std::map<int, Json> _spinPrizes;  // by session
  std::map<int, Json> _giftPrizes;  // by session: {"tree", "prize"}
};

}  // namespace Velmora::Server
