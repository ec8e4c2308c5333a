#pragma once

#include <chrono>
#include <cstdint>

namespace Velmora {

using Milliseconds = std::chrono::milliseconds;
using UtcTime = std::chrono::sys_time<Milliseconds>;

// Every clock of the program. All follow one source: the machine's, or a DrivenClock.
namespace Time {

// Seconds.
inline constexpr float kFixedStep = 0.02f;
// A longer frame counts as this long, so after a stall the frame clock falls behind the real one.
inline constexpr float kMaxFrame = 1.0f / 3;

// The frame clock: seconds of game time at the start of this frame, or at this fixed step while one runs.
double Now();
// Seconds since the last frame; kFixedStep while a fixed step runs.
float Delta();
// The same without the limit of kMaxFrame.
float RealDelta();
int64_t FrameCount();
bool InFixedStep();
// How far the frame is past the last fixed step, 0..1 of a step: what drawn poses are interpolated by.
float FixedStepFraction();

// These two may be read from any thread.
// Seconds since the program started, at this instant.
double Real();
UtcTime Utc();

}  // namespace Time

// A time that came from outside in Unix milliseconds, held within the years 1970 to 9999, so that the difference of
// two such times, or of one and the clock, cannot overflow.
UtcTime UtcFromUnixMilliseconds(int64_t milliseconds);

// Measures Time::Real. May be used on any thread.
class Stopwatch {
 public:
  void Restart() { _start = Time::Real(); }
  double Seconds() const { return Time::Real() - _start; }

 private:
  double _start = Time::Real();
};

// While one exists, time stands still except when it is advanced.
class DrivenClock {
 public:
  // Real time starts again at zero; UTC at the given instant, by default noon on 1 June 2026.
  explicit DrivenClock(UtcTime start = UtcTime(Milliseconds(1'780'315'200'000)));
  DrivenClock(const DrivenClock&) = delete;
  ~DrivenClock();

  void Advance(double seconds);
  // Moves the calendar alone on, as over hours that pass between two frames: real and frame time stand still.
  void SkipCalendar(double seconds);
};

// The main loop's control over the frame clock.
namespace FrameClock {

void Reset();
void BeginFrame();
// Enters the next fixed step that is due and returns true, or returns to the frame's own time.
bool NextFixedStep();

}  // namespace FrameClock

}  // namespace Velmora
