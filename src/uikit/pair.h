#pragma once

namespace Velmora {

// A row of a small authored table.
template <class K, class V>
struct Pair {
  K Key{};
  V Value{};
};

}  // namespace Velmora
