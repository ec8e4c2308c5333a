#pragma once

#include <cstdint>

namespace Velmora {

enum class Ease : uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
};

/// Maps progress in 0..1 to the eased progress, which the "back" curves take a little outside that range.
float Eased(Ease ease, float progress);

}  // namespace Velmora
