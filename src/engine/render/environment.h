#pragma once

#include <memory>

#include "engine/render/material.h"

namespace Velmora {

// The light that comes from everywhere, and the sky. Haze takes the sky's colour.
struct Environment {
  // The sky property that runs from 0 by day through dusk to 1 at night. Windows and lamps glow by it.
  static constexpr std::string_view kNightProperty = "_Blend";

  // A sky whose colours are the properties "_Zenith", "_Horizon", "_Halo", "_Cloud" and "_Sunlight" (which tints the
  // sun), each followed by "Day", "Dusk" and "Night". A cloud colour's alpha is how much of the sky is covered.
  static std::shared_ptr<Material> MakeSky();

  float Night() const { return sky ? Clamp01(sky->GetFloat(kNightProperty)) : 0; }

  // On an upward face. While a sun shines this is its scattered light, and takes on its colour and strength.
  Color ambient{0.65f, 0.74f, 0.98f};
  std::shared_ptr<Material> sky = MakeSky();
};

}  // namespace Velmora
