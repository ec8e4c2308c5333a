#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "jobs/catalogue/construction_data.h"
#include "protocol/wire/currencies.h"

namespace Velmora {

// What warehouse hauling asks of the shared construction project, which the project implements and registers
// (`player.Register<ConstructionNeeds>(...)`): how much of a resource it still needs, and taking an investment.
// Without a project nothing is needed, and nothing can be unloaded.
class ConstructionNeeds : public Component {
 public:
  virtual int GetRequiredResourcesCount(ResourceType type) const = 0;
  // Sends the investment; only wood, stone, boards and blocks are taken.
  virtual void Invest(ResourceType type, int amount) = 0;

  // After each change of what the project needs: the stage (0-based), the number of stages, and the stage's progress
  // and requirements.
  Event<int, int, const ConstructionStage&, const ConstructionStage&> StateChanged;
};

}  // namespace Velmora
