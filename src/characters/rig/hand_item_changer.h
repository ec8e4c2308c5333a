#pragma once

#include <utility>
#include <vector>

#include "characters/catalogue/character_types.h"
#include "engine/scene/component.h"

namespace Velmora {

// Shows at most one tool in a character's hand.
class HandItemChanger : public Component {
 public:
  std::vector<std::pair<HandItem, Ref<Object>>> items;

  // Includes a change that is still pending.
  HandItem Item() const { return _item; }
  void ChangeItem(HandItem item);
  void ChangeItem(int item) { ChangeItem(static_cast<HandItem>(item)); }
  // At once while the character is hidden, or as soon as it is.
  void ChangeItemWithDelay(HandItem item, float delay);

 private:
  void OnDisable() override;

  HandItem _item = HandItem::None;
  Fresh<RoutineHandle> _pending;
};

}  // namespace Velmora
