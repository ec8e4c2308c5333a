#pragma once

#include <type_traits>
#include <vector>

namespace Velmora {

// A row of a small authored table.
template <class K, class V>
struct Pair {
  K Key{};
  V Value{};
};

// The value of the first row with this key, or an empty one.
template <class K, class V>
V ValueOf(const std::vector<Pair<K, V>>& table, const std::type_identity_t<K>& key) {
  for (const Pair<K, V>& row : table) {
    if (row.Key == key) return row.Value;
  }
  return {};
}

}  // namespace Velmora
