#pragma once

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

#include <fmt/format.h>

#include "protocol/wire/wire_format.h"

namespace Velmora {

// The bytes in hex, as a failure names the input that caused it.
inline std::string Printable(const Bytes& input) {
  std::string text;
  for (uint8_t byte : input) text += fmt::format("{:02x} ", byte);
  return text;
}

// Remembers the input that is being fed, and prints it if the process dies on it (a sanitizer's report) or if it has
// not been done with within `longest` seconds, after which the process is stopped: a long run of a million inputs then
// names the one to keep as a test case.
class InputWatch {
 public:
  explicit InputWatch(double longest) : _longest(longest), _thread([this](std::stop_token stop) { Watch(stop); }) {
    Current() = this;
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback([] {
      if (InputWatch* watch = Current()) watch->Print("The process died on");
    });
#endif
  }
  InputWatch(const InputWatch&) = delete;
  InputWatch& operator=(const InputWatch&) = delete;
  ~InputWatch() {
    _thread.request_stop();
    _thread.join();
    Current() = nullptr;
  }

  // `what` says where the bytes go, e.g. "message 24".
  void Begin(std::string what, const Bytes& input) {
    const std::lock_guard lock(_mutex);
    _what = std::move(what);
    _input = input;
    _started = Clock::now();
    _isFeeding = true;
  }
  void End() { _isFeeding = false; }

 private:
  using Clock = std::chrono::steady_clock;

  static InputWatch*& Current() {
    static InputWatch* current = nullptr;
    return current;
  }

  void Watch(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      bool hangs = false;
      {
        const std::lock_guard lock(_mutex);
        hangs = _isFeeding && std::chrono::duration<double>(Clock::now() - _started).count() > _longest;
      }
      if (hangs) {
        Print("Stopped after a hang on");
        std::abort();
      }
    }
  }

  // Only what a dying process can still do: no lock, no allocation.
  void Print(const char* why) const {
    std::fprintf(stderr, "%s %s with the bytes", why, _what.c_str());
    for (uint8_t byte : _input) std::fprintf(stderr, " %02x", byte);
    std::fprintf(stderr, "\n");
  }

  const double _longest;  // seconds
  std::mutex _mutex;
  std::string _what;
  Bytes _input;
  Clock::time_point _started;
  std::atomic<bool> _isFeeding = false;
  std::jthread _thread;
};

}  // namespace Velmora
