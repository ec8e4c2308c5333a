#pragma once

#include "engine/scene/scenes.h"

namespace Velmora {

inline constexpr const char* kGameScene = "Game Scene";

// The steps that build the game scene: the hubs, then each feature of game_features.inc.
SceneSteps PlanGameScene();

}  // namespace Velmora
