// What stands in the street stops a player who walks into it.

#include "engine/physics/physics.h"
#include "player/layers.h"
#include "player/player.h"
#include "support/driver.h"
#include "support/journey.h"

namespace Velmora {
namespace {

constexpr float kPavement = 175.25f;  // world y of the main street's pavements

// The axis of the thin solid that stands within a metre of `guess`, found by level rays along x at knee height.
std::optional<Vec3> PostNear(Player& player, Vec3 guess) {
  constexpr float kWidest = 0.7f;  // metres
  float nearest = kInfinity, least = kInfinity, most = -kInfinity;
  for (float dz = -1; dz <= 1; dz += 0.02f) {
    const Vec3 from = player.ToLocal(guess + Vec3(-1.5f, 0.5f, dz));
    const auto hit = Physics::Raycast(from, {1, 0, 0}, 3, MaskOf(Layers::kDefault));
    if (!hit) continue;
    nearest = std::min(nearest, player.ToWorld(hit->point).x);
    least = std::min(least, guess.z + dz);
    most = std::max(most, guess.z + dz);
  }
  if (nearest == kInfinity || most - least > kWidest) return std::nullopt;
  return Vec3(nearest + (most - least) / 2, guess.y, (least + most) / 2);
}

// The least level distance from a point that the player comes to, from when it is watched.
class Closest {
 public:
  explicit Closest(Journey& game) : _game(game) {
    game.EveryFrame([this] { _least = std::min(_least, Length(Horizontal(_game.Position() - _point))); });
  }

  void Watch(Vec3 point) {
    _point = point;
    _least = kInfinity;
  }
  float Least() const { return _least; }

 private:
  Journey& _game;
  Vec3 _point{kInfinity};
  float _least = kInfinity;
};

// Walks along x from 3 m before the point to 3 m beyond it, a hand's width to one side, watched from the start;
// stopping on the way is no failure.
void WalkPast(Journey& game, Closest& closest, Vec3 point, double seconds = 6) {
  constexpr float kAside = 0.1f;
  game.JumpTo(point + Vec3(-3, 0, kAside));
  closest.Watch(point);
  try {
    game.WalkTo(point + Vec3(3, 0, kAside), 0.3f, seconds);
  } catch (const std::exception&) {
    // Stopped in front of it is as good as going round it.
  }
}

TEST(SolidThings, APlayerGoesRoundALampPostAndASignPostAndNotThroughThem) {
  Journey game;
  Player& player = game.GetPlayer();
  constexpr float kBody = 0.28f;  // the walker's radius, less a little
  const struct {
    const char* what;
    Vec3 guess;  // world space
    float radius;
  } kPosts[] = {{"the street lamp", {-2053.6f, kPavement, 6871.6f}, 0.07f},
                {"the crossing sign", {-2092.8f, kPavement, 6872.4f}, 0.04f}};
  Closest closest(game);
  for (const auto& [what, guess, radius] : kPosts) {
    const auto post = PostNear(player, guess);
    ASSERT_TRUE(post) << what << " stands there";
    WalkPast(game, closest, *post);
    EXPECT_GT(closest.Least(), kBody + radius - 0.03f) << what;
  }
  game.Shot("by_the_sign");
}

TEST(SolidThings, APlayerStopsAtTheSideOfTheirCar) {
  Journey game;
  // Across the pavement, and walked into from the side.
  const Vec3 car(-2080, kPavement, 6866);
  ParkCar(game, 1, car + kUp * 0.2f, 90);
  game.JumpTo(car + Vec3(0, 0, -3));
  float least = kInfinity;
  game.EveryFrame([&] { least = std::min(least, std::abs(game.Position().z - car.z)); });
  try {
    game.WalkTo(car + Vec3(0, 0, 3), 0.3f, 4);
  } catch (const std::exception&) {
  }
  game.Shot("by_the_car");
  EXPECT_GT(least, 0.9f) << "metres from the middle of a car about 1.9 m wide";
}

}  // namespace
}  // namespace Velmora
