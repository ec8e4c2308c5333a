/*
 * Keeps a real clock and a frame clock, both fed by RealNanoseconds, which reads the steady clock
 * or, while a DrivenClock is active, a counter moved by Advance. BeginFrame moves the frame on;
 * NextFixedStep is then to be called until it returns false, and in between Now and Delta answer
 * for the step. The driven values are atomic for readers on other threads, while the frame's are
 * plain and belong to the main loop's thread.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Velmora {
namespace {

using Nanoseconds = std::chrono::nanoseconds;

// Whole nanoseconds, so that frames of exactly one step never drift into none or two.
constexpr int64_t kSecond = 1'000'000'000;
constexpr int64_t kStep = 20'000'000;
constexpr auto kLongestFrame = static_cast<int64_t>(double{Time::kMaxFrame} * kSecond);
// Ties the whole-number step to the public float, so that changing only one of them fails to
// compile.
static_assert(static_cast<float>(double{kStep} / kSecond) == Time::kFixedStep);

struct Driven {
  std::atomic<bool> active = false;
  std::atomic<int64_t> elapsed = 0;
  std::atomic<UtcTime> start;
} driven;

struct Frame {
  int64_t count = 0;
  int64_t realStart = 0;
  int64_t realLength = 0;
  int64_t time = 0;
  int64_t length = 0;
  int64_t fixedTime = 0;
  bool inFixedStep = false;
} frame;

int64_t RealNanoseconds() {
  static const auto programStart = std::chrono::steady_clock::now();
  return driven.active ? driven.elapsed.load() : Nanoseconds(std::chrono::steady_clock::now() - programStart).count();
}

double ToSeconds(int64_t nanoseconds) { return static_cast<double>(nanoseconds) / kSecond; }

}  // namespace

namespace Time {

double Now() { return ToSeconds(frame.inFixedStep ? frame.fixedTime : frame.time); }
float Delta() { return frame.inFixedStep ? kFixedStep : static_cast<float>(ToSeconds(frame.length)); }
float RealDelta() { return frame.inFixedStep ? kFixedStep : static_cast<float>(ToSeconds(frame.realLength)); }
int64_t FrameCount() { return frame.count; }
bool InFixedStep() { return frame.inFixedStep; }
// Once the due steps have run the remainder is under one step: frame time 50 ms and fixed time 40
// ms give 0.5. Before that it can be larger, hence the limit.
float FixedStepFraction() { return std::min(1.0f, static_cast<float>(frame.time - frame.fixedTime) / kStep); }
double Real() { return ToSeconds(RealNanoseconds()); }

UtcTime Utc() {
  if (driven.active) return driven.start.load() + std::chrono::floor<Milliseconds>(Nanoseconds(driven.elapsed));
  return std::chrono::floor<Milliseconds>(std::chrono::system_clock::now());
}

}  // namespace Time

DrivenClock::DrivenClock(UtcTime start) {
  // `active` is set last, so a thread that sees it set also sees the new start and elapsed time.
  driven.start = start;
  driven.elapsed = 0;
  driven.active = true;
}

DrivenClock::~DrivenClock() { driven.active = false; }

void DrivenClock::Advance(double seconds) { driven.elapsed += std::llround(seconds * kSecond); }

void DrivenClock::SkipCalendar(double seconds) {
  driven.start = driven.start.load() + Milliseconds(std::llround(seconds * 1000));
}

namespace FrameClock {

void Reset() { frame = {.realStart = RealNanoseconds()}; }

void BeginFrame() {
  const int64_t now = RealNanoseconds();
  ++frame.count;
  // Real time can jump back, since a new DrivenClock starts at zero. Such a frame has length zero
  // instead of a negative one.
  frame.realLength = std::max<int64_t>(0, now - frame.realStart);
  frame.realStart = now;
  frame.length = std::min(frame.realLength, kLongestFrame);
  frame.time += frame.length;
}

bool NextFixedStep() {
  // With 50 ms of frame time, calls enter the steps at 20 and 40 ms; the third returns false and
  // leaves 10 ms for later frames. That last call also matters because it clears inFixedStep.
  frame.inFixedStep = frame.fixedTime + kStep <= frame.time;
  if (frame.inFixedStep) frame.fixedTime += kStep;
  return frame.inFixedStep;
}

}  // namespace FrameClock

UtcTime UtcFromUnixMilliseconds(int64_t milliseconds) {
  constexpr int64_t kLatest = 253'402'300'799'999;  // the last millisecond of the year 9999
  return UtcTime(Milliseconds(std::clamp<int64_t>(milliseconds, 0, kLatest)));
}

}  // namespace Velmora
