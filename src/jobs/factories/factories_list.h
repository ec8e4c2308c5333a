#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "jobs/catalogue/work_catalogue.h"
#include "protocol/wire/currencies.h"

namespace Velmora {

class PacketReadRequest;
class Player;
class ResourceDialog;

// The phone's list of the island's factories: which are built, the stores of each, and the player's six resources.
// It asks after them once a second while it is open. From it the player may put input into a factory or take its
// output from afar, each for a watched ad.
class FactoriesList : public Component {
 public:
  // The page's factory rows, and the resource that each row's buttons move in: Wood, Stone and Scrap.
  static constexpr std::array<ResourceType, 3> kButtonResources{ResourceType::Wood, ResourceType::Stone,
                                                                ResourceType::Scrap};

  static FactoriesList& Build(Player& player);

  void FactoriesOpenWindow();
  void FactoriesCloseWindow();
  // Message 50.
  void FactoriesWindowUpdate(PacketReadRequest& packet);
  void FactoriesAddResi_Open(int button);
  void FactoriesAddResi_OK(int amount);
  void FactoriesRemoveResi(int button);
  // The watched ads.
  void OnFactoryAddResourcesRewarded();
  void OnFactoryRemoveResourcesRewarded();

  double factories_window_check = -1;  // game time of the next poll, -1 while closed
  int FactoriesAddResi_id = -1;        // the row whose button was pressed
  int FactoriesAddResi_amount = 0;

 private:
  struct Row {
    Ref<ui::Element> built, unbuilt, stores;
    Ref<ui::Label> input, output;
    Ref<ui::Button> add, take;
  };

  void OnFrame() override;
  void OnEnable() override { FactoriesOpenWindow(); }
  void OnDisable() override { FactoriesCloseWindow(); }

  Ref<Player> _player;
  Ref<ResourceDialog> _dialog;
  std::array<Row, kFactoriesListCount> _rows;
  std::array<Ref<ui::Label>, kResourceTypeCount> _stocks;  // the order of the page: wood, stone, scrap, boards, ...
};

}  // namespace Velmora
