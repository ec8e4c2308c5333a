#include "characters/on_foot/third_person_camera_my.h"

#include "engine/ui/element.h"
#include "settings/game_settings.h"

namespace Velmora {

void ThirdPersonCamera_My::OnWake() {
  GetObject().Require<ui::Element>().Pointer().OnDrag.Subscribe(this, &ThirdPersonCamera_My::OnDrag);
}

void ThirdPersonCamera_My::OnDrag(const ui::PointerEvent& drag) {
  // The same drag turns the camera as far at every graphics preset: pointer pixels are the screen's at all of them.
  const Vec2 turn =
      drag.delta * Vec2(orbitXSpeed, orbitYSpeed) * (GameSettings::Instance().CameraSensitivityValue() / 1000);
  OnRotate(Clamp(turn.x, minCoord, maxCoord), Clamp(turn.y, minCoord, maxCoord));
}

}  // namespace Velmora
