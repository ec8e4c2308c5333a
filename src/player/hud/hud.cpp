/*
 * Tests a screen box against the HUD regions that are shown. The root spans the whole screen, so
 * it is checked only for visibility: its own box would overlap everything.
 */
#include "player/hud/hud.h"

#include "engine/scene/object.h"
#include "engine/ui/element.h"

namespace Velmora {

bool Hud::Covers(const ui::Box& pixels) const {
  if (!root || !root->IsEnabled() || !root->GetObject().IsShown()) return false;
  for (const Ref<ui::Element>* region :
       {&chat, &guidance, &toolbar, &balances, &minimap, &menu, &toggles, &actions, &bottomCenter, &notices}) {
    const ui::Element* element = region->Get();
    if (element && element->GetObject().IsShown() && element->ScreenBox().Overlaps(pixels)) return true;
  }
  return false;
}

}  // namespace Velmora
