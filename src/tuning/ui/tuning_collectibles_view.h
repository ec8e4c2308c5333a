#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/ui/fwd.h"
#include "protocol/wire/tuning_type.h"
#include "tuning/garage/price_tag.h"
#include "uikit/popup.h"

namespace Velmora {

struct ICollectible;

// One wheel set, body or spoiler of the list.
class TuningCollectibleView : public Component {
 public:
  void SetInfo(const ICollectible* collectible, bool bought, bool installed, bool isDefault, bool hasReward);
  void Select();
  void Deselect();
  void Clear();

  TuningType tuningType = TuningType::None;
  int tuningId = -1;
  Ref<ui::Button> button;
  Ref<ui::Label> name;
  Ref<ui::Element> priceGroup;
  PriceTag price;
  Ref<ui::Element> installedMarker;
  Ref<ui::Image> icon;
};

// The parts that the car's model offers of one kind, the model's own first, with what is owned and mounted.
class TuningCollectiblesView : public Popup {
 public:
  static TuningCollectiblesView& Build(ui::Node parent);

  using Popup::Show;
  void SetCurrentLot(TuningType tuningType, int tuningId);
  TuningCollectibleView& Add(TuningType tuningType, int tuningId);
  void Clear();
  const std::vector<Ref<TuningCollectibleView>>& Tiles() const { return _tiles; }

  TuningType CurrentTuningType = TuningType::None;
  int CurrentTuningId = -1;
  Event<TuningType, int> Clicked;

 private:
  void OnTileClicked(TuningCollectibleView& tile);

  Ref<ui::Element> _content;
  std::vector<Ref<TuningCollectibleView>> _tiles;
  std::vector<Ref<TuningCollectibleView>> _pool;  // tiles put away, to be used again
  Ref<TuningCollectibleView> _current;
};

}  // namespace Velmora
