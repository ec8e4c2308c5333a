// What stands in the street and the fields stops a player who walks or drives into it, and a car rides over stones.

#include <fmt/format.h>

#include "characters/on_foot/character_camera.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "plan/land_cover.h"
#include "plan/world_plan.h"
#include "player/layers.h"
#include "player/player.h"
#include "settings/game_settings.h"
#include "support/driver.h"
#include "support/journey.h"
#include "vehicles/car_player.h"
#include "vehicles/driving/korvel_vehicle_controller.h"

namespace Velmora {
namespace {

constexpr float kPavement = 175.25f;  // world y of the main street's pavements

// The axis of the thin solid that stands within a metre of `guess`, found by level rays along x at knee height.
std::optional<Vec3> PostNear(Player& player, Vec3 guess) {
  constexpr float kWidest = 0.7f;  // metres
  float nearest = kInfinity, least = kInfinity, most = -kInfinity;
  for (float dz = -1; dz <= 1; dz += 0.02f) {
    const Vec3 from = player.ToLocal(guess + Vec3(-1.5f, 0.5f, dz));
    const auto hit = Physics::Raycast(from, {1, 0, 0}, 3, MaskOf(Layers::kDefault, Layers::kPosts));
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

// A lamp post just behind a walker stands between them and the camera: the camera comes in front of it, and goes back
// out once the walker has moved on.
TEST(SolidThings, ALampPostBehindAWalkerNeverHidesThem) {
  Journey game({.prepare = [] { GameSettings::Instance().SetDayNightMode(DayNightCycleMode::Day); }});
  Player& player = game.GetPlayer();
  const auto post = PostNear(player, {-2053.6f, kPavement, 6871.6f});
  ASSERT_TRUE(post);
  CharacterCamera& camera = *player.characterCamera;
  const auto hidden = [&] {
    const Vec3 eye = camera.GetObject().Position();
    const Vec3 chest = player.transform_PlayerController->Position() + kUp * 1.2f;
    return Physics::Raycast(chest, Normalized(eye - chest), Distance(eye, chest), Layers::kSceneryMask).has_value();
  };
  // Facing along +x, with the post 1.2 m behind.
  game.JumpTo(*post + Vec3(1.2f, 0, 0));
  camera.mouseX = 90;
  game.RunFor(1);
  game.Shot("lamp_post_behind_the_walker");
  EXPECT_FALSE(hidden());
  EXPECT_GT(Distance(camera.GetObject().Position(), camera.current_cPos), 0.45f) << "not in the walker's head";

  game.Hold(Key::W, 2);
  game.RunFor(1.5);
  EXPECT_FALSE(hidden());
  EXPECT_NEAR(Distance(camera.GetObject().Position(), camera.current_cPos), camera.currentZoom, 0.05f) << "back out";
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

// A fence that runs along a highway where a field comes up to it, in world space: a point on it, and its direction.
struct FenceSpot {
  Vec3 point;
  Vec3 along;
  Vec3 outward;  // level, away from the road
};

// The fence of a wheat, lavender or rapeseed field nearest to the town, where the ground is nearly level.
FenceSpot FindFence() {
  constexpr Vec3 kTown{-2100, 175, 6877};
  const Plan::WorldPlan& plan = Plan::WorldPlan::Starter();
  std::optional<FenceSpot> best;
  for (const Plan::Road& road : plan.roads.Roads()) {
    const Plan::RoadProfile& profile = Plan::ProfileOf(road.kind);
    if (profile.paved) continue;
    for (float metres = 100; metres < road.Length() - 100; metres += 4) {
      for (const float side : {-1.0f, 1.0f}) {
        const Plan::RoadSection section = road.SectionAt(metres);
        const Vec3 point = section.At(side * (profile.Outer() + 4.5f), -0.15f);
        const auto field = Plan::FieldAt(plan, Plan::Flat(point));
        if (!field || field->crop == Plan::Crop::Orchard || plan.DistanceToSettlement(Plan::Flat(point)) < 40) continue;
        const Vec3 outward = Plan::AtHeight(Plan::RightOf(section.forward) * side, 0);
        const float rise = std::abs(plan.Height(Plan::Flat(point + outward * 25.0f)) - point.y);
        if (rise > 0.8f || (best && Distance(point, kTown) >= Distance(best->point, kTown))) continue;
        best = FenceSpot{point, Plan::AtHeight(section.forward, 0), outward};
      }
    }
  }
  if (!best) throw std::runtime_error("no fence by a field");
  return *best;
}

// Metres per second along the car's nose.
float Speed(const Korvel_VehicleController& car) { return car.ForwardSpeed(); }

// Puts the car `back` metres before the point, its nose at it and rolling at `speed` (m/s), and holds W until it is
// well past the point or has stopped. Returns the fastest that it went.
float DriveAt(Journey& game, Vec3 point, float back, Vec3 from, float speed = 0, double seconds = 8) {
  Player& player = game.GetPlayer();
  Korvel_VehicleController& car = *player.car_Korvel;
  const Vec3 start = point + Normalized(Horizontal(from)) * back;
  player.carPlayer->TeleportFix();
  player.car->SetPose(player.ToLocal(start + kUp * 0.3f), LookRotation(Horizontal(point - start)));
  game.RunFor(1.5);
  car.rigid->SetVelocity(player.car->Forward() * speed);
  float fastest = 0;
  Input::Post(KeyEvent{Key::W, true});
  try {
    game.WaitUntil(
        "the car to stop short or pass",
        [&] {
          fastest = std::max(fastest, Speed(car));
          return Distance(Horizontal(game.Position()), Horizontal(start)) > back + 6 ||
                 (fastest > 3 && Speed(car) < 0.3f);
        },
        seconds);
  } catch (const std::exception&) {
    // Held against it: the test looks at where it is.
  }
  Input::Post(KeyEvent{Key::W, false});
  return fastest;
}

TEST(SolidThings, AFieldFenceStopsACarAt45) {
  Journey game;
  const FenceSpot fence = FindFence();
  game.JumpTo(fence.point + fence.outward * 30.0f);
  ParkCar(game, 1, fence.point + fence.outward * 30.0f + kUp, 0);
  GetIn(game);
  const float fastest = DriveAt(game, fence.point, 20, fence.outward, 45 / 3.6f);
  game.Shot("fence_hit");
  EXPECT_GT(fastest * 3.6f, 42) << "km/h";
  // The car's origin lies between its axles, two metres behind its nose.
  EXPECT_GT(glm::dot(game.Position() - fence.point, fence.outward), 1.5f) << "metres short of the fence, in the field";
}

// The crossing sign at a corner of the kerb, once the player drives; in world space.
Vec3 DriveNearTheCornersSignPost(Journey& game) {
  const auto post = PostNear(game.GetPlayer(), {-2092.8f, kPavement, 6872.4f});
  if (!post) throw std::runtime_error("no sign post at the corner");
  StartDriving(game);
  return *post;
}

TEST(SolidThings, ACarThatHitsASignPostAtTheCornerBacksOffAndIsFreedWithR) {
  Journey game;
  Player& player = game.GetPlayer();
  const Vec3 post = DriveNearTheCornersSignPost(game);
  // Across the corner of the kerb at a slant from either side, as a driver who turns too early, and along the pavements
  // from both sides, so that the post meets the middle and the corners of the car's nose.
  for (const Vec3& from : {Vec3(-0.6f, 0, 1), Vec3(0.5f, 0, 1), Vec3(-1, 0, 0.5f), Vec3(1, 0, 0.3f)}) {
    const float fastest = DriveAt(game, post, 14, from);
    const Vec3 stopped = game.Position();
    game.Shot("sign_post_from_" + std::to_string(static_cast<int>(from.x * 10)));
    EXPECT_GT(fastest * 3.6f, 20) << "km/h";
    EXPECT_LT(Distance(Horizontal(stopped), Horizontal(post)), 3.5f)
        << "it stopped at the post, coming from " << from.x;
    game.Hold(Key::S, 3);
    EXPECT_GT(Distance(game.Position(), stopped), 1.5f) << "reverses away from the post, coming from " << from.x;
  }
  game.Shot("sign_post_hit");

  // Again, and this time R frees it where it stands.
  DriveAt(game, post, 14, Vec3(-0.6f, 0, 1));
  game.RunFor(4.5);
  game.Tap("RotateCar");
  game.RunFor(3);
  game.Shot("sign_post_freed");
  const Vec3 freed = game.Position();
  const Korvel_VehicleController& car = *player.car_Korvel;
  EXPECT_LT(Length(car.rigid->Velocity()), 0.5f) << "at rest on its wheels";
  for (const Key key : {Key::W, Key::S}) {
    const Vec3 before = game.Position();
    game.Hold(key, 2.5);
    EXPECT_GT(Distance(game.Position(), before), 1) << "drives off with " << (key == Key::W ? "W" : "S");
  }
  EXPECT_GT(Distance(Horizontal(freed), Horizontal(post)), 1.2f);
}

// A stretch of guard rail along a highway where the ground falls away, nearest to the town, in world space: a point on
// the face that it turns to the road, its direction, and level away from the road.
struct RailSpot {
  Vec3 point;
  Vec3 along;
  Vec3 outward;
};

RailSpot FindRail() {
  constexpr Vec3 kTown{-2100, 175, 6877};
  constexpr float kDrop = 4, kLookout = 34;  // metres: a little more than the drop that gets a rail, where it looks
  const Plan::WorldPlan& plan = Plan::WorldPlan::Starter();
  std::optional<RailSpot> best;
  for (const Plan::Road& road : plan.roads.Roads()) {
    const Plan::RoadProfile& profile = Plan::ProfileOf(road.kind);
    if (profile.paved) continue;
    const auto sectionAt = [&](float metres, bool reversed) {
      return reversed ? road.SectionAt(road.Length() - metres).Reversed() : road.SectionAt(metres);
    };
    for (float metres = 60; metres < road.Length() - 60; metres += road.spacing) {
      for (const bool reversed : {false, true}) {
        // Straight and with its rail for 20 m either side.
        bool railed = true;
        for (const float aside : {-20.0f, 0.0f, 20.0f}) {
          const Plan::RoadSection section = sectionAt(metres + aside, reversed);
          railed = railed && section.centre.y - plan.Height(Plan::Flat(section.At(kLookout))) > kDrop &&
                   glm::dot(section.forward, sectionAt(metres, reversed).forward) > 0.995f;
        }
        const Plan::RoadSection section = sectionAt(metres, reversed);
        const Vec3 point = section.At(profile.Outer() - 0.2f, 0.5f);
        if (!railed || (best && Distance(point, kTown) >= Distance(best->point, kTown))) continue;
        best = RailSpot{point, Plan::AtHeight(section.forward, 0), Plan::AtHeight(Plan::RightOf(section.forward), 0)};
      }
    }
  }
  if (!best) throw std::runtime_error("no guard rail");
  return *best;
}

// Driven into at a slant at 120 km/h and straight at 80, the rail keeps the car on the road, and the car slides along
// it and drives off again.
TEST(SolidThings, AGuardRailKeepsACarOnTheRoadAndLetsItGo) {
  Journey game;
  const RailSpot rail = FindRail();
  const Vec3 start = rail.point - rail.outward * 4.0f - rail.along * 10.0f;
  game.JumpTo(start);
  ParkCar(game, 1, start + kUp, 0);
  GetIn(game);
  const auto roadSide = [&] { return glm::dot(game.Position() - rail.point, rail.outward); };
  const struct {
    const char* how;
    Vec3 from;  // level, from the rail towards where the car starts
    float back, speed;
    std::vector<Key> offWith;  // W goes on along the rail after a slanting hit, and only S away from a straight one
  } kHits[] = {{"at a slant", Normalized(-rail.outward * 0.26f - rail.along * 0.97f), 18, 120, {Key::W, Key::S}},
               {"straight", -rail.outward, 8, 80, {Key::S}}};
  float farthest = -kInfinity;
  game.EveryFrame([&] { farthest = std::max(farthest, roadSide()); });
  for (const auto& [how, from, back, speed, offWith] : kHits) {
    farthest = -kInfinity;
    const float fastest = DriveAt(game, rail.point, back, from, speed / 3.6f, 4);
    game.Shot(std::string("guard_rail_") + how);
    EXPECT_GT(fastest * 3.6f, speed - 8) << how << ", km/h";
    // The car's origin lies a metre or so inside its side, and two metres behind its nose.
    EXPECT_LT(farthest, -0.7f) << how << ": metres beyond the rail's face";
    EXPECT_GT(game.Position().y, rail.point.y - 1.5f) << how << ": still up on the road";
    for (const Key key : offWith) {
      const Vec3 before = game.Position();
      game.Hold(key, 3);
      const std::string with = key == Key::W ? "W" : "S";
      game.Shot(std::string("guard_rail_") + how + "_then_" + with);
      EXPECT_GT(Distance(game.Position(), before), 1) << how << ": drives off with " << with;
    }
  }
}

// Once more, the wedge that a player met at a kerb corner: rolling at 30 and 45 km/h across the corner, the post
// meeting the middle of the nose or either of its corners, as a driver who turns in too early, and W held on after it.
// Each time the car backs off with S, or else R frees it.
TEST(SolidThings, ACarRollingIntoASignPostAtTheCornerIsNeverWedged) {
  Journey game;
  const Vec3 post = DriveNearTheCornersSignPost(game);
  const Vec3 from = Normalized(Vec3(-0.6f, 0, 1));
  const Vec3 aside = glm::cross(kUp, from);
  for (const float speed : {30.0f, 45.0f}) {
    for (const float offset : {-0.75f, 0.0f, 0.75f}) {
      const std::string how = fmt::format("at {:.0f} km/h, {:+.2f} m aside", speed, offset);
      DriveAt(game, post + aside * offset, 16, from, speed / 3.6f, 5);
      // Pressed on against it, as a player would, before backing off.
      game.Hold(Key::W, 1.5);
      const Vec3 stopped = game.Position();
      game.Shot(fmt::format("sign_post_rolling_{:.0f}_{:+.0f}", speed, offset * 100));
      game.Hold(Key::S, 3);
      if (Distance(game.Position(), stopped) > 1.5f) continue;
      ADD_FAILURE() << "S did not back it off, " << how;
      game.RunFor(4.5);
      game.Tap("RotateCar");
      game.RunFor(3);
      const Vec3 freed = game.Position();
      game.Hold(Key::W, 2.5);
      EXPECT_GT(Distance(game.Position(), freed), 1) << "R freed it, " << how;
    }
  }
}

// A field stone a hand or two high, in world space, where a car can come at it across 25 m of open ground.
std::optional<std::pair<Vec3, Vec3>> FindStone(Player& player, Vec3 around) {
  constexpr float kSearch = 90, kStep = 0.4f;
  for (float dx = -kSearch; dx <= kSearch; dx += kStep) {
    for (float dz = -kSearch; dz <= kSearch; dz += kStep) {
      const Vec3 over = player.ToLocal(around + Vec3(dx, 8, dz));
      const auto top = Physics::Raycast(over, kDown, 30, MaskOf(Layers::kDefault));
      const auto ground = Physics::Raycast(over, kDown, 30, Layers::kGroundMask);
      if (!top || !ground || top->point.y - ground->point.y < 0.15f || top->point.y - ground->point.y > 0.4f) continue;
      for (const Vec3& from : {kForward, kRight, -kForward, -kRight}) {
        const Vec3 start = top->point + from * 26.0f + kUp * 1.2f;
        const Vec3 reach = top->point + from * 1.5f + kUp * 1.2f - start;
        const auto blocked = Physics::SphereCast(start, 1.1f, reach, Length(reach), Layers::kSceneryMask);
        const auto level = Physics::Raycast(start, kDown, 5, Layers::kGroundMask);
        if (!blocked && level && std::abs(level->point.y - ground->point.y) < 1) {
          return std::pair(player.ToWorld(ground->point), from);
        }
      }
    }
  }
  return std::nullopt;
}

TEST(SolidThings, ACarRidesOverAFieldStone) {
  Journey game;
  Player& player = game.GetPlayer();
  const FenceSpot fence = FindFence();
  game.JumpTo(fence.point - fence.outward * 20.0f);
  const auto stone = FindStone(player, fence.point);
  ASSERT_TRUE(stone) << "a stone lies in the meadows by the road";
  const auto& [at, from] = *stone;
  game.JumpTo(at + from * 30.0f);
  ParkCar(game, 1, at + from * 30.0f + kUp, 0);
  game.JumpTo(player.ToWorld(player.car->Position() - player.car->Right() * 1.8f));
  GetIn(game);
  const float fastest = DriveAt(game, at, 24, from);
  game.Shot("stone_passed");
  EXPECT_GT(fastest * 3.6f, 30) << "km/h";
  EXPECT_LT(glm::dot(game.Position() - at, from), -3) << "metres beyond the stone";
}

}  // namespace
}  // namespace Velmora
