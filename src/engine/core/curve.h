#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/math.h"

namespace Velmora {

// A function of one number through keys, cubic between them and level outside them.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float inSlope = 0;  // value per unit of time
    float outSlope = 0;
  };

  Curve() = default;
  // Keys without slopes ease in and out.
  Curve(std::initializer_list<Key> keys);
  // Straight lines between (time, value) points.
  static Curve Linear(const std::vector<Vec2>& points);
  // A smooth line through (time, value) points.
  static Curve Smooth(const std::vector<Vec2>& points);

  // Replaces a key at the same time.
  void AddKey(Key key);
  const std::vector<Key>& Keys() const { return _keys; }
  // 0 without keys.
  float Evaluate(float time) const;

 private:
  std::vector<Key> _keys;  // by time
};

}  // namespace Velmora
