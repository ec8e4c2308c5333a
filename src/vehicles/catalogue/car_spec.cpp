/*
 * Works out what the tuning shop sells for one car and at what price. CreateTuningLots hands the
 * spec to a short-lived PriceList, whose steps append their offers to one shared list that is
 * sorted at the end. Most prices are multiples or shares of amounts scaled from the car's
 * TuningPrice, while parts bring their own price and suspension goes by class. Lookups of bodies
 * and class names stand beside it.
 */
#include "vehicles/catalogue/car_spec.h"

#include <algorithm>

namespace Velmora {
namespace {

using enum TuningType;
constexpr PriceType Moneys = PriceType::Moneys, Diamonds = PriceType::Diamonds;

// A flat price by class, independent of TuningPrice.
int SuspensionPrice(CarType type) {
  switch (type) {
    case CarType::Common: return 600;
    case CarType::Offroad: return 1200;
    case CarType::Sport: return 2500;
    case CarType::Supercar:
    case CarType::Other: return 5000;
    default: return 4000;
  }
}

// Lists one car's offers.
class PriceList {
 public:
  // Unit reads _car, which works in this initialiser because _car is declared before _gems. The
  // car is held by reference and must outlive the list.
  explicit PriceList(const CarSpec& car) : _car(car), _gems(Unit(10'000)) {}

  // Callable only on a temporary, since it moves the finished list out and leaves nothing to make
  // a second one from.
  std::vector<TuningLot> Make() && {
    if (_car.HasBodyColor) AddCarPaintTuningLots();
    if (_car.HasTintingColor) AddWindowsColorTuningLots();
    CreatePowerTuningLots();
    CreateBrakesTuningLots();
    CreateTiresTuningLots();
    if (!_car.IsElectric) CreateTransmissionTuningLots();
    CreateDriveTuningLots();
    CreateWeightTuningLots();
    CreateFuelConsumptionTuningLots();
    CreateTankCapacityTuningLots();
    CreateElectronicsTuningLots();
    CreateMusicTuningLots();
    if (!_car.WheelSets.empty()) AddWheelsTuningLots();
    AddBodiesTuningLots();
    AddSpoilersTuningLots();
    if (_car.Suspension) AddSuspensionTuningLot();
    // Groups the offers by kind, then by id. Being stable, the sort leaves offers with equal keys
    // in the order they were added.
    std::ranges::stable_sort(_lots, {}, [](const TuningLot& lot) { return std::pair(lot.TuningType, lot.TuningId); });
    return std::move(_lots);
  }

 private:
  // Rounds up to a whole step before multiplying by 100, so prices are round and at least 100 for
  // any TuningPrice above 0. With 50,000 and a divisor of 1300, 38.46 becomes 39 and the result is
  // 3900.
  int Unit(float divisor) const {
    return static_cast<int>(std::ceil(static_cast<float>(_car.TuningPrice) / divisor) * 100);
  }

  void Add(TuningType type, int id, PriceType currency, int price) { _lots.push_back({type, id, currency, price}); }
  void Add(TuningType type, const ICollectible& part) { Add(type, part.Id, part.PriceType, part.Price); }

  // Four levels for money, and a last one for diamonds.
  void AddLevels(TuningType type, int firstPrice, int diamonds) {
    // Ids run from 1 to 5. A first price of 7800 gives 7800, 15,600, 23,400 and 54,600 for money,
    // then level 5 for diamonds.
    int id = 1;
    for (int factor : {1, 2, 3, 7}) Add(type, id++, Moneys, factor * firstPrice);
    Add(type, id, Diamonds, diamonds);
  }

  void CreatePowerTuningLots() { AddLevels(Power, 2 * Unit(1300), _gems); }
  void CreateBrakesTuningLots() { AddLevels(Brakes, Unit(2400), _gems / 4); }
  void CreateTiresTuningLots() { AddLevels(Tires, Unit(2200), _gems / 3); }
  void CreateTransmissionTuningLots() { AddLevels(Transmission, Unit(2500), _gems / 5); }
  void CreateWeightTuningLots() { AddLevels(Weight, Unit(2500), _gems / 5); }
  void CreateFuelConsumptionTuningLots() { AddLevels(FuelConsumption, Unit(2500), _gems / 5); }
  void CreateTankCapacityTuningLots() { AddLevels(TankCapacity, Unit(2200), _gems / 3); }
  void AddWindowsColorTuningLots() { Add(WindowsColor, 0, Moneys, Unit(1500)); }
  // Offered only along with wheel sets, as AddWheelsTuningLots is its one caller.
  void CreateRimsPaintTuningLots() { Add(RimsColor, 1, Moneys, Unit(1000) / 10); }
  void AddSuspensionTuningLot() { Add(Suspension, -1, Moneys, SuspensionPrice(_car.Type)); }

  void AddCarPaintTuningLots() {
    Add(CarPaint, 1, Moneys, Unit(1000));
    Add(CarPaint, 2, Diamonds, _gems / 10);
    for (int id : {3, 4}) Add(CarPaint, id, Diamonds, _gems / 5);
  }

  void CreateDriveTuningLots() {
    for (int id : {1, 2}) Add(Drive, id, Moneys, 10 * Unit(2400));
    // The whole-number division comes first and drops the remainder: 500 gives 83 * 10 = 830.
    Add(Drive, 3, Diamonds, _gems / 6 * 10);
  }

  void CreateElectronicsTuningLots() {
    for (TuningType assist : {ABS, ESP, TCS}) Add(assist, 1, Moneys, 5 * Unit(2400));
  }

  void CreateMusicTuningLots() {
    Add(Music, 1, Moneys, Unit(220));
    // The prices in diamonds are fixed here, not shares of _gems.
    Add(Music, 2, Diamonds, 1000);
    Add(Music, 3, Diamonds, 5000);
  }

  void AddWheelsTuningLots() {
    for (const WheelSetSpec& set : _car.WheelSets) Add(Wheels, set);
    CreateRimsPaintTuningLots();
  }

  void AddBodiesTuningLots() {
    // Added directly, because Add has no place for the compensation.
    for (const BodySpec& body : _car.Bodies)
      _lots.push_back({Body, body.Id, body.PriceType, body.Price, body.Compensation});
  }

  // The model's own spoilers go first, then those of each body. Several bodies may list the same
  // spoiler, which is offered once, at the price of its first listing.
  void AddSpoilersTuningLots() {
    AddSpoilers(_car.Spoilers);
    for (const BodySpec& body : _car.Bodies) AddSpoilers(body.Spoilers);
  }

  void AddSpoilers(const std::vector<SpoilerSpec>& spoilers) {
    for (const SpoilerSpec& spoiler : spoilers) {
      const auto listsIt = [&](const TuningLot& lot) {
        // The kind is compared too, since ids are unique only within a kind: a wheel set may share
        // a spoiler's id.
        return lot.TuningType == Spoiler && lot.TuningId == spoiler.Id;
      };
      if (std::ranges::none_of(_lots, listsIt)) Add(Spoiler, spoiler);
    }
  }

  const CarSpec& _car;
  int _gems;  // what the prices in diamonds are shares of
  std::vector<TuningLot> _lots;
};

}  // namespace

const char* ClassTerm(CarType type) {
  switch (type) {
    case CarType::Offroad: return "Game/CarClass/OffRoad";
    case CarType::Sport: return "Game/CarClass/Sportcar";
    case CarType::Supercar: return "Game/CarClass/Supercar";
    case CarType::Other: return "Game/CarClass/Other";
    default: return "Game/CarClass/Normal";
  }
}

const BodySpec* CarSpec::GetBodyById(int bodyId) const {
  // The result points into Bodies and is valid only until that vector changes.
  const auto found = std::ranges::find(Bodies, bodyId, &BodySpec::Id);
  return found == Bodies.end() ? nullptr : &*found;
}

std::string CarSpec::GetBodyIcon(int bodyId) const {
  const BodySpec* body = GetBodyById(bodyId);
  return body ? body->Icon : "";
}

std::string CarSpec::GetBodyName(int bodyId) const {
  const BodySpec* body = GetBodyById(bodyId);
  return body ? body->Name : "";
}

void CarSpec::CreateTuningLots() {
  // Replaces the whole list, so a second call does not double the offers. Boats and cars with no
  // tuning price get none.
  TuningLots = TuningPrice > 0 && !IsBoat() ? PriceList(*this).Make() : std::vector<TuningLot>();
}

}  // namespace Velmora
