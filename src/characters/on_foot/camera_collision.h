#pragma once

#include "engine/scene/object.h"

namespace Velmora {

class Player;

// Beside the on-foot camera: in an interior, pulls it in front of whatever wall would hide the character.
class CameraCollision : public Component {
 public:
  static constexpr CallOrder kOrder = CallOrder::AfterCamera;

  CameraCollision(Player& player, LayerMask collisionLayer);

 private:
  void OnWake() override;
  void OnAfterFrame() override;
  void CheckInterior();

  Ref<Player> _player;
  float _distanceFromPlayer = 2.47f;  // metres
  float _minDistance = 1;             // metres
  LayerMask _collisionLayer;
  bool _isActive = false;
};

}  // namespace Velmora
