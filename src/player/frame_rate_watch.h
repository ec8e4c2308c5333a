#pragma once

#include <optional>

namespace Velmora {

// Counts frames in windows of two seconds, for the report to the server and for the automatic graphics level.
class FrameRateWatch {
 public:
  FrameRateWatch();

  // Drops the open window: frames behind a menu or a loading screen say nothing about the game.
  void Pause();
  // Counts one frame at this time on the frame clock. Every twenty windows, returns their mean in frames a second.
  std::optional<int> CountFrame(double now);
  // The step, -1, 0 or +1, by which the graphics level should change now.
  int AdviseGraphics(int level, bool aimsAt60);

 private:
  double fps_start_time = -1;  // of the open window; negative when there is none
  int frames_count = 0;
  // Sums and counts of window averages.
  int fps_all = 0;
  int fps_all_count = 0;
  int fps_all_auto = 0;
  int fps_all_count_auto = 0;
  int fps_auto_last_minus_plus = 0;  // the last step advised
  // A level that a raise led to, then or before, and that then proved too slow is not tried again: without that, a
  // frame rate that lies between two levels', or a load that comes and goes, would swing the level up and down for
  // as long as the game runs.
  unsigned _raisedTo = 0;  // bit n: a raise has led to level n
  int _ceiling;            // the highest level that a raise may lead to
};

}  // namespace Velmora
