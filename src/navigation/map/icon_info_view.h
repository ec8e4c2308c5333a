#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/ui/fwd.h"
#include "uikit/popup.h"

namespace Velmora {

class Icon;
class InteriorChanger;

// The card of a map icon: its picture, title and text, and the button that puts the GPS marker on it, or takes the
// marker away from the icon that has it.
class IconInfoView : public Popup {
 public:
  static IconInfoView& Build(ui::Node parent);

  void Initialize() override;
  // `markerPosition` is the icon's world position.
  void SetIconData(Icon& icon, Vec3 markerPosition, bool isCurrentIcon);
  void SetMarker();
  void DeleteMarker();

  Ref<InteriorChanger> interiorChanger;
  Ref<Icon> _currentIcon;
  Vec3 MarkerPosition{0};

  Event<Icon&> OnSetMarker;
  Event<> OnDeleteMarker;

 private:
  Ref<ui::Image> _iconImage;
  Ref<ui::Image> _iconGlyph;
  Ref<ui::Label> _iconNameText;
  Ref<ui::Label> _iconDescriptionText;
  Ref<ui::Button> _setMarkerButton;
  Ref<ui::Button> _deleteButton;
  Ref<ui::Button> _cancelButton;
};

}  // namespace Velmora
