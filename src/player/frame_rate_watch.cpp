/*
 * Turns frame times into window averages that feed two separate sums: one for the periodic report,
 * one for the advice on the graphics level. CountFrame fills both, and AdviseGraphics judges and
 * clears only its own. Pause drops the open window but keeps the averages already summed.
 */
#include "player/frame_rate_watch.h"

#include <algorithm>
#include <utility>

#include "engine/core/math.h"

namespace Velmora {
namespace {

constexpr double kWindowSeconds = 2;
constexpr int kWindowsPerReport = 20;

constexpr int kWindowsToJudge = 3;
// A step is undone only on longer evidence than it took, so that the level does not swing.
constexpr int kWindowsToUndoRaise = 6;
constexpr int kWindowsToUndoDrop = 9;
constexpr int kLowestAutomaticLevel = 1;
constexpr int kHighestAutomaticLevel = 5;

}  // namespace

FrameRateWatch::FrameRateWatch() : _ceiling(kHighestAutomaticLevel) {}

void FrameRateWatch::Pause() {
  fps_start_time = -1;
  frames_count = 0;
}

std::optional<int> FrameRateWatch::CountFrame(double now) {
  if (fps_start_time < 0) fps_start_time = now;
  ++frames_count;
  if (now < fps_start_time + kWindowSeconds) return {};

  // For example, 119 frames in a window give 59.5, rounded up to 60.
  const int average = CeilToInt(std::exchange(frames_count, 0) / kWindowSeconds);
  fps_start_time = now;
  fps_all += average;
  fps_all_auto += average;
  ++fps_all_count_auto;
  if (++fps_all_count < kWindowsPerReport) return {};

  fps_all_count = 0;
  return CeilToInt(static_cast<double>(std::exchange(fps_all, 0)) / kWindowsPerReport);
}

int FrameRateWatch::AdviseGraphics(int level, bool aimsAt60) {
  const int windows = fps_all_count_auto;
  if (windows < kWindowsToJudge) return 0;

  const float mean = static_cast<float>(fps_all_auto) / windows;
  // Another step in the same direction needs 3 windows; a drop after a raise needs 6, a raise
  // after a drop 9. These two flags count only when not aiming at 60.
  const bool mayDrop = fps_auto_last_minus_plus <= 0 || windows >= kWindowsToUndoRaise;
  const bool mayRaise = fps_auto_last_minus_plus >= 0 || windows >= kWindowsToUndoDrop;
  const bool slow = aimsAt60 ? mean < 45 : mayDrop && mean < 25;
  const bool fast = aimsAt60 ? mean > 50 : mayRaise && mean > 26;
  if (slow || fast || windows >= kWindowsToUndoDrop) fps_all_auto = fps_all_count_auto = 0;

  if (slow && level > kLowestAutomaticLevel) {
    // If a raise led from 3 to 4 and 4 proves slow, the ceiling becomes 3 and is never lifted
    // again.
    if (_raisedTo & (1u << level)) _ceiling = std::min(_ceiling, level - 1);
    return fps_auto_last_minus_plus = -1;
  }
  if (fast && level < _ceiling) {
    _raisedTo |= 1u << (level + 1);
    return fps_auto_last_minus_plus = +1;
  }
  return 0;
}

}  // namespace Velmora
