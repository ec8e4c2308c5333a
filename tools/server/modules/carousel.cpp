#include "server/modules/carousel.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/time.h"
#include "engine/services/built_in.h"
#include "protocol/wire/currencies.h"
#include "server/modules/balances.h"
#include "server/modules/garage.h"
#include "server/session.h"

namespace Velmora::Server {
namespace {

enum State { kBetting = 1, kTimer = 2, kSpinNow = 3 };

const Json& Data() {
  static const Json data = Json::parse(BuiltIn::Read("data/carousel.json"));
  return data;
}
const Json& Game() { return Data().at("game"); }

// The slot whose sector holds the angle, in degrees from 0 to 360.
int SlotAt(float angle) {
  const Json& sectors = Data().at("sectors");
  for (int slot = 0; slot < static_cast<int>(sectors.size()); ++slot) {
    if (angle >= sectors[slot][0].get<float>() && angle < sectors[slot][1].get<float>()) return slot;
  }
  return static_cast<int>(sectors.size()) - 1;
}

}  // namespace

Carousel::Carousel(GameServer& server) : Module(server) {
  On(ServerAction::RequestCarouselInfo, &Carousel::Poll);
  On(ServerAction::MakeCarouselBet, &Carousel::Bid);
  const Json& capacities = Data().at("capacities");
  const Json& cars = Data().at("cars");
  for (int slot = 0; slot < kSlots; ++slot) {
    _cars[slot] = cars.at(slot);
    _counts[slot] = capacities.at(slot);
  }
  NewGame();
}

void Carousel::NewGame() {
  ++_gameId;
  _plays = _plays % Game().at("maxPlays").get<int>() + 1;
  _diamonds = _gameId % 2 == 0;
  _betSum = 0;
  _bettorAccount = _bettorSession = -1;
  _bettorName.clear();
  _spinning = false;
  _winSlot = -1;
  _toldOfSpin.clear();
  _endsAt = Time::Real() + Game().at("countdownSeconds").get<int>();
  // Every car won: the platform is stocked afresh.
  if (std::all_of(_counts.begin(), _counts.end(), [](int count) { return count == 0; })) {
    for (int slot = 0; slot < kSlots; ++slot) _counts[slot] = Data().at("capacities").at(slot);
  }
  Changed();
}

void Carousel::Changed() { ++_stamp; }

// Of the betting; none are left once the platform spins.
int Carousel::SecondsLeft() const {
  if (_spinning) return 0;
  return std::max(0, static_cast<int>(std::ceil(_endsAt - Time::Real())));
}

void Carousel::OnTick() {
  if (Time::Real() < _endsAt) return;
  if (_spinning) {
    Award();
    NewGame();
  } else if (_bettorAccount == -1) {
    NewGame();
  } else {
    Spin();
  }
}

// The angle falls within a slot that holds cars: a sector without them is drawn again, from the ones left.
void Carousel::Spin() {
  float angle = _fixedAngle;
  _fixedAngle = -1;
  for (int tries = 0; angle < 0 || _counts[SlotAt(angle)] == 0; ++tries) {
    angle = _random.Range(0.0f, 360.0f);
    if (tries > 1000) break;
  }
  _angle = angle;
  _winSlot = SlotAt(angle);
  _spinning = true;
  _endsAt = Time::Real() + Game().at("spinSeconds").get<int>();
  Changed();
}

// A winner who has gone, or whose garage is full, keeps the name on the stand but gets no car; the bid is spent.
void Carousel::Award() {
  if (_winSlot < 0 || _counts[_winSlot] == 0) return;
  --_counts[_winSlot];
  _winCar = _cars[_winSlot];
  _winNick = _bettorName;
  if (Session* winner = server.Find(_bettorSession)) {
    for (Json& slot : winner->Account()["garage"]) {
      if (!slot.is_null()) continue;
      slot = {{"model", _winCar}, {"tuning", Json::object()}};
      break;
    }
    Garage::SendGarage(*winner);
  }
}

// The bid of a leader who leaves goes back to them, and the game is open again.
void Carousel::OnLeave(Session& session) {
  if (_spinning || session.id != _bettorSession) return;
  Balances::Give(session, _diamonds ? PriceType::Diamonds : PriceType::Moneys, _betSum);
  _betSum = 0;
  _bettorAccount = _bettorSession = -1;
  _bettorName.clear();
  Changed();
}

PacketWriteRequest Carousel::State(bool spin) const {
  PacketWriteRequest packet;
  packet.addBool(true).addInt(spin ? kSpinNow : kBetting);
  packet.addBool(_diamonds).addInt(_gameId).addInt(_plays).addInt(Game().at("maxPlays").get<int>()).addLong(_stamp);
  for (const int car : _cars) packet.addInt(car);
  for (const int count : _counts) packet.addInt(count);
  packet.addInt(_betSum).addInt(_bettorAccount).addString(_bettorName).addInt(SecondsLeft());
  if (spin) packet.addFloat(_angle);
  // During the spin the stand still names the last winner; the new one is told with the spin, and shown at its end.
  if (spin) {
    packet.addInt(_cars[_winSlot]).addString(_bettorName);
  } else {
    packet.addInt(_winCar).addString(_winNick);
  }
  return packet;
}

// The full state when something changed since the client's stamp, else only the countdown. A spin is told once.
void Carousel::Poll(Session& session, PacketReadRequest& request) { Answer(session, request.getLong()); }

void Carousel::Answer(Session& session, int64_t known) {
  if (_spinning && !_toldOfSpin.contains(session.id)) {
    _toldOfSpin.insert(session.id);
    return session.Send(ServerEvent::getCaruselInfo, State(true));
  }
  if (_spinning || known == _stamp) {
    return session.Send(ServerEvent::getCaruselInfo,
                        PacketWriteRequest().addBool(true).addInt(kTimer).addInt(SecondsLeft()));
  }
  session.Send(ServerEvent::getCaruselInfo, State(false));
}

// A bid for this game that beats the highest and that the account can pay; whatever the answer, the state follows.
void Carousel::Bid(Session& session, PacketReadRequest& request) {
  const int game = request.getInt();
  const int bid = request.getInt();
  const PriceType currency = _diamonds ? PriceType::Diamonds : PriceType::Moneys;
  if (!_spinning && game == _gameId && bid > _betSum && Balances::Spend(session, currency, bid)) {
    if (Session* beaten = server.Find(_bettorSession)) {
      Balances::Give(*beaten, currency, _betSum);
      if (beaten != &session) Garage::SendGarage(*beaten);
    }
    _betSum = bid;
    _bettorAccount = session.Account().at("id").get<int>();
    _bettorSession = session.id;
    _bettorName = session.avatar.name;
    Changed();
    Garage::SendGarage(session);
  }
  Answer(session, -1);
}

}  // namespace Velmora::Server
