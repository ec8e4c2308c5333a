#pragma once

#include "engine/scene/scenes.h"

namespace Velmora {

// The core object with the protocol component, the start screen and the log console.
SceneSteps PlanStartScene();

// The countdown after a lost connection.
SceneSteps PlanRestartScene();

}  // namespace Velmora
