#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace Velmora {

// Log entries as rich text, cut into pages that one label can show.
class LogPages {
 public:
  // Characters. A single line or trace that is longer fills a page of its own.
  static constexpr int kPageLength = 10'000;

  void Add(const LogEntry& entry);

  // At least one.
  int Count() const { return static_cast<int>(_pages.size()); }
  const std::string& Page(int index) const { return _pages.at(static_cast<size_t>(index)); }

 private:
  void Append(const std::string& text);

  std::vector<std::string> _pages{""};
  int _lastPageLength = 0;
};

}  // namespace Velmora
