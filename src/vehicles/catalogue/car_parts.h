#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "protocol/wire/currencies.h"

namespace Velmora {

// In place of a part's id: the one that the model comes with.
inline constexpr int kDefaultPart = -1;

// What the tuning shop shows of a part that is bought for one car.
struct ICollectible {
  int Id = 0;
  std::string Name;
  std::string Icon;  // a built-in picture
  Velmora::PriceType PriceType = PriceType::Moneys;
  int Price = 0;
};

struct WheelSetSpec : ICollectible {
  Color32 BaseColor;
};

struct SpoilerSpec : ICollectible {
  float ExtraDownForce = 0;  // N per km/h
};

struct BodySpec : ICollectible {
  int Compensation = 1000;
  std::vector<SpoilerSpec> Spoilers;
};

}  // namespace Velmora
