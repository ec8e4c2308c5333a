/*
 * Builds a cubic curve from keys held in order of time, and evaluates it. AddKey replaces a key at
 * an equal time, so neighbours differ in time and their span can be divided by. Linear and Smooth
 * set slopes after all keys are in place, since points may come in any order.
 */
#include "engine/core/curve.h"

namespace Velmora {
namespace {

Curve Through(const std::vector<Vec2>& points) {
  Curve curve;
  for (const Vec2& point : points) curve.AddKey({point.x, point.y});
  return curve;
}

float Slope(const Curve::Key& from, const Curve::Key& to) { return (to.value - from.value) / (to.time - from.time); }

}  // namespace

Curve::Curve(std::initializer_list<Key> keys) {
  for (const Key& key : keys) AddKey(key);
}

Curve Curve::Linear(const std::vector<Vec2>& points) {
  Curve curve = Through(points);
  auto& keys = curve._keys;
  // When both slopes of a span equal that of its line, the square and cube terms in Evaluate
  // cancel.
  for (size_t i = 1; i < keys.size(); ++i) keys[i - 1].outSlope = keys[i].inSlope = Slope(keys[i - 1], keys[i]);
  return curve;
}

Curve Curve::Smooth(const std::vector<Vec2>& points) {
  Curve curve = Through(points);
  auto& keys = curve._keys;
  if (keys.size() < 2) return curve;
  for (size_t i = 0; i < keys.size(); ++i) {
    // Inner keys take the slope between their neighbours, end keys that of their one span: (0, 0),
    // (1, 2), (3, 3) give 2, 1 and 0.5.
    keys[i].inSlope = keys[i].outSlope = Slope(keys[i > 0 ? i - 1 : 0], keys[std::min(i + 1, keys.size() - 1)]);
  }
  return curve;
}

void Curve::AddKey(Key key) {
  const auto place = std::ranges::lower_bound(_keys, key.time, {}, &Key::time);
  if (place != _keys.end() && place->time == key.time) {
    *place = key;
  } else {
    _keys.insert(place, key);
  }
}

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
  if (next == _keys.begin()) return _keys.front().value;
  if (next == _keys.end()) return _keys.back().value;

  const Key& from = *(next - 1);
  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  const float rise = next->value - from.value;
  // Slopes are scaled to t, which runs from 0 to 1. With both at 0, a rise of 1 has reached about
  // 0.156 at t = 0.25.
  const float out = from.outSlope * span;
  const float in = next->inSlope * span;
  return from.value + t * (out + t * (3 * rise - 2 * out - in + t * (out + in - 2 * rise)));
}

}  // namespace Velmora
