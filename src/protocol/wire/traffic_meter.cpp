/*
 * Adds up reads and writes under one lock and publishes both as rates when a count arrives after
 * the window's end.
 */
#include "protocol/wire/traffic_meter.h"

namespace Velmora {
namespace {

constexpr float kWindowSeconds = 2;
constexpr float kKilobyte = 1024;

float PerSecond(size_t count) { return static_cast<float>(count) / kWindowSeconds; }

}  // namespace

TrafficFigures TrafficMeter::Figures() const {
  const std::lock_guard lock(_mutex);
  return _figures;
}

void TrafficMeter::Count(Window& window, size_t bytes, double now) {
  const std::lock_guard lock(_mutex);
  ++window.calls;
  window.bytes += bytes;
  if (now <= _nextRefresh) return;
  // With 10 writes of 4,096 bytes in all, this gives 5 writes and 2 kilobytes per second.
  _figures = {PerSecond(_written.calls), PerSecond(_written.bytes) / kKilobyte, PerSecond(_read.calls),
              PerSecond(_read.bytes) / kKilobyte};
  _written = _read = {};
  _nextRefresh = now + kWindowSeconds;
}

}  // namespace Velmora
