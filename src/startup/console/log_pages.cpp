/*
 * Turns each entry into rich text by its level and appends it to the last page, opening a new page
 * when a piece would not fit.
 */
#include "startup/console/log_pages.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/ui/literal.h"

namespace Velmora {

void LogPages::Add(const LogEntry& entry) {
  // Indexed by the value of the level, so the order must match LogLevel.
  constexpr std::string_view kLabels[] = {"Log", "Warning", "Error", "Exception"};
  const std::string line =
      fmt::format("\n\n [{}] : {}", kLabels[static_cast<int>(entry.level)], Literal(entry.message));
  if (entry.level == LogLevel::Info) return Append(line);
  if (entry.level == LogLevel::Warning) return Append("<color=orange>" + line + "</color>");
  // The tags open and close within one Append, which never splits its text, so the colour cannot
  // run on to another page.
  Append("<color=red>" + line + "</color>");
  Append("\n" + Literal(entry.trace));
}

void LogPages::Append(const std::string& text) {
  const int length = Text::Length(text);
  // With 9,900 characters used, a piece of 100 still fits and one of 101 opens a page.
  if (_lastPageLength + length > kPageLength) {
    _pages.emplace_back();
    _lastPageLength = 0;
  }
  _pages.back() += text;
  _lastPageLength += length;
}

}  // namespace Velmora
