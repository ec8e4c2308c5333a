// The cargo that a work vehicle shows: the display's rules, the forklift's fork, the loader's wheels, and the loads
// of the catalogue's work vehicles, the player's and another player's.

#include "vehicles/cargo/transport_cargos.h"
#include "engine/physics/collider.h"
#include "vehicles/car_yard.h"

namespace Velmora {
namespace {

constexpr int kForklift = 16, kLoader = 17, kFlatbed = 14;

// A display with three kinds of cargo, each shown by its own object, counting its events.
class CargoDisplayTest : public SceneTest {
 public:
  CargoDisplayTest() {
    // A kind's number is its index in _cargos plus one, which leaves 0 free to mean no cargo. All
    // of them start hidden.
    for (int kind = 1; kind <= 3; ++kind) {
      Cargo& cargo = load.CreateChild("Cargo" + std::to_string(kind)).Add<Cargo>();
      cargo.GetObject().SetActive(false);
      display._cargos.emplace_back(cargo);
    }
    display.OnShow.Subscribe(this, [this] { ++shows; });
    display.OnHide.Subscribe(this, [this] { ++hides; });
    RunFrames();
  }

  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (const Ref<Cargo>& cargo : display._cargos) shown.push_back(cargo->GetObject().IsActive());
    return shown;
  }

  // Declared before `display`, whose initialiser adds a component to it; in the other order the
  // reference would be used before it is bound.
  Object& load = Object::Create("Load");
  TransportCargos& display = load.Add<TransportCargos>();
  int shows = 0, hides = 0;
};

TEST_F(CargoDisplayTest, ShowsOneKindAtATimeAndTellsOnlyOfAChange) {
  display.ShowCargo(2);
  EXPECT_EQ(Shown(), std::vector<bool>({false, true, false}));
  // Asking again for the kind already on show raises no event, so the count stays at 1.
  display.ShowCargo(2);
  EXPECT_EQ(shows, 1);
  display.ShowCargo(3);
  EXPECT_EQ(Shown(), std::vector<bool>({false, false, true}));
  EXPECT_EQ(std::tuple(display.CurrentCargoTypeIndex(), shows), std::tuple(3, 2));

  // Kind 0 shows nothing, and still counts as a showing.
  display.ShowCargo(0);
  EXPECT_EQ(Shown(), std::vector<bool>({false, false, false}));
  EXPECT_EQ(std::tuple(display.CurrentCargoTypeIndex(), shows, hides), std::tuple(0, 3, 0));

  display.ShowCargo(1);
  // Looks the same as ShowCargo(0), but raises OnHide, and it too puts the kind back to 0.
  display.HideCargo();
  EXPECT_EQ(Shown(), std::vector<bool>({false, false, false}));
  EXPECT_EQ(std::tuple(display.CurrentCargoTypeIndex(), hides), std::tuple(0, 1));
}

TEST_F(CargoDisplayTest, AKindThatTheVehicleLacksShowsNothing) {
  display.ShowCargo(9);
  EXPECT_EQ(Shown(), std::vector<bool>({false, false, false}));
  // The number is kept as given, though no cargo answers to it.
  EXPECT_EQ(display.CurrentCargoTypeIndex(), 9);
}

TEST(BobcatWheel, TurnsItsParentRoundOnlyWhenItFacesBackwards) {
  // The yaw is wrapped into 0 to 360 first, so -45 counts as 315. Strictly between 90 and 270 the
  // result is 180, while both limits themselves give 0, as do the yaws that face forwards. The
  // other two angles are passed on, only wrapped: -10 becomes 350 and 370 becomes 10.
  const struct {
    Vec3 euler, upright;
  } cases[] = {{{0, 90, 0}, {0, 0, 0}},     {{0, 91, 0}, {0, 180, 0}}, {{0, 269.5f, 0}, {0, 180, 0}},
               {{0, 270, 0}, {0, 0, 0}},    {{0, -45, 0}, {0, 0, 0}},  {{-10, 180, 5}, {350, 180, 5}},
               {{370, 0, -360}, {10, 0, 0}}};
  for (const auto& [euler, upright] : cases) {
    const Vec3 turned = BobcatWheel::Upright(euler);
    // The angles are compared as plain numbers, so -10 would not pass for 350 and the wrapping is
    // tested too.
    EXPECT_NEAR(Distance(turned, upright), 0, 1e-3f) << euler.x << " " << euler.y << " " << euler.z;
  }
}

class WorkVehicleTest : public CarYard {};

TEST_F(WorkVehicleTest, AForkliftLiftsEachOfItsSevenCargosAndLowersItsForkEmpty) {
  CarPlayer& car = Spawn(kForklift);
  RunFrames();
  const Ref<Object> load = car.CarControllerKorvel->loadObject;
  ASSERT_TRUE(load);
  auto* display = load->Get<ForkCargo>();
  ASSERT_TRUE(display);
  ASSERT_EQ(display->_cargos.size(), 7u);
  Object& fork = *load->Parent();
  ASSERT_TRUE(fork.Get<Fork>());
  EXPECT_FLOAT_EQ(fork.LocalPosition().y, Fork::kDown);

  for (int kind = 1; kind <= 7; ++kind) {
    // No frame runs between this call and the checks, so both the cargo and the fork must change
    // inside ShowCargo itself.
    display->ShowCargo(kind);
    EXPECT_EQ(display->CurrentForkCargo(), static_cast<ForkCargoType>(kind));
    EXPECT_TRUE(display->_cargos[kind - 1]->GetObject().IsShown());
    EXPECT_FLOAT_EQ(fork.LocalPosition().y, Fork::kUp);
  }
  display->HideCargo();
  EXPECT_FLOAT_EQ(fork.LocalPosition().y, Fork::kDown);
}

TEST_F(WorkVehicleTest, ALoaderCarriesSoilAndAFlatbedItsWholeLoad) {
  CarPlayer& loader = Spawn(kLoader);
  // Ten metres aside, so that the two vehicles do not spawn into each other.
  CarPlayer& flatbed = Spawn(kFlatbed, nullptr, {10, 0, 0});
  RunFrames();
  auto* bucket = loader.CarControllerKorvel->loadObject->Get<BobcatCargo>();
  ASSERT_TRUE(bucket);
  bucket->ShowCargo(static_cast<int>(BobcatCargoType::Soil));
  EXPECT_EQ(bucket->CurrentBobcatCargo(), BobcatCargoType::Soil);
  EXPECT_TRUE(bucket->_cargos.at(0)->GetObject().IsShown());

  const Ref<Object> crates = flatbed.CarControllerKorvel->loadObject;
  ASSERT_TRUE(crates && crates->Get<TransportCargos>());
  // Nobody called ShowCargo on this one: the flatbed shows its load from the start.
  EXPECT_TRUE(crates->IsShown());
}

TEST_F(WorkVehicleTest, AnotherPlayersForkliftShowsTheReportedCargoUntilItGoesBackToThePool) {
  EnemyCar& car = SpawnRemote(kForklift);
  RunFrames();
  ASSERT_TRUE(car.loadObject);
  auto* display = car.loadObject->Get<ForkCargo>();
  ASSERT_TRUE(display);
  car.SetLoadObject(true, 5);
  EXPECT_EQ(display->CurrentForkCargo(), ForkCargoType::Barrels1);
  EXPECT_TRUE(display->_cargos[4]->GetObject().IsShown());
  car.SetLoadObject(true, 0);
  EXPECT_EQ(display->CurrentCargoTypeIndex(), 0);
  // False hides the whole load object, even though a kind comes with it.
  car.SetLoadObject(false, 3);
  EXPECT_FALSE(car.loadObject->IsActive());

  // Shown again first, so that Release has a cargo to clear; otherwise a car taken from the pool
  // could turn up with the load of its last user.
  car.SetLoadObject(true, 2);
  car.Release();
  EXPECT_EQ(display->CurrentCargoTypeIndex(), 0);
  EXPECT_FALSE(car.loadObject->IsActive());
}

}  // namespace
}  // namespace Velmora
