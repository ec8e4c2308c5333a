/*
 * Runs the roulette table and the giveaway wheel as two separate clocks, both driven by OnTick and
 * each switching between a countdown and a spin. A stake leaves the account when the bet is made
 * and waits in _bets until it is cancelled, refunded on leaving, or settled by Draw. Betting also
 * enters the player in _players, from which StartSpin picks the giveaway's winner, and wins paid
 * by Draw fill the leaderboard that goes out with the giveaway's state. Limits, rewards, durations
 * and cars come from one JSON table. Promo codes are handled apart, from the world's state.
 */
#include "server/modules/roulette.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/services/built_in.h"
#include "protocol/wire/currencies.h"
#include "server/modules/balances.h"
#include "server/modules/garage.h"
#include "server/session.h"

namespace Velmora::Server {
namespace {

// MakeBet takes the type from the packet as a plain int and compares it with these, so their order
// is part of the protocol.
enum BetType { kColor, kRow, kNumber };
// Sent to the client as an int, so the order matters here too.
enum ResultCode { kSuccess, kAlreadyActivated, kNotExist };
constexpr int kTopSize = 10;

// Parsed on the first call and then kept, so the references that Rules and Wheel return into it
// stay good.
const Json& Table() {
  static const Json table = Json::parse(BuiltIn::Read("data/roulette.json"));
  return table;
}
const Json& Rules() { return Table().at("roulette"); }
const Json& Wheel() { return Table().at("giveaway"); }

int Countdown() { return Rules().at("countdownSeconds"); }
// The colours are listed from the lowest number on: if that is 0, number 7 has entry 7. Outside
// the list the answer is -1, which matches no bet, since MakeBet admits only colours 0 to 2.
int NumberColor(int number) {
  const Json& colors = Rules().at("numberColors");
  const int index = number - Rules().at("minNumber").get<int>();
  return index >= 0 && index < static_cast<int>(colors.size()) ? colors[index].get<int>() : -1;
}

// The codes a new world starts with; the state file keeps them and may be edited.
Json DefaultCodes() { return {{"VELMORA", {{"money", 5000}}}, {"CASINO", {{"money", 2000}}}}; }

}  // namespace

// Both clocks begin with a countdown, so nothing rolls or spins right after the start.
Roulette::Roulette(GameServer& server) : Module(server) {
  On(ServerAction::ChangeRouletteSubscribtion, &Roulette::Subscribe);
  On(ServerAction::MakeRouletteBet, &Roulette::MakeBet);
  On(ServerAction::CancelRouletteBet, &Roulette::CancelBet);
  _phaseEnd = Time::Real() + Countdown();
  _giveawayEnd = Time::Real() + Wheel().at("countdownSeconds").get<int>();
}

void Roulette::OnLoaded(Session& session) { session.Send(ServerEvent::GetRouletteGiveawayState, GiveawayState()); }

// A bet still open when its player leaves goes back to the account.
void Roulette::OnLeave(Session& session) {
  _subscribers.erase(session.id);
  // A player who leaves is also out of the giveaway until the next bet after signing in again.
  _players.erase(session.id);
  const auto bet = _bets.find(session.id);
  if (bet == _bets.end()) return;
  // The refund does not depend on the phase: even during a roll the number has not been drawn yet,
  // as Draw does that at its end.
  Balances::Give(session, PriceType::Moneys, bet->second.amount);
  _bets.erase(bet);
}

// Each clock takes at most one step a tick, and each step sets its next end from the current time.
// A late tick therefore shifts the schedule and leaves no phases to catch up on. An end of 0 is
// due at once.
void Roulette::OnTick() {
  const double now = Time::Real();
  if (now >= _phaseEnd) _rolling ? Draw() : StartRoll();
  if (now >= _giveawayEnd) _spinning ? EndSpin() : StartSpin();
}

void Roulette::Subscribe(Session& session, PacketReadRequest& request) {
  if (request.getBool()) {
    _subscribers.insert(session.id);
    SendState(session);
  } else {
    _subscribers.erase(session.id);
  }
}

void Roulette::SendState(Session& session) const {
  PacketWriteRequest state;
  // The time goes out as seconds left, not as a moment, and is held at zero because the phase may
  // be over before the tick that ends it.
  state.addBool(_rolling).addInt(_lastNumber).addFloat(static_cast<float>(std::max(0.0, _phaseEnd - Time::Real())));
  const auto bet = _bets.find(session.id);
  state.addBool(bet != _bets.end());
  // These three follow only when the flag before them is true.
  if (bet != _bets.end()) state.addInt(bet->second.type).addInt(bet->second.index).addInt(bet->second.amount);
  session.Send(ServerEvent::GetRouletteState, state);
}

void Roulette::SendMoney(Session& session) const {
  session.Send(ServerEvent::getUpdateMoneys, PacketWriteRequest().addInt(Balances::Amount(session, PriceType::Moneys)));
}

// One bet a draw, during the countdown, on something the board has, of at least the smallest stake and no more than
// the account holds. A refused bet is answered with the state as it stands.
void Roulette::MakeBet(Session& session, PacketReadRequest& request) {
  // Braces evaluate their elements from left to right, which fixes the reading order as type,
  // index, amount. Passing the reads as arguments in parentheses to a function would not.
  Bet bet{request.getInt(), request.getInt(), request.getInt()};
  const int min = Rules().at("minNumber");
  const int max = Rules().at("maxNumber");
  // Tens, rounded up: numbers 0 to 36 are 37, and (37 + 9) / 10 gives 4 rows, with indices 0 to 3.
  const int rows = (max - min + 1 + 9) / 10;
  const bool known = (bet.type == kColor && bet.index >= 0 && bet.index <= 2) ||
                     (bet.type == kRow && bet.index >= 0 && bet.index < rows) ||
                     (bet.type == kNumber && bet.index >= min && bet.index <= max);
  // Spend comes last because it takes the money: a bet refused by an earlier test must cost
  // nothing.
  if (!_rolling && !_bets.contains(session.id) && known && bet.amount >= Rules().at("minBet").get<int>() &&
      Balances::Spend(session, PriceType::Moneys, bet.amount)) {
    _bets[session.id] = bet;
    // The entry outlasts the bet: a draw leaves it in place, and OnLeave erases it.
    _players.insert(session.id);
    SendMoney(session);
  }
  SendState(session);
}

// Once the roll has begun the bet stands, and the request is answered with the unchanged state.
void Roulette::CancelBet(Session& session, PacketReadRequest&) {
  const auto bet = _bets.find(session.id);
  if (!_rolling && bet != _bets.end()) {
    Balances::Give(session, PriceType::Moneys, bet->second.amount);
    _bets.erase(bet);
    SendMoney(session);
  }
  SendState(session);
}

// The flag is set before the states are sent, so that they announce the roll; from here on MakeBet
// and CancelBet refuse.
void Roulette::StartRoll() {
  _rolling = true;
  _phaseEnd = Time::Real() + Rules().at("rollSeconds").get<int>();
  for (const int id : _subscribers) {
    if (Session* session = server.Find(id)) SendState(*session);
  }
}

// What the stake is multiplied by, 0 for a lost bet. The stake was already taken in MakeBet, so
// the product is the whole payout: a stake of 100 at factor 2 returns 200, a gain of 100.
int Roulette::Factor(const Bet& bet, int number) const {
  switch (bet.type) {
    case kColor:
      if (NumberColor(number) != bet.index) return 0;
      return bet.index == 2 ? Rules().at("greenColorReward").get<int>() : Rules().at("colorReward").get<int>();
    // Rows go by tens: 27 / 10 is 2, so 27 wins for row 2.
    case kRow: return number / 10 == bet.index ? Rules().at("rowReward").get<int>() : 0;
    case kNumber: return number == bet.index ? Rules().at("numberReward").get<int>() : 0;
    default: return 0;
  }
}

// Each bet's result goes before the state that clears it, so that the table still knows the bet was made.
void Roulette::Draw() {
  const int min = Rules().at("minNumber");
  const int max = Rules().at("maxNumber");
  // A fixed number counts only if the board has it, and for one draw, as it is reset below. Range
  // leaves out its upper end, hence max + 1.
  _lastNumber = _fixedNumber >= min && _fixedNumber <= max ? _fixedNumber : _random.Range(min, max + 1);
  _fixedNumber = -1;
  _rolling = false;
  _phaseEnd = Time::Real() + Countdown();
  // Moving the bets into a local map empties _bets for the new countdown, so the states sent at
  // the end report no open bet.
  std::map<int, Bet> bets;
  std::swap(bets, _bets);
  for (const auto& [id, bet] : bets) {
    Session* session = server.Find(id);
    if (!session) continue;
    const int won = bet.amount * Factor(bet, _lastNumber);
    if (won > 0) {
      Balances::Give(*session, PriceType::Moneys, won);
      RecordWin(*session, won);
    }
    // A lost bet is answered too, with 0 won. This goes to everyone who bet, subscribed or not.
    session->Send(
        ServerEvent::GetRouletteResult,
        PacketWriteRequest().addInt(bet.type).addInt(bet.index).addInt(won).addInt(bet.amount).addInt(_lastNumber));
    SendMoney(*session);
  }
  for (const int id : _subscribers) {
    if (Session* session = server.Find(id)) SendState(*session);
  }
}

// The new win is added at the end and the sort is stable, so equal wins stay in the order they
// came. On a full list, a win that only equals the tenth lands eleventh and is cut. The amount is
// the whole payout, stake included.
void Roulette::RecordWin(const Session& session, int amount) {
  Json& best = server.World()["roulette"]["best"];
  if (!best.is_array()) best = Json::array();
  best.push_back({{"name", session.avatar.name}, {"won", amount}});
  std::stable_sort(best.begin(), best.end(), [](const Json& a, const Json& b) { return a.at("won") > b.at("won"); });
  if (best.size() > kTopSize) best.erase(best.begin() + kTopSize, best.end());
}

PacketWriteRequest Roulette::GiveawayState() const {
  const Json& cars = Wheel().at("cars");
  // The cars come round in turn: with 3 cars, index 4 gives the second. During a spin this is
  // still the car being played for, since _carIndex moves on only in EndSpin.
  const int nextCar = cars.at(_carIndex % cars.size());
  PacketWriteRequest state;
  // While the wheel turns, the name is blank and the car id -1, though both are already settled;
  // only the section number is shown.
  state.addBool(_spinning).addInt(_winnerNumber).addString(_spinning ? std::string() : _winnerName);
  state.addInt(_spinning ? -1 : _winnerCarId).addInt(nextCar);
  state.addInt(static_cast<int>(std::max(0.0, _giveawayEnd - Time::Real())));
  // A copy, with an empty list where no win has been recorded yet, so reading the state adds
  // nothing to the world.
  const Json best = server.World().value("roulette", Json::object()).value("best", Json::array());
  state.addInt(static_cast<int>(best.size()));
  for (size_t i = 0; i < best.size(); ++i) {
    state.addInt(static_cast<int>(i) + 1)
        .addString(best[i].at("name").get<std::string>())
        .addInt(best[i].at("won").get<int>());
  }
  return state;
}

void Roulette::SendGiveawayToAll() const {
  const PacketWriteRequest state = GiveawayState();
  server.ForEachListener([&state](Session& session) { session.Send(ServerEvent::GetRouletteGiveawayState, state); });
}

// The winning section is drawn as the spin starts and sent with it, so that every wheel turns onto it; the winner's
// name follows at the stop.
void Roulette::StartSpin() {
  const Json& sections = Wheel().at("sections");
  _spinning = true;
  _giveawayEnd = Time::Real() + Wheel().at("spinDuration").get<double>();
  // The fixed section is used only if the wheel has that number; otherwise chance picks one.
  bool fixed = false;
  for (const Json& section : sections) fixed |= section.at("number").get<int>() == _fixedSection;
  _winnerNumber =
      fixed ? _fixedSection : sections.at(_random.Range(0, static_cast<int>(sections.size()))).at("number").get<int>();
  _fixedSection = -1;
  std::vector<const Session*> players;
  for (const int id : _players) {
    if (const Session* session = server.Find(id)) players.push_back(session);
  }
  const Json& cars = Wheel().at("cars");
  // Drawn apart from the section, which does not affect who wins. With no players the wheel still
  // spins, with no name and car id -1.
  const Session* winner = players.empty() ? nullptr : players[_random.Range(0, static_cast<int>(players.size()))];
  _winnerCarId = winner ? cars.at(_carIndex % cars.size()).get<int>() : -1;
  _winnerName = winner ? winner->avatar.name : std::string();
  // The id is kept rather than the pointer, because the session may be gone by the time EndSpin
  // looks it up.
  _winnerSession = winner ? winner->id : kNone;
  SendGiveawayToAll();
}

// A winner who has gone, or whose garage is full, is still named, but gets no car.
void Roulette::EndSpin() {
  _spinning = false;
  _giveawayEnd = Time::Real() + Wheel().at("countdownSeconds").get<int>();
  // The next car comes up after any spin that had a winner, even if the car could not be handed
  // over. Without a winner the same car is offered again.
  if (_winnerCarId != -1) ++_carIndex;
  if (Session* winner = _winnerCarId != -1 ? server.Find(_winnerSession) : nullptr) {
    Json& garage = winner->Account()["garage"];
    for (Json& slot : garage) {
      if (!slot.is_null()) continue;
      slot = {{"model", _winnerCarId}, {"tuning", Json::object()}};
      Garage::SendGarage(*winner);
      break;
    }
  }
  SendGiveawayToAll();
}

PromoCodes::PromoCodes(GameServer& server) : Module(server) {
  On(ServerAction::ActivatePromoCode, &PromoCodes::Activate);
  // Written only when the key is missing, so a list that was edited, or emptied, is left as it is.
  if (!server.World().contains("promoCodes")) server.World()["promoCodes"] = DefaultCodes();
}

void PromoCodes::NewAccount(Json& account) { account["promoCodesUsed"] = Json::array(); }

// The code as typed; a code is looked up exactly, and used once per account.
void PromoCodes::Activate(Session& session, PacketReadRequest& request) {
  const std::string code = request.getString();
  request.getByte();  // the platform, which no code depends on here
  const Json& codes = server.World()["promoCodes"];
  Json& used = session.Account()["promoCodesUsed"];
  if (!used.is_array()) used = Json::array();
  int result = kSuccess;
  // Existence is tested first, so a code since removed from the world is answered as not existing
  // even to an account that has used it.
  if (!codes.is_object() || !codes.contains(code) || !codes.at(code).is_object()) {
    result = kNotExist;
  } else if (std::ranges::find(used, Json(code)) != used.end()) {
    result = kAlreadyActivated;
  } else {
    // Marked as used whatever it grants: a code without a positive amount of money still counts as
    // activated and is answered with success.
    used.push_back(code);
    const Json& gift = codes.at(code);
    if (const int money = gift.value("money", 0); money > 0) {
      Balances::Give(session, PriceType::Moneys, money);
      session.Send(ServerEvent::getUpdateMoneys,
                   PacketWriteRequest().addInt(Balances::Amount(session, PriceType::Moneys)));
    }
  }
  session.Send(ServerEvent::GetActivatePromoCodeResult, PacketWriteRequest().addString(code).addInt(result));
}

}  // namespace Velmora::Server
