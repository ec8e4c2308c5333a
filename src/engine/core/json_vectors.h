#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/math.h"

namespace Velmora {

// Points and sizes as the content's JSON writes them: [x, y] and [x, y, z]. Each throws, as `at` does, on a missing
// or mistyped element.
inline Vec2 ReadVec2(const nlohmann::json& json) { return {json.at(0).get<float>(), json.at(1).get<float>()}; }
inline Vec3 ReadVec3(const nlohmann::json& json) {
  return {json.at(0).get<float>(), json.at(1).get<float>(), json.at(2).get<float>()};
}

}  // namespace Velmora
