#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/ui/layout_style.h"

namespace Velmora {

class Camera;
class Object;
class Player;

// Where the guide arrow's label at its target may stand: over the world, not on the player nor on the `arrow` above
// them, and under no piece of the HUD. `label` is its box in screen pixels with its foot at the target. A label that
// would stand on the player rises until it is clear of them; one that then, or anyway, meets the HUD is not shown.
std::optional<ui::Box> PlaceTargetLabel(const Player& player, const Object* arrow, const Camera& camera, ui::Box label);

}  // namespace Velmora
