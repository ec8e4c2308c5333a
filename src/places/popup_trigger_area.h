#pragma once

#include "engine/scene/component.h"
#include "uikit/action_button.h"

namespace Velmora {

class Collider;

// A zone that offers a screen while the player stands in it, through the HUD's open button. The screen is opened for
// the record with the zone's id.
class PopupTriggerArea : public Component {
 public:
  explicit PopupTriggerArea(PopupTriggerType type, int id = -1) : _type(type), _id(id) {}

  void SetId(int id) { _id = id; }

 private:
  void OnWake() override;
  void OnDisable() override;
  void Enter(Collider& other);
  void Exit(Collider& other);

  PopupTriggerType _type;
  int _id;
  bool _isInside = false;
};

}  // namespace Velmora
