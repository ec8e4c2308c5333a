/*
 * Moves another player's car by hand, frame by frame, and checks the revs, steering, sounds and
 * roof that it shows. Move gives the car no velocity, so revs and wheel angles must follow from
 * how its position changes. The mixing of engine layers is checked on its own as a plain
 * calculation, and one driven car is heard through the captured audio output.
 */
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "vehicles/car_yard.h"
#include "vehicles/sounds/engine_mix.h"

namespace Velmora {
namespace {

class EnemyCarTest : public CarYard {
 public:
  void Move(EnemyCar& car, Vec3 velocity, int frames = 1) {
    for (int frame = 0; frame < frames; ++frame) {
      car.GetObject().Translate(velocity * static_cast<float>(kFrame));
      RunFrames();
    }
  }

  static std::vector<AudioSource*> Sources(const EnemyCar& car) {
    return car.GetObject().GetAllInChildren<AudioSource>();
  }
};

TEST_F(EnemyCarTest, RevsRiseThroughTheGearsAndReverseStaysInFirst) {
  EnemyCar& car = SpawnRemote(kSaloon);
  car.isDriverPlace = true;
  RunFor(2);
  ASSERT_TRUE(car.EngineIsRunning);
  EXPECT_EQ(car.engineRPM, 900);
  // One frame for each 0.1 m/s, so the car gains speed steadily up to 30 m/s, or 108 km/h. The 3
  // percent leaves room for revs that pass the shift point before the gear changes.
  for (float speed = 0; speed < 30; speed += 0.1f) {
    Move(car, kForward * speed);
    EXPECT_LT(car.engineRPM, car.gearShiftUpRPM * 1.03f);
  }
  EXPECT_GE(car.currentGear, 2);
  EXPECT_NEAR(car.throttleInput, 1, 0.01f);

  car.direction = -1;
  // -25 m/s is 90 km/h, yet reverse must stay in gear 0, the lowest, with the revs held at the
  // shift point.
  Move(car, kForward * -25.0f, 5);
  EXPECT_EQ(std::tuple(car.currentGear, car.engineRPM, car.isRpmEngineReverse),
            std::tuple(0, car.gearShiftUpRPM, true));
}

TEST_F(EnemyCarTest, FrontWheelsSteerGraduallyAlongThePathForwardsAndBackwards) {
  EnemyCar& car = SpawnRemote(kSaloon);
  // Move changes the position but not the heading, so the world's right can stand for the car's.
  const auto steering = [&] { return SignedAngle(kRight, car.forwardWheels[0]->Right(), kUp); };
  RunFrames();
  const Vec3 sideways = FromEuler(0, 60, 0) * kForward * 5.0f;
  Move(car, sideways);
  // The path lies 60 degrees off, but the wheels stop at 35; one frame takes them 3.5 degrees, a
  // tenth of the way.
  EXPECT_NEAR(steering(), 3.5f, 0.01f);
  Move(car, sideways, 100);
  EXPECT_NEAR(steering(), 35, 0.1f);
  car.direction = -1;
  Move(car, kForward * -5.0f, 100);
  EXPECT_NEAR(steering(), 0, 0.1f);
}

TEST_F(EnemyCarTest, ItBorrowsSourcesOnlyWhileItCanBeHeard) {
  EnemyCar& car = SpawnRemote(kSaloon);
  car.isDriverPlace = true;
  RunFor(0.5);
  ASSERT_EQ(Sources(car).size(), 1u);
  EXPECT_FALSE(Sources(car)[0]->loop) << "the starter";
  RunFor(3);
  EXPECT_EQ(Sources(car).size(), 2u) << "idle, and the low layer coasting";

  car.isMine = true;
  RunFrames();
  for (const AudioSource* source : Sources(car)) EXPECT_TRUE(source->IsPlaying() && source->spatialBlend == 0);

  int stops = 0;
  car.OnStopEngine.Subscribe(this, [&] { ++stops; });
  car.carDistanceToPlayer = 101;
  RunFrames(5);
  EXPECT_EQ(stops, 1);
  EXPECT_THAT(Sources(car), testing::IsEmpty());
  car.carDistanceToPlayer = 0;
  RunFrames();
  car.Release();
  EXPECT_FALSE(car.GetObject().GetInChildren<AudioSource>(Search::All));
}

TEST_F(EnemyCarTest, OnlyTheFirstRoofChangeAfterASpawnJumps) {
  EnemyCar& car = SpawnRemote(kRoadster);
  const auto raised = [&] { return car.GetObject().FindDescendant("FoldingRoof")->LocalScale().z; };
  car.SetCabriolet(true);
  RunFrames();
  EXPECT_LT(raised(), 0.3f);
  car.SetCabriolet(false);
  RunFor(0.2);
  EXPECT_LT(raised(), 0.5f);
  RunFor(2);
  EXPECT_EQ(raised(), 1);
}

TEST(EngineMix, CrossfadesByRevsAndThrottle) {
  using enum AudioType;
  // The pitch is 0.75 plus the revs' share of 7000, so 1750 rpm gives 0.75 + 0.25 = 1. Throttle
  // splits a layer between two neighbouring slots, the first for power and the second for
  // coasting: in the last row 0.25 parts 0.85 into 0.2125 and 0.6375.
  const struct {
    float rpm, throttle;
    AudioType layout;
    std::vector<float> volumes;  // in the order of SoundType
    float pitch;
  } cases[] = {
      {1750, 1, ThreeSource, {0.425f, 0, 0.2125f, 0, 0, 0, 0.6375f, 0}, 1},
      {3500, 1, ThreeSource, {0.53125f, 0, 0.6375f, 0, 0, 0, 0.425f, 0}, 1.25f},
      {5250, 0, ThreeSource, {0, 0.371875f, 0, 0.53125f, 0, 0.425f, 0.2125f, 0}, 1.5f},
      {5250, 1, TwoSource, {0.371875f, 0, 0, 0, 0.425f, 0, 0.2125f, 0}, 1.5f},
      {700, 0.25f, OneSource, {0, 0, 0, 0, 0.2125f, 0.6375f, 0.765f, 0}, 0.85f},
  };
  for (const auto& c : cases) {
    const EngineMix mix = EngineMix::At(c.rpm, 7000, c.throttle, c.layout, {});
    EXPECT_THAT(mix.volumes, testing::Pointwise(testing::FloatNear(1e-5f), c.volumes)) << c.rpm;
    EXPECT_FLOAT_EQ(mix.pitch, c.pitch);
  }
}

TEST_F(CarYard, ADrivenCarIsHeardFromItsStartUntilItsEngineStops) {
  Object::Create("Ears").Add<AudioListener>();
  const auto loudness = [&] {
    // The first 0.05 s are thrown away, so that the peak is taken from sound made after the latest
    // change.
    audio.Capture(0.05);
    float peak = 0;
    for (Vec2 sample : audio.Capture(0.2)) peak = std::max(peak, std::abs(sample.x));
    return peak;
  };
  Korvel_VehicleController& car = *Spawn(kSaloon).CarControllerKorvel;
  RunFor(1);
  EXPECT_LT(loudness(), 0.01f);
  car.SetEngine(true);
  RunFor(0.1);
  EXPECT_GT(loudness(), 0.03f);
  RunFor(3);
  EXPECT_GT(loudness(), 0.03f);
  car.SetEngine(false);
  RunFrames();
  EXPECT_LT(loudness(), 0.01f);
}

}  // namespace
}  // namespace Velmora
