#pragma once

#include "engine/scene/component.h"

namespace Velmora {

class Collider;
class Player;
class Work;

// Asks the server to start a task of a factory or building site: its building delivery (0), bringing input (1) or
// taking output (2).
void StartFactoryTask(Player& player, Work& site, int taskIndex);

// Marks each buildable site built or not by the server's list of buildings (Network::buildings), and shows each as it
// is. The metal purchases read the same flag of site kMetalWorkSiteId.
void UpdateBuildings(Player& player);

// What stands at a buildable site: the works once they are built, and the scaffold with its building zone and marker
// until then (the site's `build_zona` and `build_waypoint`).
class FactorySite : public Component {
 public:
  void Apply();

  Ref<Work> work;
  Ref<Object> builtLook;
  Ref<Object> yard;  // where a built factory's window is offered

 private:
  void OnStart() override;
};

// The marker at a site still to be built: walking into it opens the building window.
class BuildingMarker : public Component {
 public:
  Ref<Work> work;

 private:
  void OnWake() override;
  void Enter(Collider& other);
  void Exit(Collider& other);
};

// The yard before a built factory: standing in it offers its window on the action button.
class FactoryYard : public Component {
 public:
  Ref<Work> work;

 private:
  void OnWake() override;
  void OnDisable() override;
  void Enter(Collider& other);
  void Exit(Collider& other);

  bool _isOffered = false;
};

}  // namespace Velmora
