#include "player/player.h"
#include "social/gestures/gestures_view.h"

namespace Velmora {

// The gesture wheel and its HUD button.
void BuildGestures(Player& player) { GesturesView::Build(player); }

}  // namespace Velmora
