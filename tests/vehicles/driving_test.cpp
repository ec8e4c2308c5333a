/*
 * Drives catalogue vehicles by simulated key presses and checks what the controller, tyre marks,
 * fuel store, trailer and boats do after set spans of time. Spawn or Drive puts a vehicle at the
 * origin and points `car` at it, Hold sets the keys, which stay down until the next Hold, and the
 * run helpers advance the frames. Release works through `car`, so it has to come before `car` is
 * pointed at another vehicle. `speed` is in km/h, ForwardSpeed in m/s.
 */
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/services/prefs.h"
#include "vehicles/catalogue/tuning_data.h"
#include "vehicles/driving/korvel_skidmarks.h"
#include "vehicles/driving/korvel_truck_trailer.h"
#include "vehicles/proving_ground.h"
#include "world/scenery/get_waves.h"

namespace Velmora {
namespace {

constexpr int kSaloon = 1;
constexpr int kMuscleCar = 5;
constexpr int kOffroader = 30;
constexpr int kLorry = 56;

class CarBehaviour : public ProvingGround {
 protected:
  void Release() { car->GetObject().Require<CarPlayer>().Release(); }
  static int MarksOnRoad() { return Korvel_SkidmarksManager::Instance().MarksOn(kRoadGround).NumMarks(); }
};

TEST_F(CarBehaviour, TheEngineCranksForASecondAndNotAtAllOnceKilled) {
  Spawn(kSaloon).SetEngine(true);
  RunFor(0.9);
  EXPECT_FALSE(car->engineRunning);
  RunFor(0.2);
  EXPECT_TRUE(car->engineRunning);

  // All three calls come with no frame between them, and the last must cancel the start already
  // asked for. The two seconds that follow outlast the crank, so a start left pending would show.
  car->SetEngine(false);
  car->SetEngine(true);
  car->SetEngine(false);
  RunFor(2);
  EXPECT_FALSE(car->engineRunning);
}

TEST_F(CarBehaviour, TheBrakeStopsThenReversesAndTheThrottleUndoesIt) {
  Drive(kSaloon);
  Hold({Key::W});
  RunFor(4);
  // The same key first brakes to a stop and then drives backwards; -4 m/s is about 14 km/h in
  // reverse.
  Hold({Key::S});
  RunFor(4);
  EXPECT_EQ(car->direction, -1);
  EXPECT_LT(car->ForwardSpeed(), -4);
  Hold({Key::W});
  RunFor(4);
  EXPECT_GT(car->ForwardSpeed(), 4);
  EXPECT_EQ(MarksOnRoad(), 0) << "the assists keep the tyres from slipping";
}

TEST_F(CarBehaviour, TheHandbrakeLeavesMarksInARing) {
  Drive(kSaloon);
  Hold({Key::W});
  RunFor(6);
  Hold({Key::Space});
  RunFor(2);
  EXPECT_GT(MarksOnRoad(), 100);

  auto& marks = Korvel_SkidmarksManager::Instance();
  // Each mark is given the index of the one before, so they form one strip with a metre per step;
  // -1 starts it. The mesh stays at 4096 vertices, which is 1024 marks of 4, so the oldest one
  // left is mark 976, reaching back to x = 975. Moving the origin by 1500 then puts that end at
  // -525.
  for (int i = 0, last = -1; i < 2000; ++i) last = marks.AddSkidMark({i, 0, 0}, kUp, 1, last, kRoadGround, 0.3f);
  const auto& renderer = marks.MarksOn(kRoadGround).GetObject().Require<MeshRenderer>();
  EXPECT_EQ(renderer.mesh->Data().positions.size(), 4096u);
  marks.UpdatePositionWorldDifference({1500, 0, 0});
  EXPECT_NEAR(renderer.WorldBounds().min.x, 2000 - 1025 - 1500, 0.1);
}

TEST_F(CarBehaviour, GrassBogsASaloonDownButNotAnOffroaderOrABoostedCar) {
  Pave(GroundMaterials::kGrass);
  const auto speedAfterARun = [&] {
    Hold({Key::W});
    RunFor(20);
    return car->speed;
  };
  Drive(kSaloon);
  EXPECT_NEAR(speedAfterARun(), 38, 4);
  EXPECT_TRUE(Korvel_VehicleController::isBadRoad);

  car->SetOffroadPowerBoost(true);
  // Set during the boost, the 50 is what must be left once the boost is switched off. The car is
  // still rolling from the run before, so this run does not begin at rest.
  car->SetInitialOffroadPower(50);
  EXPECT_GT(speedAfterARun(), 110);
  EXPECT_FALSE(Korvel_VehicleController::isBadRoad);
  car->SetOffroadPowerBoost(false);
  EXPECT_EQ(car->offroadPower, 50);

  Release();
  Drive(kOffroader);
  EXPECT_GT(speedAfterARun(), 90);
}

// From a standstill the heavy tow truck pulls away off grass, and up a town kerb with its nose against it, whether on
// the road or on the grass beside one; a player stopped there must not need a rescue.
TEST_F(CarBehaviour, TheTowTruckPullsAwayOffGrassAndUpAKerb) {
  constexpr int kTowTruck = 18;
  struct Case {
    const char* ground;
    float kerb;  // metres high, across the way 0.05 m ahead of the front tyres; 0 for none. A street's kerb is
                 // about 0.15 m, a job site's 0.35 m.
  };
  for (const auto& [material, kerb] : {Case{GroundMaterials::kGrass, 0}, Case{GroundMaterials::kAsphalt, 0.15f},
                                       Case{GroundMaterials::kGrass, 0.15f}, Case{GroundMaterials::kGrass, 0.35f}}) {
    SCOPED_TRACE(testing::Message() << material << " kerb " << kerb);
    Pave(material);
    Drive(kTowTruck);
    float nose = 0;
    for (const auto& wheel : car->GetObject().GetAllInChildren<WheelCollider>())
      nose = std::max(nose, wheel->GetObject().Position().z + wheel->radius);
    Ref<Collider> step;
    // The box is 3 m deep and centred 1.5 m past the gap, so its near face stands 0.05 m before
    // the tyres; centred at half its height, it rests on the ground.
    if (kerb > 0)
      step = Object::Create("Kerb").Add<BoxCollider>(Vec3(20, kerb, 3), Vec3(0, kerb / 2, nose + 0.05f + 1.5f));
    Hold({Key::W});
    const double took = RunUntil([&] { return car->GetObject().Position().z > 8; }, 15);
    EXPECT_LT(took, 8) << "still at " << car->GetObject().Position().z << " m, " << car->speed << " km/h, "
                       << car->engineRPM << " rpm, gear " << car->currentGear << ", TCS " << car->TCSAct;
    // Let go of the throttle before the next case, or its truck would pull away while Drive still
    // waits for the engine.
    Hold({});
    Release();
    if (step) Destroy(step->GetObject());
    RunFrames();
  }
}

TEST_F(CarBehaviour, ACarOnItsRoofIsRightedAfterThreeSeconds) {
  Drive(kSaloon).GetObject().SetPose({0, 1.6f, 0}, FromEuler(0, 70, 180));
  RunFor(2.8);
  EXPECT_LT(car->GetObject().Up().y, -0.8);
  RunFor(4);
  EXPECT_TRUE(car->isGrounded);
  EXPECT_NEAR(car->GetObject().Euler().y, 70, 8);
}

TEST_F(CarBehaviour, FuelOutlastsThePoolAndIsNeverStoredFromTheGarage) {
  Korvel_VehicleController& shown = *cars->SpawnPlayerCar(kSaloon, true).CarControllerKorvel;
  shown.StartEngine(true);
  RunFor(3);
  const std::string key = shown.GetObject().Name();
  shown.GetObject().Require<CarPlayer>().Release();
  EXPECT_FALSE(Prefs::Has(key));

  EXPECT_NEAR(Drive(kSaloon).fuelTank, 62, 0.1) << "full with nothing stored";
  Release();
  Prefs::SetFloat(key, 1000);
  const TuningData bigTank{.GasolineTank = 5};
  // `car` is not assigned here: it still names the controller released above, so the check relies
  // on the pool handing out that same car again. Spawn will not do, because it sets the tuning to
  // null. Fuel limited by the stock tank of 62 could never pass 63.
  cars->SpawnPlayerCar(kSaloon).SetTuning(&bigTank);
  RunFrames();
  EXPECT_GT(car->fuelTank, 63) << "read after the tuning";
  Release();

  Prefs::SetFloat(key, 0.1f);
  Drive(kSaloon);
  Hold({Key::W});
  RunFor(8);
  EXPECT_FALSE(car->engineRunning);
  // Read while the car is still out, so the empty tank must be stored without waiting for a
  // release; -1 would mean that nothing is stored.
  EXPECT_EQ(Prefs::GetFloat(key, -1), 0);
}

TEST_F(CarBehaviour, BoostQuickensACarUntilTheBottleIsEmpty) {
  Drive(kMuscleCar);
  Hold({Key::W});
  RunUntil([&] { return car->currentGear == 3; }, 30);
  Hold({Key::W, Key::LeftShift});
  const float before = car->speed;
  RunFor(2);
  EXPECT_GT(car->speed - before, 25);
  RunFor(4);
  EXPECT_EQ(car->boostInput, 0);
}

TEST_F(CarBehaviour, ACrashDentsTheBodyUntilTheCarIsReleased) {
  // Meshes are compared by pointer, so a dent shows as a renderer that has been given another
  // mesh. Holding them shared keeps the old ones alive, so no new mesh can take an old address.
  const auto meshes = [&] {
    std::vector<std::shared_ptr<Mesh>> all;
    for (MeshRenderer* renderer : car->GetObject().GetAllInChildren<MeshRenderer>()) all.push_back(renderer->mesh);
    return all;
  };
  Spawn(kLorry);
  const auto whole = meshes();
  Object::Create("Wall").Add<BoxCollider>(Vec3(20, 9, 1), Vec3(0, 0, 8));
  car->rigid->SetVelocity({0, 0, 25});
  RunFor(1);
  EXPECT_NE(meshes(), whole);
  Release();
  EXPECT_EQ(meshes(), whole);
}

TEST_F(CarBehaviour, ATrailerFollowsAndStaysBehindWhenDetached) {
  const Ref<Korvel_TruckTrailer> trailer = Drive(kLorry).attachedTrailer;
  Hold({Key::W, Key::D});
  RunFor(6);
  Hold({Key::W});
  RunFor(5);
  EXPECT_LT(Angle(trailer->GetObject().Forward(), car->GetObject().Forward()), 3);
  trailer->DetachTrailer();
  RunFor(8);
  EXPECT_FALSE(car->isAttachedTrailer);
  EXPECT_GT(Distance(trailer->GetObject().Position(), car->GetObject().Position()), 50);
}

TEST_F(CarBehaviour, MissingGearsAreRecreated) {
  Drive(kSaloon).gears.clear();
  RunFrames(3);
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Gear can not be 0! Recreating gears..."});
  EXPECT_EQ(car->gears.size(), 5u);
}

class EveryBoat : public ProvingGround, public testing::WithParamInterface<int> {
 protected:
  // Without the ground collider the hull has only the water to rest on.
  EveryBoat() { ground->SetEnabled(false); }
  float Draught() const { return GetWaves::GetWaveHeight(Position()) - Position().y; }
};
INSTANTIATE_TEST_SUITE_P(Catalogue, EveryBoat, testing::Values(20, 21), testing::PrintToStringParamName());

TEST_P(EveryBoat, FloatsSailsTurnsAndBurnsFuel) {
  Drive(GetParam()).GetObject().SetEuler({10, 0, 25});
  RunFor(8);
  EXPECT_NEAR(Draught(), 0, 0.06);
  EXPECT_LT(Angle(car->GetObject().Up(), kUp), 1);

  const float fuel = car->fuelTank;
  Hold({Key::W});
  RunFor(30);
  EXPECT_NEAR(car->speed, car->boat_stat_max_speed, 0.1 * car->speed);
  // One unit of fuel lasts a second, so 30 s burn 30, and a tank for 5 minutes would hold 300.
  EXPECT_NEAR(fuel - car->fuelTank, 30, 0.5);
  EXPECT_EQ(car->fuelTankCapacity, car->boat_stat_fuel_minutes * 60);

  Hold({Key::W, Key::D});
  RunFor(4);
  EXPECT_NEAR(car->rigid->AngularVelocity().y, 0.7, 0.3);
  EXPECT_LT(Angle(car->GetObject().Up(), kUp), 15);
  Hold({Key::A});
  RunFor(1.5);
  EXPECT_LT(car->rigid->AngularVelocity().y, -0.1) << "the rudder alone steers too";
}

}  // namespace
}  // namespace Velmora
