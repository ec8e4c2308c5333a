#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "protocol/wire/tuning_type.h"
#include "vehicles/catalogue/car_parts.h"

namespace Velmora {

enum class CarType : int32_t { None = -1, Common, Offroad, Sport, Supercar, Other, Boat = 10, Work = 9999 };

// The term of a class's name, as the car shop and the dealer's stands show it.
const char* ClassTerm(CarType type);

// The money that roadside help takes for topping up a vehicle that has run dry.
inline constexpr int kTopUpFee = 300;

// One thing that the tuning shop sells.
struct TuningLot {
  Velmora::TuningType TuningType = TuningType::None;
  int TuningId = -1;
  Velmora::PriceType PriceType = PriceType::None;
  int Price = 0;
  int Compensation = 0;

  bool operator==(const TuningLot&) const = default;
};

// How far the body can be lowered and raised, in metres.
struct SuspensionRange {
  float MinSuspensionHeight = 0;
  float MaxSuspensionHeight = 0;
  float DefaultSuspensionHeight = 0;
};

// One vehicle of the catalogue. CarController makes its objects.
struct CarSpec {
  bool IsBoat() const { return Type == CarType::Boat; }
  bool CanBuyWithCoins() const { return BuyPrice > 0; }
  bool CanBuyWithDiamonds() const { return BuyPriceInDiamonds > 0; }
  bool CanBuyWithMetal() const { return BuyPriceInMetal > 0; }

  // Null, or empty, for a body that is not on offer.
  const BodySpec* GetBodyById(int bodyId) const;
  std::string GetBodyIcon(int bodyId) const;
  std::string GetBodyName(int bodyId) const;

  // Works TuningLots out from TuningPrice and the parts on offer.
  void CreateTuningLots();

  int Id = 0;
  std::string Name;
  CarType Type = CarType::Common;
  int BuyPrice = 0;  // 0 where it is not sold for that currency
  int BuyPriceInDiamonds = 0;
  int BuyPriceInMetal = 0;
  int SellPrice = 0;
  int TuningPrice = 0;
  int ExpForBuy = 0;
  bool IsRental = false;
  std::string Icon;  // a built-in picture
  std::vector<TuningLot> TuningLots;

  int Places = 0;
  bool IsElectric = false;
  bool IsABS = false;
  bool IsESP = false;
  bool IsTCS = false;

  std::string EngineSound;                               // a folder of sounds/engines
  std::shared_ptr<const nlohmann::json> HandlingFields;  // the catalogue's own fields, which the driving reads
  Color32 Color1;
  Color32 Color2;
  bool HasBodyColor = true;
  bool HasTintingColor = true;
  bool HasAirSuspension = false;
  std::vector<BodySpec> Bodies;  // the factory's first; empty where there is only that
  std::vector<WheelSetSpec> WheelSets;
  std::vector<SpoilerSpec> Spoilers;  // of a model without bodies
  std::optional<SuspensionRange> Suspension;
};

}  // namespace Velmora
