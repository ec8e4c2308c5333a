#include "player/gestures/gestures_view.h"
#include "player/player.h"

namespace Velmora {

// The gesture wheel and its HUD button.
void BuildGestures(Player& player) { GesturesView::Build(player); }

}  // namespace Velmora
