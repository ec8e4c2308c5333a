#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velmora {
class Camera;
class Player;
}  // namespace Velmora

namespace Velmora::UI::Admin {

namespace Functions {
class CinematicView;
}

// Asks the server to hide the administrator from the other players, or to show them again.
void SetInvisibility(Player& player, bool invisible);

namespace Controllers {

// The administrator's free camera: it leaves the character where it stands and flies through the world from its eyes.
// Right mouse button held: look around; the movement keys fly, the wheel sets the speed, Left Shift doubles it. While
// it is shown it stands for the player, so the position reports follow it.
class NoclipCamera : public Component {
 public:
  float _maxSpeed = 10;
  float _acceleration = 10;
  float _sensitivity = 5;  // degrees for each unit of mouse axis
  float _speed = 1.5f;     // the chosen base speed; times the acceleration, metres per second

  Ref<Player> player;
  Ref<Camera> camera;
  float speed = 0;      // the final speed of the last frame
  float rotationY = 0;  // pitch, degrees, up positive
  float yaw = 0;        // degrees, kept here: read back from the rotation it may come out on the other branch
  Vec3 direction{};     // world space, of the last frame

  // One frame of flight, for the given frame time in seconds.
  void Fly(float seconds);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
};

// Watches the administrator's hot keys each frame and turns the free camera on and off. Left Alt held with 1: the
// HUD; with 2: the free camera; with 4: a new list of daily tasks.
class AdminControllers : public Component {
 public:
  Ref<Player> player;
  Ref<Functions::CinematicView> cinematic;
  Ref<Controllers::NoclipCamera> NoclipCamera;
  Ref<ui::Button> adminButton;  // the HUD's way to the panel, shown to administrators alone

  void OnNoclip(bool value);

 private:
  void OnStart() override;
  void OnDestroy() override;
  void OnFrame() override;
  void ShowAdminButton();

  bool _adminButtonShown = false;
};

}  // namespace Controllers

}  // namespace Velmora::UI::Admin
