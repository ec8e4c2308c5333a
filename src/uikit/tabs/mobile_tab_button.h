#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velmora {

class MobileTabGroup;

// One tab, on the object of its button. Its place among its siblings says which page is its own.
class MobileTabButton : public Component {
 public:
  explicit MobileTabButton(Ref<MobileTabGroup> group) : _group(group) {}

  // Only the group calls these.
  void Select();
  void Deselect();

  Event<> _onSelected;
  Event<> _onDeselected;

 private:
  void OnWake() override;
  void OnDestroy() override;
  void Show(bool selected) const;

  Ref<MobileTabGroup> _group;
  Ref<ui::Button> _button;
};

}  // namespace Velmora
