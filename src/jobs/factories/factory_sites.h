#pragma once

#include "engine/scene/component.h"

namespace Velmora {

class Player;
class Work;

// Asks the server to start a task of a factory or building site, as the work window does: its building delivery (0),
// bringing input (1) or taking output (2).
void StartFactoryTask(Player& player, Work& site, int taskIndex);

// Marks each buildable site built or not by the server's list of buildings (Network::buildings), and shows each as it
// is. The metal purchases read the same flag of site kMetalWorkSiteId.
void UpdateBuildings(Player& player);

// What stands at a buildable site: the works once they are built, and the scaffold with its building place (the
// site's `build_zona` and `build_waypoint`) until then. The site itself, with its zone, is the jobs'; this finds it
// by its id once the scene is there.
class FactorySite : public Component {
 public:
  void Apply();

  int siteId = -1;
  Ref<Work> work;
  Ref<Object> builtLook;
  Ref<Object> scaffold;
  Ref<Object> buildingPlace;

 private:
  void OnStart() override;
};

}  // namespace Velmora
