#pragma once

#include "engine/scene/scenes.h"
#include "protocol/scene_names.h"

namespace Velmora {

// The steps that build the game scene: the hubs, then each feature of game_features.inc.
SceneSteps PlanGameScene();

}  // namespace Velmora
