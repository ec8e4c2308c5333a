#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "protocol/wire/currencies.h"

namespace Velmora {

class CarPlayer;
class Player;
class WarehouseCargoData;

// One entry of a truck's load, or of a row of the loading screen.
struct Resource {
  Velmora::ResourceType ResourceType = Velmora::ResourceType::Wood;
  int Count = 0;
};

// The player's own resources loaded into a cargo truck at the warehouse, to be unloaded at the construction site.
// Loading is the client's alone: the stock stays at the warehouse, and only what is unloaded reaches the server, as
// an investment. The load lasts as long as the truck: it is emptied when the truck goes, not when the player gets
// out.
class WarehouseCargoController : public Component {
 public:
  void LoadCargo(std::vector<Resource> resources);
  // Invests what the project still needs of it, at most what is loaded. An entry may be left at 0.
  void UnloadResoruce(Resource& resource);
  void UnloadAllResources();
  void RemoveResource(ResourceType type);
  void RemoveAllResouces();
  void DisableCarCargoObject();

  // The project's remaining need of a resource, never below 0; 0 without a project.
  int RequiredCount(ResourceType type) const;

  // Null until the table has loaded.
  const Velmora::WarehouseCargoData* WarehouseCargoData = nullptr;
  std::vector<Resource> Resources;

  Ref<Player> player;  // set by the scene

 private:
  void OnWake() override;
  void OnFrame() override;
  void ShowCarCargoObject(bool shown) const;

  Ref<CarPlayer> _loadedCar;  // the truck that holds the load
};

}  // namespace Velmora
