/*
 * Drives a bot's car along the lane graph. Placing it picks a free node and starts a route there;
 * each step then works out a speed from the road and the traffic, moves along the route by that
 * much and reports the car through the bot's client. Two nodes are held at a time, the one being
 * driven to and the one after it, which lets the car slow down ahead of a junction.
 */
#include "server/bots/driver.h"

#include <nlohmann/json.hpp>

namespace Velmora::Server {
namespace {

constexpr int kModels[] = {1, 2, 4, 99, 3, 5, 55, 6, 30, 2, 1, 7, 13};
// In the syntax of a car's paint.
constexpr const char* kPaints[] = {"1:1:200:48:44",  "1:1:240:238:230", "1:1:44:48:56",    "1:1:53:116:196",
                                   "1:1:245:197:60", "1:1:60:140:96",   "1:2:150:156:164", "1:1:232:120:48"};

constexpr float kLeadDistance = 3;
// Metres left of the lane inside a junction: following the lead cuts a corner, and must not cut the kerb.
constexpr float kWideTurn = 1.3f;
constexpr float kTurnSpeed = 5.5f, kStreetSpeed = 10, kAvenueSpeed = 13, kHighwaySpeed = 22;  // m/s
constexpr float kAcceleration = 2.5f, kBraking = 7;                                           // m/s²
constexpr float kSlowestHaste = 0.85f, kFastestHaste = 1.15f;

// Metres, between centres.
constexpr float kStoppingGap = 7.5f;
constexpr float kPathHalfWidth = 2.2f;
constexpr float kHeadwaySeconds = 1.4f;
constexpr float kClearStart = 12;
// Bots that block each other at a junction drive on after this many seconds, for a few more.
constexpr float kPatience = 6, kPushingOn = 3;
constexpr float kStandingSpeed = 0.3f;
constexpr float kSameWayCosine = 0.5f;

}  // namespace

Driver::Driver(GameServer& server, int number, std::span<const Plan::LaneNode> lanes,
               const std::vector<RoadUser>& traffic)
    : Bot(server, number, kLeadDistance),
      _lanes(lanes),
      _traffic(traffic),
      _haste(rng.Range(kSlowestHaste, kFastestHaste)) {
  // The stored garage is replaced by this one car before the spawn below. The tuning has the form
  // that TuningFromJson reads: a type's number as the key and a string for the paint.
  client.GetSession().Account()["garage"] =
      Json::array({{{"model", rng.Pick(kModels)}, {"tuning", {{"0", rng.Pick(kPaints)}}}}});
  client.SpawnCar(0, {}, {});
  client.EnterOwnCar();
}

bool Driver::PlaceIn(const Ring& ring) {
  std::vector<int> free;
  for (int node = 0; node < std::ssize(_lanes); ++node) {
    const Vec3 position = _lanes[node].position;
    const auto isInTheWay = [position](const RoadUser& other) {
      return Distance(other.position, position) < kClearStart;
    };
    if (ring.Contains(position) && std::ranges::none_of(_traffic, isInTheWay)) free.push_back(node);
  }
  if (free.empty()) return false;
  const Plan::LaneNode& start = _lanes[rng.Pick(free)];
  // NextWaypoint moves `_nodeAfter` into `_node`, so it has to hold a successor of the start
  // before the route begins. Each node needs at least one successor for these picks.
  _nodeAfter = rng.Pick(start.next);
  StartRoute(start.position, NextWaypoint());
  _speed = kTurnSpeed;
  return true;
}

void Driver::Step(float deltaTime) {
  const float wanted = std::min(SpeedForRoad() * _haste, SpeedForTraffic());
  _speed = MoveTowards(_speed, wanted, (wanted > _speed ? kAcceleration : kBraking) * deltaTime);
  const bool isStuck = _speed < kStandingSpeed || _stuckSeconds > kPatience;
  // Counts up while the car stands. Past 6 s it goes on counting even if the car moves, and
  // SpeedForTraffic lets crossing bots be ignored until it reaches 9 s; then it starts again from
  // 0, so a car still blocked waits another 6 s.
  _stuckSeconds = isStuck && _stuckSeconds < kPatience + kPushingOn ? _stuckSeconds + deltaTime : 0;
  Advance(_speed * deltaTime);
  client.ReportCar(Position(), ToEuler(LookRotation(Forward())));
}

Vec3 Driver::NextWaypoint() {
  _node = _nodeAfter;
  const Plan::LaneNode& node = _lanes[_node];
  _nodeAfter = rng.Pick(node.next);
  if (node.opposite >= 0) return node.position;
  const Vec3 left = glm::cross(Normalized(_lanes[_nodeAfter].position - node.position), kUp);
  return node.position + left * kWideTurn;
}

float Driver::SpeedForRoad() const {
  // Looking one node further on starts the braking before the junction: from an avenue's 13 m/s
  // down to 5.5 takes about 10 m.
  if (_lanes[_node].opposite < 0 || _lanes[_nodeAfter].opposite < 0) return kTurnSpeed;
  switch (_lanes[_node].kind) {
    case Plan::RoadKind::Avenue: return kAvenueSpeed;
    case Plan::RoadKind::Highway: return kHighwaySpeed;
    case Plan::RoadKind::Street: break;
  }
  return kStreetSpeed;
}

float Driver::SpeedForTraffic() const {
  const Vec3 forward = Forward();
  const Vec3 right = glm::cross(kUp, forward);
  float speed = kInfinity;
  for (const RoadUser& other : _traffic) {
    if (other.bot == this) continue;
    const Vec3 way = other.position - Position();
    const float ahead = glm::dot(way, forward);
    if (ahead <= 0 || std::abs(glm::dot(way, right)) > kPathHalfWidth) continue;
    // A heading more than 60 degrees off its own, oncoming included. Bots going the same way and
    // real players still stop the car, however long it has waited.
    const bool isCrossingBot = other.bot && glm::dot(other.forward, forward) < kSameWayCosine;
    if (isCrossingBot && _stuckSeconds > kPatience) continue;
    // With 21.5 m between centres the car may do (21.5 - 7.5) / 1.4 = 10 m/s, and at 7.5 m or less
    // it must stop.
    speed = std::min(speed, std::max(ahead - kStoppingGap, 0.0f) / kHeadwaySeconds);
  }
  return speed;
}

}  // namespace Velmora::Server
