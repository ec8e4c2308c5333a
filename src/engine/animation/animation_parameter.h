#pragma once

#include <cstdint>
#include <string_view>

namespace Velmora {

// The name of an animator parameter, reduced to a number. Keep one as a constant and it costs nothing at run time.
class AnimationParameter {
 public:
  constexpr AnimationParameter(const char* name) {
    for (const char letter : std::string_view(name)) _hash = (_hash ^ static_cast<uint8_t>(letter)) * kFnvPrime;
  }

  constexpr bool operator==(const AnimationParameter&) const = default;

 private:
  static constexpr uint64_t kFnvBasis = 0xcbf29ce484222325;
  static constexpr uint64_t kFnvPrime = 0x100000001b3;

  uint64_t _hash = kFnvBasis;
};

}  // namespace Velmora
