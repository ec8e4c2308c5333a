#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "vehicles/catalogue/car_spec.h"

namespace Velmora {

class CarBody;
class StaticSpoiler;
class Wheel;

// The wheels of a car, in the order of every list of four.
enum Corner { kFrontLeft, kFrontRight, kRearLeft, kRearRight, kCornerCount };
template <class T>
using PerCorner = std::array<T, kCornerCount>;
constexpr bool IsLeft(int corner) { return corner == kFrontLeft || corner == kRearLeft; }

// A set of wheel templates. Only the front right one is needed: the others fall back on it.
struct WheelsSetData : WheelSetSpec {
  Ref<Wheel> FrontLeftWheel;
  Ref<Wheel> FrontRightWheel;
  Ref<Wheel> RearLeftWheel;
  Ref<Wheel> RearRightWheel;
};

// The static spoilers that fit a model or one of its bodies, as templates.
struct SpoilerOffer {
  std::vector<Ref<StaticSpoiler>> AvailableTuningSpoilers;
  Ref<StaticSpoiler> DefaultTuningSpoiler;  // usually none
};

// What a model comes with, and the templates of the parts on offer for it.
struct CarBaseData {
  static constexpr int kMaxSuspensionId = 255;

  bool HasWheels() const { return DefaultWheels.has_value(); }
  bool HasBodies() const { return !AvailableBodies.empty(); }
  // Null for a body that is not on offer; -1 has no special meaning.
  CarBody* GetBodyById(int bodyId) const;
  int DefaultSuspensionId() const;

  Color32 Color1;
  Color32 Color2;
  Color32 ColorChameleon{0, 0, 0, 255};
  Color32 TintingColor{17, 17, 17, 255};
  CarColorType TypeColor = CarColorType::Regular;

  Vec3 CustomWheelsOffset;  // of a bought wheel within its left-hand mount
  std::optional<WheelsSetData> DefaultWheels;
  std::vector<WheelsSetData> AvailableWheels;
  Ref<CarBody> DefaultBody;
  std::vector<Ref<CarBody>> AvailableBodies;
  SpoilerOffer Spoilers;  // of a model without bodies
  std::optional<SuspensionRange> Suspension;
};

using CarBaseDataPtr = std::shared_ptr<const CarBaseData>;

}  // namespace Velmora
