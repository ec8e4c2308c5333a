#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/core/random.h"
#include "server/module.h"

namespace Velmora::Server {

// The casino's roulette and its car giveaway. Draws follow one another for every subscribed player: a countdown in
// which bets are taken and withdrawn, then a roll at whose end a number is drawn and every bet is settled. The
// giveaway's wheel spins at the end of its own countdown; the winner, drawn among the players here who have bet at the
// table since they signed in, is known from the spin's start, and the car goes into the first free slot of the
// winner's garage at the stop. The day's biggest roulette wins are the giveaway's leaderboard, kept with the world.
class Roulette : public Module {
 public:
  explicit Roulette(GameServer& server);

  void OnLoaded(Session& session) override;
  void OnLeave(Session& session) override;
  void OnTick() override;

  // For tests: the next draw's number and the next spin's winning section, in place of chance.
  void FixNextNumber(int number) { _fixedNumber = number; }
  void FixNextSection(int number) { _fixedSection = number; }
  bool IsRolling() const { return _rolling; }
  bool IsSpinning() const { return _spinning; }
  // Ends the phase at the next tick.
  void EndRoulettePhase() { _phaseEnd = 0; }
  void EndGiveawayPhase() { _giveawayEnd = 0; }

 private:
  struct Bet {
    int type = 0;
    int index = 0;
    int amount = 0;
  };

  void Subscribe(Session& session, PacketReadRequest& request);
  void MakeBet(Session& session, PacketReadRequest& request);
  void CancelBet(Session& session, PacketReadRequest& request);
  void SendState(Session& session) const;
  void StartRoll();
  void Draw();
  int Factor(const Bet& bet, int number) const;
  void SendMoney(Session& session) const;

  void StartSpin();
  void EndSpin();
  PacketWriteRequest GiveawayState() const;
  void SendGiveawayToAll() const;
  void RecordWin(const Session& session, int amount);

  // Its own, so that the draws leave the game's shared sequence alone where both run in one process.
  Rng _random{std::hash<std::string>{}(Random::UniqueId())};
  bool _rolling = false;
  double _phaseEnd = 0;  // Time::Real
  int _lastNumber = 0;
  int _fixedNumber = -1;
  std::set<int> _subscribers;  // session ids
  std::map<int, Bet> _bets;    // by session id, in this draw
  std::set<int> _players;      // session ids of those who have bet since they signed in

  bool _spinning = false;
  double _giveawayEnd = 0;
  int _carIndex = 0;
  int _winnerNumber = 0;
  std::string _winnerName;
  int _winnerSession = kNone;
  int _winnerCarId = -1;
  int _fixedSection = -1;
};

// Promo codes, from the world's part of the state file: each grants an amount of money, once per account.
class PromoCodes : public Module {
 public:
  explicit PromoCodes(GameServer& server);
  void NewAccount(Json& account) override;

 private:
  void Activate(Session& session, PacketReadRequest& request);
};

}  // namespace Velmora::Server
