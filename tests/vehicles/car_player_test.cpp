/*
 * Checks the player's car against the template of its model: which car the pool hands out, how a
 * tuning changes the controller's figures, how moving parts respond over time and how the info
 * panel prints the result. Most tuned figures are compared as multiples of the template's, so that
 * repeated, replaced or removed tunings reveal anything left behind. GoogleTest builds a new yard
 * for each test, so pools do not carry over from one to the next.
 */
#include "engine/physics/rigid_body.h"
#include "vehicles/base/static_spoiler.h"
#include "vehicles/car_yard.h"
#include "vehicles/catalogue/car_data.h"
#include "vehicles/driving/korvel_scene_manager.h"
#include "vehicles/hud/ui_panel_car_info.h"

namespace Velmora {
namespace {

using CarPlayerTest = CarYard;

TEST_F(CarPlayerTest, PoolsReuseCarsAndADisplayCarIsNeverThePlayers) {
  CarPlayer& own = Spawn(kSaloon);
  Object& stand = Object::Create("Stand");
  stand.SetPosition({20, 0, 0});
  CarPlayer& display = cars.SpawnPlayerCar(kSaloon, stand, false, true, true);
  EXPECT_NE(&own, &display);
  EXPECT_EQ(display.GetObject().Position(), stand.Position());
  // The display car was spawned later, yet it must not take over as the active vehicle.
  EXPECT_EQ(Korvel_SceneManager::Instance().activePlayerVehicle, own.CarControllerKorvel);

  display.Release();
  // Hiding the stand after the release shows whether the car is still attached to it: if so, the
  // reused car would be hidden too and fail IsShown.
  stand.SetActive(false);
  EXPECT_EQ(&cars.SpawnPlayerCar(kSaloon), &display);
  EXPECT_FALSE(display.CarControllerKorvel->isGarage);
  EXPECT_TRUE(display.GetObject().IsShown());

  EXPECT_THROW(cars.SpawnRemoteCar(777), std::out_of_range);
  EXPECT_THROW(cars.GetCarSpec(777), std::out_of_range);
  // Two calls threw, but a single error is logged in all.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("Машина не добавлена в спеки"));
}

TEST_F(CarPlayerTest, TuningScalesTheTemplateAndNeverTheLastTuning) {
  const Korvel_VehicleController& stock = cars.GetKorvelCarController(kSaloon);
  const TuningData tuning{.Power = 5,
                          .Brakes = 1,
                          .Tires = 2,
                          .Transmission = 3,
                          .DriveWheel = 3,
                          .Weight = 5,
                          .GasolineConsumption = 5,
                          .GasolineTank = 99,
                          .Abs = 0};
  CarPlayer& car = Spawn(kSaloon, &tuning);
  // Spawn has already applied this tuning. A second time must still give 1.5 times the template's
  // torque, not 1.5 * 1.5 = 2.25 times.
  car.SetTuning(&tuning);
  const Korvel_VehicleController& tuned = *car.CarControllerKorvel;
  EXPECT_FLOAT_EQ(tuned.maxEngineTorque, stock.maxEngineTorque * 1.5f);
  EXPECT_FLOAT_EQ(tuned.brakeTorque, stock.brakeTorque * 1.08f);
  EXPECT_FLOAT_EQ(tuned.markWidthTires, 1.06f);
  EXPECT_FLOAT_EQ(tuned.gearShiftingDelay, stock.gearShiftingDelay * 0.7f);
  EXPECT_FLOAT_EQ(tuned.rigid->Mass(), stock.rigid->Mass() * 0.82f);
  EXPECT_FLOAT_EQ(tuned.fuelConsumptionRate, stock.fuelConsumptionRate / 2);
  EXPECT_EQ(tuned.fuelTankCapacity, stock.fuelTankCapacity) << "a level that the table lacks";
  EXPECT_EQ(tuned.wheelTypeChoise, WheelType::AWD);
  // Abs is set to 0 and overrides the template, while Tcs is left unset and keeps the template's
  // value.
  EXPECT_EQ(std::pair(tuned.ABS, tuned.TCS), std::pair(false, stock.TCS));

  car.SetTuning(nullptr);
  EXPECT_EQ(tuned.maxEngineTorque, stock.maxEngineTorque);
  EXPECT_EQ(tuned.rigid->Mass(), stock.rigid->Mass());
  EXPECT_EQ(std::pair(tuned.ABS, tuned.wheelTypeChoise), std::pair(stock.ABS, stock.wheelTypeChoise));
}

TEST_F(CarPlayerTest, ASpoilerBitesAtSpeedAndAnOldBodysCannotUndoTheNewTuning) {
  TuningData tuning{.Spoiler = 3};
  CarPlayer& car = Spawn(kSaloon, &tuning);
  Korvel_VehicleController& controller = *car.CarControllerKorvel;
  const float torque = controller.maxEngineTorque, downForce = controller.downForce;
  // The list now holds a torque factor of 2 and nothing else, so the rise in down force at speed
  // has to come from another part of the spoiler's effect.
  car.Base().carStaticSpoilerSlot->CurrentSpoiler()->SpoilerData->_dynamicProperties = {
      {CarPropertyType::MaxEngineTorque, true, 2}};
  RunFrames(3);
  EXPECT_EQ(controller.downForce, downForce);
  controller.rigid->SetVelocity(kForward * 30.0f);
  RunFrames(2);
  EXPECT_GT(controller.downForce, downForce);
  EXPECT_EQ(controller.maxEngineTorque, 2 * torque);

  // The assignment resets the fields it does not name, so spoiler 3 goes. It happens while that
  // spoiler still doubles the torque: a leftover factor would give 3 * torque, and restoring a
  // remembered value would give 1 * torque instead of 1.5.
  tuning = {.Power = 5, .Body = 2};
  car.SetTuning(&tuning);
  RunFrames(2);
  EXPECT_FLOAT_EQ(controller.maxEngineTorque, 1.5f * torque);
  EXPECT_EQ(controller.downForce, downForce);
}

TEST_F(CarPlayerTest, TogglesWaitForTheirMovementAndTravelAsOneByte) {
  CarPlayer& supercar = Spawn(kSupercar);
  const Object& stands = *supercar.GetObject().FindDescendant("SpoilerStands");
  const float folded = stands.LocalPosition().y;
  supercar.ToggleSpoiler();
  RunFor(0.2);
  supercar.ToggleSpoiler();
  // The value 1 is the spoiler's bit; a second press that counted would have cleared it.
  EXPECT_EQ(supercar.GetTogglesState().Toggles, 1) << "a press in mid-movement is ignored";
  // Unlike a press, this call in mid-movement is kept for later: 0.8 s after the first press the
  // stands are still up, and 2 s after it they are folded.
  supercar.CloseSpoiler();
  RunFor(0.6);
  EXPECT_GT(stands.LocalPosition().y, folded + 0.15f) << "a forced one waits its turn";
  RunFor(1.2);
  EXPECT_FLOAT_EQ(stands.LocalPosition().y, folded);
  const TuningData winged{.Spoiler = 3};
  supercar.SetTuning(&winged);
  // A fitted spoiler replaces the moving one, whose stands are hidden and can no longer be
  // toggled.
  EXPECT_FALSE(supercar.CanToggleSpoiler() || stands.IsShown());

  CarPlayer& roadster = Spawn(kRoadster, nullptr, {10, 0, 0});
  roadster.ToggleCabriolet();
  roadster.SetHeadlights(true);
  // 12 is binary 1100: the two switches together set bits 2 and 3, clear of the spoiler's bit 0.
  EXPECT_EQ(roadster.GetTogglesState().Toggles, 12);

  CarPlayer& electric = Spawn(kElectric, nullptr, {20, 0, 0});
  const int offroad = electric.CarControllerKorvel->offroadPower;
  electric.ToggleAirSuspension();
  RunFor(2);
  electric.ToggleAirSuspension();
  RunFor(1);
  // The extra offroad power stays while the car is being lowered: still there after 1 s, gone
  // after 2 s.
  EXPECT_GT(electric.CarControllerKorvel->offroadPower, offroad) << "until it has sunk";
  RunFor(1);
  EXPECT_EQ(electric.CarControllerKorvel->offroadPower, offroad);
}

TEST_F(CarPlayerTest, TheInfoPanelShowsATunedCarsFigures) {
  auto& panel = UI_PanelCarInfo::Build(screen);
  const auto text = [&](const char* name) {
    return panel.GetObject().FindDescendant(name)->Require<ui::Label>().PlainText();
  };
  const TuningData tuning{.DriveWheel = 1, .Abs = 1, .Esp = 0, .Tcs = 1};
  panel.SetParams(*Spawn(kSaloon, &tuning).CarControllerKorvel, 4, 0, 1500);
  EXPECT_EQ(text("Drive"), "Front");
  EXPECT_EQ(text("Assists"), "ABS, TCS");
  // A load of 0 is printed as a dash rather than as a number.
  EXPECT_EQ(text("Load"), "-");
  EXPECT_EQ(text("Experience"), "+ 1,500 experience");

  panel.SetParams(150, 0, 0, 900, UI_PanelCarInfo::Drive::AWD, 2, "-", 400, 0);
  EXPECT_EQ(text("Speed"), "150 km/h");
  // 150 km/h fills half of the bar, as on a scale from 0 to 300.
  EXPECT_EQ(panel.GetObject().FindDescendant("SpeedBar")->Require<ui::Slider>().Value(), 0.5f);
  EXPECT_FALSE(panel.GetObject().FindDescendant("Experience")->IsShown());
}

}  // namespace
}  // namespace Velmora
