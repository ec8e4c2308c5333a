#pragma once

#include <stdexcept>

namespace Velmora {

// A file is not what it should be.
struct AssetError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline void CheckAsset(bool holds, const char* otherwise) {
  if (!holds) throw AssetError(otherwise);
}

}  // namespace Velmora
