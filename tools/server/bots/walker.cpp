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

}  // namespace

Walker::Walker(GameServer& server, int number, std::span<const Plan::Block> blocks)
    : Bot(server, number, kLeadDistance),
      _blocks(blocks),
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
  if (!isAway) Advance(_speed * deltaTime);
  client.ReportOnFoot(Position(), ToEuler(LookRotation(Forward())), false, isAway);
}

Vec3 Walker::NextWaypoint() {
  _corner = (_corner + 1) % _corners.size();
  return _corners[_corner];
}

}  // namespace Velmora::Server
