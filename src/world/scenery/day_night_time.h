#pragma once

#include <chrono>

namespace Velmora {

struct DayNightTimeSettings {
  int64_t TimeMultiplier = 60;  // game seconds in a real one
  float SunriseHour = 6;
  float SunsetHour = 18;
};

// The game's time of day. It follows UTC, so every client shows the same hour without asking the server.
class DayNightTime {
 public:
  using Span = std::chrono::milliseconds;

  explicit DayNightTime(const DayNightTimeSettings& settings);

  // From one time of day to the next occurrence of another.
  static Span CalculateDifference(Span from, Span to);

  void Tick();
  bool IsDayTime() const { return _currentTime > _sunriseTime && _currentTime < _sunsetTime; }
  // Degrees: 0 at sunrise, 180 at sunset, and on to 360 through the night.
  float CalculateSunAngle() const;

 private:
  DayNightTimeSettings _settings;
  // Since midnight.
  Span _sunriseTime;
  Span _sunsetTime;
  Span _currentTime{};
};

}  // namespace Velmora
