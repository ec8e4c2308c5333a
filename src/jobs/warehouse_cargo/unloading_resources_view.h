#pragma once

#include <array>

#include "engine/core/event.h"
#include "engine/ui/fwd.h"
#include "jobs/warehouse_cargo/warehouse_cargo_controller.h"
#include "uikit/popup.h"

namespace Velmora {

class Player;

// A row of the unloading screen: what of a resource is in the truck and what the project still needs of it.
class UnloadResourceElementView : public Component {
 public:
  void SetInfo(ResourceType type);
  void UpdateInfo();
  void CheckEnabling();
  void Enable();
  void Disable();
  void Release();

  ResourceType type = ResourceType::Wood;
  bool Enabled = false;
  Event<ResourceType> OnUnload;

  Ref<WarehouseCargoController> cargo;
  Ref<ui::Image> _icon;
  Ref<ui::Label> _name, _uploaded, _required;
  Ref<ui::Button> _unloadButton;

 private:
  void OnWake() override;
};

// The unloading screen at the construction site: a row for each resource in the truck. Unloading one takes 2 s, all
// 5 s, each with the engine off, and invests what the project still needs.
class UnloadingResourcesView : public Popup {
 public:
  static UnloadingResourcesView& Build(Player& player, WarehouseCargoController& cargo);

  using Popup::Show;
  void Show() override;
  void Hide() override;
  void UnloadResource(ResourceType type);
  void UnloadAll();

 private:
  void Initialize() override;
  void OnBarCompleted();
  void Refresh();
  void StopEngineSoon();

  Ref<Player> _player;
  Ref<WarehouseCargoController> _cargo;
  std::array<Ref<UnloadResourceElementView>, kResourceTypeCount> _rows;
  Ref<ui::Element> _empty, _head;
  Ref<ui::Button> _unloadAllButton, _bigCloseButton, _closeButton;
  enum class Unloading { None, One, All } _unloading = Unloading::None;  // what the HUD's bar is for
  ResourceType _unloadingType = ResourceType::Wood;
};

}  // namespace Velmora
