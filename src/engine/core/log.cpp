/*
 * Prints an entry at once on the thread that wrote it, if its level is high enough, and queues it
 * for the listeners. Write fills the queue under the mutex; Deliver empties it and raises the
 * event on its caller's thread. Once the queue is full, listeners miss new entries, though these
 * are still printed.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/time.h"

namespace Velmora::Log {
namespace {

// A program without a main loop never delivers its entries.
constexpr size_t kMaxUndelivered = 4096;
// Indexed by LogLevel, so the order must match the enum.
constexpr std::string_view kLevelNames[] = {"info", "warning", "error", "exception"};

struct Stream {
  std::mutex mutex;
  std::vector<LogEntry> undelivered;
  std::atomic<LogLevel> printedLevel = LogLevel::Info;
  Event<const LogEntry&> onEntry;
};

// Never destroyed: threads and statics may log while the program ends.
Stream& TheStream() {
  static Stream& stream = *new Stream;
  return stream;
}

// Outside text ends up in the log, and must neither forge a line nor steer the terminal.
void AppendOnOneLine(std::string& line, std::string_view text) {
  for (const char byte : text) {
    const auto code = static_cast<unsigned char>(byte);
    // Bytes from 0x80 up pass, which keeps UTF-8 whole; as signed chars they would compare below
    // the space. An escape byte comes out as \x1b.
    if (code >= ' ' && code != 0x7F) {
      line += byte;
    } else {
      line += byte == '\n' ? "\\n" : fmt::format("\\x{:02x}", code);
    }
  }
}

void Print(const LogEntry& entry) {
  std::string line = fmt::format("[{:8.3f}] {}: ", Time::Real(), kLevelNames[static_cast<int>(entry.level)]);
  AppendOnOneLine(line, entry.message);
  if (!entry.trace.empty()) AppendOnOneLine(line, " (" + entry.trace + ")");
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void Write(LogLevel level, std::string message, std::string trace) {
  Stream& stream = TheStream();
  LogEntry entry{level, std::move(message), std::move(trace)};
  if (level >= stream.printedLevel) Print(entry);

  const std::scoped_lock lock(stream.mutex);
  if (stream.undelivered.size() < kMaxUndelivered) stream.undelivered.push_back(std::move(entry));
}

// Rethrows to learn the type, so a call with no exception in flight ends the program.
void CurrentException(std::string_view where) {
  std::string trace = fmt::format("in {}", where);
  try {
    throw;
  } catch (const std::exception& error) {
    Write(LogLevel::Exception, error.what(), std::move(trace));
  } catch (...) {
    Write(LogLevel::Exception, "Unknown exception", std::move(trace));
  }
}

Event<const LogEntry&>& OnEntry() { return TheStream().onEntry; }

void Deliver() {
  Stream& stream = TheStream();
  std::vector<LogEntry> entries;
  {
    // Swapped out under the lock but raised after it: a listener may write, and its entry waits
    // for the next call instead of deadlocking here.
    const std::scoped_lock lock(stream.mutex);
    entries.swap(stream.undelivered);
  }
  for (const LogEntry& entry : entries) stream.onEntry(entry);
}

void SetPrintedLevel(LogLevel level) { TheStream().printedLevel = level; }

}  // namespace Velmora::Log
