#pragma once

#include <deque>
#include <mutex>
#include <optional>

namespace Velmora {

// A first-in, first-out list under a lock of its own, which is never held outside these calls.
template <class T>
class LockedQueue {
 public:
  void Push(T item) {
    const std::lock_guard lock(_mutex);
    _items.push_back(std::move(item));
  }

  std::optional<T> Pop() {
    const std::lock_guard lock(_mutex);
    if (_items.empty()) return std::nullopt;
    std::optional<T> item = std::move(_items.front());
    _items.pop_front();
    return item;
  }

  void Clear() {
    const std::lock_guard lock(_mutex);
    _items.clear();
  }

 private:
  std::mutex _mutex;
  std::deque<T> _items;
};

}  // namespace Velmora
