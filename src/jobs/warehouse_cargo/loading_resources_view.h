#pragma once

#include <array>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/fwd.h"
#include "jobs/warehouse_cargo/warehouse_cargo_controller.h"
#include "uikit/popup.h"

namespace Velmora {

class LoadingResourcesView;
class Player;

// A row of the loading screen: one resource, its count and what that weighs.
class LoadResourceElementView : public Component {
 public:
  void SetInfo(const Resource& resource, int unitWeight);
  void AddResources(int count);
  // Rewrites the field and the weight, and says nothing.
  void UpdateCount(int count);
  // What the player typed, once the field is left: a whole number sets the count, anything else is ignored.
  void ValidationWeight(const std::string& text);
  void Release();

  Resource resource;
  int unitWeight = 0;
  Event<LoadResourceElementView&> OnCountChanged;
  Event<LoadResourceElementView&> OnDelete;

  Ref<ui::Image> _icon;
  Ref<ui::Label> _name;
  Ref<ui::Label> _weight;
  Ref<ui::InputField> _inputField;
  Ref<ui::Button> _deleteButton;

 private:
  void OnWake() override;
  void SetWeight();
};

// The picker of a resource to load: six buttons, and the way back to the loading screen.
class AddResourceView : public Popup {
 public:
  void AddResource(ResourceType type);

  Ref<LoadingResourcesView> _loadingView;
  Ref<ui::Button> _woodButton, _stoneButton, _boardButton, _blockButton, _scrapButton, _metalButton;
  Ref<ui::Button> _closeButton;

  // By ResourceType.
  std::array<Ref<ui::Button>*, kResourceTypeCount> Buttons() {
    return {&_woodButton, &_stoneButton, &_boardButton, &_blockButton, &_scrapButton, &_metalButton};
  }

 private:
  void Initialize() override;
};

// The loading screen at the warehouse: the player puts together the truck's next load, row by row, within the truck's
// capacity and his stock. Loading takes 5 s with the engine off; nothing is sent, and the stock stays where it is.
class LoadingResourcesView : public Popup {
 public:
  static LoadingResourcesView& Build(Player& player, WarehouseCargoController& cargo);

  using Popup::Show;
  void Show() override;
  void Hide() override;
  void AddResource(ResourceType type);
  void ValidateCount(LoadResourceElementView& row);
  void DeleteResource(LoadResourceElementView& row);
  void Load();

  // The rows' total, and the truck's capacity, in kilograms.
  int64_t RowsWeight() const;
  int Capacity() const;

  Ref<AddResourceView> _addResourceView;
  Ref<ui::Label> _weight;
  Ref<ui::Button> _addResourceButton, _loadButton, _closeButton;
  std::array<Ref<ui::Label>, kResourceTypeCount> _resourcesCountTexts;
  bool _clearList = true;

 private:
  void Initialize() override;
  void SetWeight();
  void OnBarCompleted();
  LoadResourceElementView& TakeRow(ResourceType type);
  void ClearRows();

  Ref<Player> _player;
  Ref<WarehouseCargoController> _cargo;
  Ref<ui::Element> _list;
  Ref<ui::Element> _empty;
  std::array<Ref<LoadResourceElementView>, kResourceTypeCount> _rowPool;  // one row for each resource
  std::vector<Ref<LoadResourceElementView>> _rows;                        // those shown, in the order added
  bool _isLoading = false;                                                // the HUD's bar is this load's
};

}  // namespace Velmora
