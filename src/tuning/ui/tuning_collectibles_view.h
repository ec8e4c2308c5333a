#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/ui/fwd.h"
#include "protocol/wire/tuning_type.h"
#include "tuning/garage/price_tag.h"
#include "uikit/popup.h"

namespace Velmora {

class GarageCamera;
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

// The camera that circles the car in the tuning garage, or the boat on show at the pier, with a slider for its
// distance.
class TuningCamera : public Component {
 public:
  static constexpr float DefaultCameraDistance = 6;  // metres
  // Metres; the farthest keeps the camera, and its sideways offset, inside the workshop's walls.
  static constexpr float kMinDistance = 4, kMaxDistance = 8;

  static TuningCamera& Build(Object& parent, ui::Node sliderParent, float minDistance = kMinDistance,
                             float maxDistance = kMaxDistance);

  // Puts the pivot at the point, facing as it does, and the camera at the distance.
  void Initialize(Vec3 position, Quat rotation, float distance = DefaultCameraDistance);
  void SetDistance(float distance);

  Ref<GarageCamera> camera;  // turns the pivot
  Ref<Object> cameraPivot;
  Ref<Object> cameraDepth;  // carries the camera
  Ref<ui::Slider> slider;
  Vec2 horizontalOffsets{0.75f, 2};  // at the least and the greatest distance
  Vec2 verticalOffsets{0.75f, 1.25f};

 private:
  void OnWake() override;
};

}  // namespace Velmora
