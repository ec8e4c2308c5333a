#pragma once

#include <cstddef>
#include <mutex>

namespace Velmora {

// Socket reads and writes, and their kilobytes, per second.
struct TrafficFigures {
  float count_perSec_Send_TCP = 0;
  float length_perSec_Send_TCP = 0;
  float count_perSec_Receive_TCP = 0;
  float length_perSec_Receive_TCP = 0;
};

// Counts a connection's traffic over windows of two seconds. Safe to use from any thread.
class TrafficMeter {
 public:
  // `now` is in seconds on any one steady clock.
  void CountWrite(size_t bytes, double now) { Count(_written, bytes, now); }
  void CountRead(size_t bytes, double now) { Count(_read, bytes, now); }
  TrafficFigures Figures() const;

 private:
  struct Window {
    size_t calls = 0;
    size_t bytes = 0;
  };
  void Count(Window& window, size_t bytes, double now);

  mutable std::mutex _mutex;
  Window _written;
  Window _read;
  double _nextRefresh = 0;
  TrafficFigures _figures;
};

}  // namespace Velmora
