/*
 * Shows the chosen item and hides the others, at once or after a delay.
 */
#include "characters/rig/hand_item_changer.h"

#include "engine/scene/object.h"

namespace Velmora {

void HandItemChanger::ChangeItem(HandItem item) {
  _pending->Stop();
  _item = item;
  for (const auto& [key, object] : items) object->SetActive(key == item);
}

void HandItemChanger::ChangeItemWithDelay(HandItem item, float delay) {
  if (!GetObject().IsShown()) return ChangeItem(item);
  // An earlier timer would show the new item too soon, since it reads `_item` when it fires.
  _pending->Stop();
  _item = item;
  *_pending = CallAfter(delay, [this] { ChangeItem(_item); });
}

void HandItemChanger::OnDisable() {
  if (_pending->IsRunning()) ChangeItem(_item);
}

}  // namespace Velmora
