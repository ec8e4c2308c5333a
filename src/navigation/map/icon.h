#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "navigation/map/map_icons_datas.h"

namespace Velmora {

class Map;

// A place, vehicle or person on the map: a pooled picture at a map position, with a hover label. Its position is
// that of its object inside the map's content, in map units.
class Icon : public Component {
 public:
  // Builds a free one, hidden, under `parent`.
  static Icon& Build(ui::Node parent);

  void Initialize(const IconData& iconData, int number);
  void SetDescription();
  void SetScale(float scale);
  void EnableToClick();
  void DisableToClick();
  // Back to the map's pool; the owner of a single icon lets go of it so.
  void Release();

  Vec2 MapPosition() const;
  void SetMapPosition(Vec2 position);

  const IconData* iconData = nullptr;
  IconType iconType = IconType::None;
  int CurrentNumber = -1;  // shown after the title as " #n"; -1 none

  Event<Icon&> OnIconClickedLeft;
  Event<Icon&> OnIconClickedRight;
  Event<Icon&> OnReleased;  // the map takes it back

  Ref<ui::Image> _iconImage;  // the disc or the glyph, which takes the clicks
  Ref<ui::Image> _glyph;
  Ref<ui::Element> _descriptionPanel;
  Ref<ui::Label> _nameText;

 private:
  void OnWake() override;
  void PointerEnter();
  void PointerExit();
  void PointerClick(const ui::PointerEvent& event);
  void FitLabel();

  bool _interactable = false;
  bool _withoutDescription = true;
  std::string _currentName;
  Tracked _languageSubscription;
};

}  // namespace Velmora
