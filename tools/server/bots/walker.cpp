#include "server/bots/walker.h"

namespace Velmora::Server {
namespace {

constexpr float kLeadDistance = 1;
constexpr float kSlowest = 1.2f, kFastest = 1.9f, kJogging = 3.2f;  // m/s
constexpr float kJoggerChance = 0.12f;
constexpr float kPausesPerSecond = 0.015f;
constexpr float kShortestPause = 4, kLongestPause = 12;
// Metres to either side of the pavement's line, so that those who meet pass each other.
constexpr float kKeepRight = 0.5f;
constexpr int kPlacingTries = 100;
// A car is kept clear of as a capsule along its length: its half length less its half width, and its half width with
// a walker's shoulder. Metres.
constexpr float kCarHalfSpine = 1.4f;
constexpr float kCarClearance = 1.0f + 0.35f;

}  // namespace

Walker::Walker(GameServer& server, int number, std::span<const Plan::Block> blocks,
               const std::vector<CarFootprint>& cars)
    : Bot(server, number, kLeadDistance),
      _blocks(blocks),
      _cars(cars),
      _speed(rng.Chance(kJoggerChance) ? kJogging : rng.Range(kSlowest, kFastest)) {}

bool Walker::PlaceIn(const Ring& ring) {
  for (int tries = 0; tries < kPlacingTries; ++tries) {
    Plan::Block block = rng.Pick(_blocks);
    const bool isClockwise = rng.Chance(0.5f);
    const float outward = isClockwise ? -kKeepRight : kKeepRight;
    block.min -= outward;
    block.max += outward;
    auto corners = block.Walk();
    if (!isClockwise) std::ranges::reverse(corners);
    std::ranges::rotate(corners, corners.begin() + rng.Range(0, static_cast<int>(corners.size())));

    const Vec3 start = Lerp(corners.back(), corners.front(), rng.Value());
    if (!ring.Contains(start)) continue;
    _corners = corners;
    _corner = 0;
    StartRoute(start, corners.front());
    return true;
  }
  return false;
}

void Walker::Step(float deltaTime) {
  _pause -= deltaTime;
  if (_pause <= 0 && rng.Chance(kPausesPerSecond * deltaTime)) _pause = rng.Range(kShortestPause, kLongestPause);
  const bool isAway = _pause > 0;
  const Vec3 before = Position();
  if (!isAway) {
    Advance(_speed * deltaTime);
    KeepClearOfCars();
  }
  // Faces the way it went, which is not the lead's while it goes round a car.
  constexpr float kLeastStep = 0.01f;  // metres
  const Vec3 step = Horizontal(Position() - before);
  const Vec3 heading = Length(step) > kLeastStep ? Normalized(step) : Forward();
  client.ReportOnFoot(Position(), ToEuler(LookRotation(heading)), false, isAway);
}

void Walker::KeepClearOfCars() {
  constexpr float kHeadOn = 0.1f;  // the sine below which one walks straight at a car, and is sent to their right
  for (const CarFootprint& car : _cars) {
    const Vec3 offset = Position() - car.position;
    const float along = Clamp(glm::dot(offset, car.forward), -kCarHalfSpine, kCarHalfSpine);
    const Vec3 away = Horizontal(offset - car.forward * along);
    if (Length(away) >= kCarClearance) continue;
    const Vec3 normal = Length(away) > 0 ? Normalized(away) : glm::cross(kUp, car.forward);
    const Vec3 heading = Horizontal(Forward());
    Vec3 out = normal;
    if (Length(heading - normal * glm::dot(heading, normal)) < kHeadOn) {
      out = Normalized(normal + glm::cross(kUp, heading) * kHeadOn);
    }
    Displace(out * kCarClearance - away);
  }
}

Vec3 Walker::NextWaypoint() {
  _corner = (_corner + 1) % _corners.size();
  return _corners[_corner];
}

}  // namespace Velmora::Server
