#pragma once

#include <array>
#include <set>
#include <string>

#include "engine/core/random.h"
#include "server/module.h"

namespace Velmora::Server {

// The car carousel outside the casino. A game takes bids, in money or in diamonds by turns, until its countdown ends;
// a bid must beat the highest and is paid at once, and the bettor it beats gets theirs back. At the end the platform
// spins to a sector drawn by its width among the slots that still hold cars, and the highest bettor wins that slot's
// car into the first free slot of the garage. Without bids the game simply starts again. Clients poll the state; each
// is told of a spin once.
class Carousel : public Module {
 public:
  static constexpr int kSlots = 6;

  explicit Carousel(GameServer& server);

  void OnLeave(Session& session) override;
  void OnTick() override;

  // For tests: the betting ends at the next tick, the spin's angle in place of chance, the spin over at the next tick.
  void EndBetting() {
    if (!_spinning) _endsAt = 0;
  }
  void FixNextAngle(float degrees) { _fixedAngle = degrees; }
  void EndSpin() {
    if (_spinning) _endsAt = 0;
  }
  bool IsSpinning() const { return _spinning; }
  int GameId() const { return _gameId; }

 private:
  void Poll(Session& session, PacketReadRequest& request);
  void Bid(Session& session, PacketReadRequest& request);
  void Answer(Session& session, int64_t known);
  void NewGame();
  void Spin();
  void Award();
  void Changed();
  int SecondsLeft() const;
  PacketWriteRequest State(bool spin) const;

  Rng _random{std::hash<std::string>{}(Random::UniqueId())};
  int _gameId = 0;
  int _plays = 0;  // games of the round so far, this one included
  bool _diamonds = false;
  std::array<int, kSlots> _cars{};
  std::array<int, kSlots> _counts{};
  int _betSum = 0;
  int _bettorAccount = -1;  // account id of the highest bettor
  int _bettorSession = -1;
  std::string _bettorName;
  int64_t _stamp = 0;  // changes with every change of what a poll shows
  double _endsAt = 0;  // Time::Real: the betting's end, or the spin's
  bool _spinning = false;
  float _angle = 0;
  float _fixedAngle = -1;
  int _winSlot = -1;
  int _winCar = -1;
  std::string _winNick;
  std::set<int> _toldOfSpin;  // session ids that have had this game's spin
};

}  // namespace Velmora::Server
