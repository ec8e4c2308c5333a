#pragma once

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "engine/ui/sprite.h"
#include "protocol/wire/prize_item_type.h"

namespace Velmora {

struct TuningData;

// The picture of something that can be won, given or traded: cars, boats, VIP days and candies in a wide frame,
// everything else in a square one, and for a tuned car a mark that it comes with its tuning.
class ItemIcon : public Component {
 public:
  // For a layout: a stack of `width` by `height` holding both frames.
  static ItemIcon& Build(ui::Node parent, float width, float height);

  void SetIcon(Prize::ItemType itemType, int itemId, const TuningData& tuning, const ui::Sprite& icon);
  // Whether a car shows that it is tuned. On by default.
  void ToggleShowCarTuning(bool show);

  static bool IsWide(Prize::ItemType itemType);
  // Whether the record holds anything beyond the model's own look.
  static bool IsTuned(const TuningData& tuning);

  Ref<ui::Image> _squareImage;
  Ref<ui::Image> _wideImage;
  Ref<ui::Element> _tuningMark;

 private:
  bool _showCarTuning = true;
  bool _isTunedCar = false;
};

}  // namespace Velmora
