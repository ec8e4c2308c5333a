/*
 * Derives the time of day from UTC afresh on each tick, so no error builds up and the rate of
 * ticking does not matter. The sun's angle is the share of the current day or night that has
 * passed.
 */
#include "world/scenery/day_night_time.h"

#include "engine/core/math.h"
#include "engine/core/time.h"

namespace Velmora {
namespace {

constexpr std::chrono::days kDay(1);

DayNightTime::Span Hours(float hours) {
  return std::chrono::round<DayNightTime::Span>(std::chrono::duration<double, std::chrono::hours::period>(hours));
}

}  // namespace

DayNightTime::DayNightTime(const DayNightTimeSettings& settings)
    : _settings(settings), _sunriseTime(Hours(settings.SunriseHour)), _sunsetTime(Hours(settings.SunsetHour)) {}

DayNightTime::Span DayNightTime::CalculateDifference(Span from, Span to) {
  // From 18:00 to 06:00 the plain difference is -12 h, and the added day makes it 12 h.
  return to < from ? to - from + kDay : to - from;
}

// At a multiplier of 60 a game day lasts 24 real minutes, so 00:06 UTC gives 06:00.
void DayNightTime::Tick() { _currentTime = Time::Utc().time_since_epoch() % kDay * _settings.TimeMultiplier % kDay; }

float DayNightTime::CalculateSunAngle() const {
  const bool day = IsDayTime();
  const Span start = day ? _sunriseTime : _sunsetTime;
  const Span length = CalculateDifference(start, day ? _sunsetTime : _sunriseTime);
  const Span elapsed = CalculateDifference(start, _currentTime);
  const float fraction = InverseLerp(0, static_cast<float>(length.count()), static_cast<float>(elapsed.count()));
  // With the default hours, 21:00 is a quarter of the night: 180 + 45 = 225 degrees.
  return (day ? 0.0f : 180.0f) + 180 * fraction;
}

}  // namespace Velmora
