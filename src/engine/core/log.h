#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace Velmora {

template <class... Args>
class Event;

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
  LogLevel level;
  std::string message;
  std::string trace;  // where an exception was caught; empty otherwise
};

// The log: a line per entry on standard error, and a stream for listeners. Any thread may write.
namespace Log {

void Write(LogLevel level, std::string message, std::string trace = {});

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

// Call from a catch block: logs what was caught, and where.
void CurrentException(std::string_view where);

// Raised on the main thread by Deliver, so a listener is never entered from the middle of another call.
Event<const LogEntry&>& OnEntry();
// Hands the entries written since the last call to the listeners. The loop calls it once a frame.
void Deliver();

// Entries below this level stay off standard error; listeners get them all the same.
void SetPrintedLevel(LogLevel level);

}  // namespace Log

// A failure boundary: runs the work, logs what it throws, and tells whether it finished.
template <class Work>
bool Guarded(std::string_view where, Work&& work) {
  try {
    work();
    return true;
  } catch (...) {
    Log::CurrentException(where);
    return false;
  }
}

}  // namespace Velmora
