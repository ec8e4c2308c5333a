/*
 * Shows a prize picture in one of two overlaid frames, with a mark for tuned cars. Build creates
 * both frames and the mark, and SetIcon then picks the frame by item type. The mark depends on two
 * stored flags, so the icon and the setting can change in either order.
 */
#include "uikit/icons/item_icon.h"

#include "engine/ui/kit.h"
#include "vehicles/catalogue/tuning_data.h"

namespace Velmora {

ItemIcon& ItemIcon::Build(ui::Node parent, float width, float height) {
  const auto frame = ui::Stack(parent, "ItemIcon").Size(width, height);
  auto& icon = frame.Add<ItemIcon>();
  icon._squareImage = ui::Picture(frame, "Square").Size(height).At(ui::Anchor::kCenter);
  icon._wideImage = ui::Picture(frame, "Wide").Size(width, height).At(ui::Anchor::kCenter);
  icon._tuningMark = ui::Icon(frame, ui::Sprite::Icon("build", ui::Theme::kAccent), 22)
                         .Named("Tuned")
                         .At(ui::Anchor::kTopRight)
                         .Hidden();
  return icon;
}

bool ItemIcon::IsWide(Prize::ItemType itemType) {
  using enum Prize::ItemType;
  return itemType == Car || itemType == Boat || itemType == VipStatus || itemType == HuntItems;
}

bool ItemIcon::IsTuned(const TuningData& tuning) { return tuning != TuningData(); }

void ItemIcon::SetIcon(Prize::ItemType itemType, int, const TuningData& tuning, const ui::Sprite& icon) {
  const bool wide = IsWide(itemType);
  (wide ? _wideImage : _squareImage)->SetSprite(icon);
  // At most one frame is visible, and an empty icon hides both.
  _wideImage->SetActive(wide && icon);
  _squareImage->SetActive(!wide && icon);
  // Kept even while marks are switched off, so that ToggleShowCarTuning can bring the mark back
  // without a new SetIcon.
  _isTunedCar = itemType == Prize::ItemType::Car && IsTuned(tuning);
  _tuningMark->SetActive(_showCarTuning && _isTunedCar);
}

void ItemIcon::ToggleShowCarTuning(bool show) {
  _showCarTuning = show;
  _tuningMark->SetActive(_showCarTuning && _isTunedCar);
}

}  // namespace Velmora
