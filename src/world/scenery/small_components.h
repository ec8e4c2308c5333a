#pragma once

// Components that each do one small job on an object of the game scene.

#include <vector>

#include "engine/scene/object.h"
#include "uikit/pair.h"

namespace Velmora {

class AudioSource;
class Player;
class WheelCollider;

// Shows each object only while the player is within its distance, in metres at a draw-distance factor of 1.
class DistanceObjects : public Component {
 public:
  Ref<Player> _player;
  std::vector<Pair<Ref<Object>, float>> _targets;

 private:
  void OnFrame() override;
};

// Fades a flat sound out, in a straight line, with the character's distance from it.
class Volume2D : public Component {
 public:
  Ref<AudioSource> audioSource;
  float minDist = 1;    // metres; the source's own volume within it
  float maxDist = 400;  // metres; silent beyond it

 private:
  void OnStart() override;
  void OnFrame() override;

  float volumeStart = 1;
  Ref<Player> player;
};

// Switches its object off some time after it was switched on.
class TimerOffObject : public Component {
 public:
  explicit TimerOffObject(float seconds) : time(seconds) {}

  float time;  // seconds

 private:
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

  double timeStart = -1;  // when it is due, on the frame clock
};

// Holds the wheels of a vehicle on display braked, and draws them where the physics puts them.
class WheelColliderMeshes : public Component {
 public:
  std::vector<Ref<WheelCollider>> wheelColliders;
  std::vector<Ref<Object>> transforms;  // in the same order

 private:
  void OnFixedStep() override;
};

// The web player's cursor and, on VK, the hint and the keys for going full screen.
class WebGL_FullScreen : public Component {
 public:
  Ref<Object> go;  // the hint
  Ref<Object> go_cursor;

 private:
  void OnEnable() override;
  void OnFrame() override;
};

// For developers: when enabled, saves a large picture of the screen under the working folder.
class GetScreenShotMap : public Component {
 public:
  int factor = 4;
  bool isCars = false;

 private:
  void OnEnable() override;
};

}  // namespace Velmora
