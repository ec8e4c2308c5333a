/*
 * Spawns tuned and plain cars side by side and compares their paint, rims, glass, wheels, bodies
 * and spoilers, with an untuned car of the same model as the yardstick. Pooling is tested by
 * releasing a tuned car and spawning its model again, which must hand back the same object without
 * the old looks. The last test walks the built-in catalogue, saves a picture for each vehicle and
 * holds a dressed one to a budget of triangles and draw calls. Colours are read after
 * WaitForPaint, because the materials have to load first.
 */
#include "engine/physics/wheel_collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "support/shots.h"
#include "vehicles/base/car_body.h"
#include "vehicles/base/car_wheels.h"
#include "vehicles/base/wheel.h"
#include "vehicles/car_yard.h"
#include "vehicles/catalogue/car_data.h"
#include "vehicles/driving/korvel_wheel_collider.h"

namespace Velmora {
namespace {

using CarLooks = CarYard;

constexpr Color32 kRed{200, 20, 20}, kGreen{20, 200, 20};

// Both the node and a material of that name must exist, since the search results are dereferenced
// directly. The result refers to the renderer's own material and so shows later changes to it.
const Material& MaterialOf(const PooledVehicle& car, const char* node, std::string_view name) {
  const auto& materials = car.GetObject().FindDescendant(node)->Require<MeshRenderer>().materials;
  return **std::ranges::find(materials, name, &Material::name);
}

Color32 PaintOf(const PooledVehicle& car, const char* node = "Near") {
  return Color32::From(MaterialOf(car, node, "Paint").GetColor("_CarColor"));
}

// Rims are read from the override on material slot 0 of one wheel, whereas paint is read from the
// material itself.
Color32 RimsOf(const PooledVehicle& car) {
  return Color32::From(car.Base()._carWheels->WheelAt(kRearLeft)->_meshFilter->Overrides(0).GetColor("_Color"));
}

// How far the tyre's outer face is from the centre line.
float OuterFace(const PooledVehicle& car, int corner) {
  // The wheel's centre is converted to the car's own space, so the result does not depend on where
  // the car stands, and the absolute value makes left and right comparable.
  const Wheel& wheel = *car.Base()._carWheels->WheelAt(corner);
  return std::abs(car.GetObject().PointToLocal(wheel.GetObject().Position()).x) + wheel.HalfWidth();
}

TEST_F(CarLooks, PaintStaysOnItsOwnCarAndGoesWithItsOwner) {
  const TuningData tuning{.Colors = {{1, 4, kRed}, {4, 3, kGreen}},
                          .WindowsColor = Color32{0, 0, 90, 255},
                          .Wheels = 4,
                          .RimsColor = kGreen,
                          .Body = 2,
                          .Spoiler = 1,
                          .Suspension = 255};
  CarPlayer& car = Spawn(kSaloon, &tuning);
  const EnemyCar& other = SpawnRemote(kSaloon);
  WaitForPaint();
  for (const char* node : {"Near", "Far", "Wing"}) EXPECT_EQ(PaintOf(car, node), kRed) << node;
  EXPECT_EQ(RimsOf(car), kGreen);
  const Material& paint = MaterialOf(car, "Near", "Paint");
  EXPECT_EQ(std::pair(paint.GetFloat("_Shininess"), paint.GetFloat("_IsMate2")), std::pair(0.05f, 1.0f));
  EXPECT_EQ(Color32::From(paint.GetColor("_SpecColor")), kGreen);
  const auto tint = [&] { return Color32::From(MaterialOf(car, "Near", "Glass").GetColor("_Color")); };
  // The tuning asks for alpha 255, but the glass gets 230, and 127 once ReduceWindowsTint is on,
  // so it stays see-through either way.
  EXPECT_EQ(tint(), (Color32{0, 0, 90, 230}));
  EXPECT_EQ(PaintOf(other), cars.GetCarSpec(kSaloon).Color1);

  car.Base().Colors()->ReduceWindowsTint = true;
  car.Base().Colors()->TypeColor = CarColorType::Regular;
  RunFor(0.6);
  EXPECT_EQ(tint().a, 127);
  // The reference was taken before the switch to Regular, so black here means that the same
  // material was changed in place.
  EXPECT_EQ(paint.GetColor("_SpecColor"), kBlack);

  car.Base().Colors()->ReduceWindowsTint = false;  // the hood camera's own
  car.Release();
  // The test stops if the pool hands out another car, because the comparisons below would then say
  // nothing about leftovers.
  ASSERT_EQ(&Spawn(kSaloon), &car);
  RunFrames();
  EXPECT_EQ(PaintOf(car), PaintOf(other));
  EXPECT_EQ(RimsOf(car), RimsOf(other));
  EXPECT_FALSE(car.Base().IsStaticSpoiler());
  EXPECT_EQ(car.Base().CurrentSuspension(), other.Base().CurrentSuspension());
  const auto glassOf = [](const PooledVehicle& vehicle) {
    return MaterialOf(vehicle, "Near", "Glass").GetColor("_Color");
  };
  EXPECT_EQ(glassOf(car), glassOf(other));

  // Someone else's car, seen and then parked in the pool, comes back plain too.
  EnemyCar& seen = SpawnRemote(kSaloon, &tuning, {6, 0, 0});
  WaitForPaint();
  ASSERT_EQ(PaintOf(seen), kRed);
  seen.Release();
  ASSERT_EQ(&SpawnRemote(kSaloon), &seen);
  RunFrames();
  EXPECT_EQ(PaintOf(seen), PaintOf(other));
  EXPECT_EQ(RimsOf(seen), RimsOf(other));
  EXPECT_EQ(glassOf(seen), glassOf(other));
  EXPECT_FALSE(seen.Base().IsStaticSpoiler());
  EXPECT_EQ(seen.Base().CurrentSuspension(), other.Base().CurrentSuspension());
}

TEST_F(CarLooks, WiderWheelsKeepTheFactoryRadiusAndOuterFaceAndStayOnTheGround) {
  constexpr int kHatchback = 2;
  const TuningData wide{.Wheels = 6, .Suspension = 255};
  CarPlayer& driven = Spawn(kHatchback, &wide);
  const EnemyCar& remote = SpawnRemote(kHatchback, &wide, {10, 0, 0});
  const EnemyCar& stock = SpawnRemote(kHatchback, nullptr, {20, 0, 0});
  RunFor(2);
  const float radius = stock.Base()._carWheels->WheelAt(kFrontLeft)->Radius();
  for (const PooledVehicle* car : std::initializer_list<const PooledVehicle*>{&driven, &remote}) {
    for (int corner = 0; corner < kCornerCount; ++corner) {
      const Wheel& wheel = *car->Base()._carWheels->WheelAt(corner);
      EXPECT_NEAR(wheel.Radius(), radius, 0.001f);
      EXPECT_NEAR(OuterFace(*car, corner), OuterFace(stock, corner), 0.001f);
      // The ground's top is at height 0, so a wheel resting on it has its centre one radius up.
      EXPECT_NEAR(wheel.GetObject().Position().y, radius, 0.01f);
      // The cars stand unrotated, so world x is also the car's x, and wheels on opposite sides
      // must face opposite ways.
      EXPECT_EQ(Sign(wheel.GetObject().Right().x), IsLeft(corner) ? -1 : 1);
    }
    // The suspension setting must raise the seat by more than 5 cm while the wheels stay on the
    // ground.
    EXPECT_GT(car->playersPlaces[0]->Position().y, stock.playersPlaces[0]->Position().y + 0.05f);
  }
}

TEST_F(CarLooks, TryingABodyOnKeepsTheOtherPartsAndUnknownPartsAreSkipped) {
  // Body 77 is the unknown part: the car must still end up with a body.
  const TuningData tuning{.Wheels = 3, .RimsColor = kRed, .Body = 77, .Spoiler = 1};
  CarPlayer& car = Spawn(kSaloon, &tuning);
  // No frame has run since the spawn, so the release interrupts the fitting. The next spawn reuses
  // this car, and its wheel colliders must still receive their models.
  car.Release();
  CarBase& base = Spawn(kSaloon, &tuning).Base();
  ASSERT_TRUE(base.CurrentCarBody());
  RunFrames(3);
  EXPECT_TRUE(car.CarControllerKorvel->FrontLeftWheelCollider->wheelModel) << "though released while being fitted";

  base.SetCollectible(TuningType::Body, 2);
  RunFrames(3);
  // Only the body changes, to 2; wheels 3, spoiler 1 and the red rims are those of the tuning.
  EXPECT_EQ(std::tuple(base.GetBodyId(), base.GetWheelsId(), base.GetSpoilerId(), base.RimsColor()),
            std::tuple(2, 3, 1, kRed));
  EXPECT_TRUE(base._carWheels->WheelAt(kRearRight)
                  ->GetObject()
                  .IsInside(*car.CarControllerKorvel->RearRightWheelCollider->wheelModel));
  // The third argument decides about the rims: true keeps the current red, while false takes the
  // colour that belongs to the new wheel set.
  base.SetCollectible(TuningType::Wheels, 2, true);
  EXPECT_EQ(base.RimsColor(), kRed);
  base.SetCollectible(TuningType::Wheels, 4, false);
  EXPECT_EQ(base.RimsColor(), base.GetWheelBaseColor(4));

  // The tuning asks for wheels 3, but a boat has none to fit and reports -1.
  const CarPlayer& boat = Spawn(kBoat, &tuning, {30, 0, 0});
  EXPECT_EQ(boat.Base().GetWheelsId(), -1);
  EXPECT_FALSE(boat.Base().GetCollectible(TuningType::Body, -1));
}

// Renders offscreen so that pictures and render statistics can be taken. The yard's ground is a
// collider without a mesh, so a visible floor is added here along with the light.
class Lineup : public CarYard {
 public:
  Lineup() : CarYard(Display::Offscreen) {
    Object& sun = Object::Create("Sun");
    sun.SetEuler({45, 200, 0});
    sun.Add<Light>(Light::Kind::Sun);
    Object& floor = Object::Create("Floor");
    floor.SetEuler({90, 0, 0});
    floor.SetLocalScale(Vec3(300));
    floor.Add<MeshRenderer>(Mesh::Quad(), Material::Create(Shader::Lit, Color::Hex(0x8E9096)));
    camera.Add<Camera>();
  }

  // Member initialisers run before the constructor's body, so the object exists by the time the
  // body adds the Camera to it.
  Object& camera = Object::Create("Camera");
};

TEST_F(Lineup, EveryVehicleStandsUpWithEveryBodyWithinItsBudget) {
  for (const CarSpec& spec : CarData::BuiltIn().Specs) {
    EXPECT_TRUE(BuiltIn::Exists(spec.Icon));
    // A model with bodies keeps its spoilers per body, so the list must come from the same last
    // body that is fitted below. Where a list is empty, -1 stands for no part.
    const auto& spoilers = spec.Bodies.empty() ? spec.Spoilers : spec.Bodies.back().Spoilers;
    // 1 + Id % 4 stays within 1 to 4: Id 3 gives 4 and Id 4 gives 1.
    const TuningData dressed{.Colors = {{1, 1 + spec.Id % 4, kRed}, {4, 3, kGreen}},
                             .Wheels = spec.WheelSets.empty() ? -1 : spec.WheelSets.back().Id,
                             .Body = spec.Bodies.empty() ? -1 : spec.Bodies.back().Id,
                             .Spoiler = spoilers.empty() ? -1 : spoilers.back().Id};
    CarPlayer& driven = Spawn(spec.Id, nullptr, {2, 0, 0});
    EnemyCar& remote = SpawnRemote(spec.Id, &dressed, {-2.5f, 0, 0});
    remote.GetObject().SetEuler({0, 180, 0});
    remote.SetToggles({0xFF});
    WaitForPaint();
    RunFor(1);

    const Korvel_VehicleController& controller = *driven.CarControllerKorvel;
    EXPECT_EQ(std::tuple(spec.IsBoat(), spec.IsElectric), std::tuple(controller.isBoat, controller.IsElectricCar))
        << spec.Name;
    EXPECT_FALSE(remote.GetObject().GetInChildren<Collider>()) << spec.Name;
    if (!spec.IsBoat()) {
      EXPECT_EQ(std::tuple(spec.IsABS, spec.IsESP, spec.IsTCS),
                std::tuple(controller.ABS, controller.ESP, controller.TCS));
      // Nobody drives the car, so after the wait it must still be within 8 cm of its spawn point.
      EXPECT_LT(Distance(driven.GetObject().Position(), {2, 0, 0}), 0.08f) << spec.Name;
    }

    // Work vehicles and boats are viewed from 1.7 times as far, for instance 9.52 instead of 5.6
    // along z.
    camera.SetPosition(Vec3(3.4f, 2.2f, 5.6f) * (spec.Type == CarType::Work || spec.IsBoat() ? 1.7f : 1.0f));
    camera.LookAt({0, 0.6f, 0});
    SaveShot(fmt::format("vehicle_{:02}", spec.Id));
    // The driven car leaves before the capture, so the budget below is measured on the dressed car
    // and the floor without it.
    driven.Release();
    Render::Capture();
    EXPECT_LT(Render::Stats().triangles, 4000) << spec.Name;
    EXPECT_LE(Render::Stats().drawCalls, 30) << spec.Name;
    // Both places must be empty before the next vehicle of the catalogue is spawned there.
    remote.Release();
  }
}

}  // namespace
}  // namespace Velmora
