// The buttons over the plates of players near the camera, which open their cards.

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/kit.h"
#include "other_players/enemie_canvas_script.h"
#include "other_players/enemies.h"
#include "player/player.h"
#include "player/player_cards.h"
#include "protocol/network.h"

namespace Velmora {
namespace {

constexpr float kButtonSize = 56;       // canvas units, at scale 1
constexpr float kButtonScaleRange = 9;  // metres over which the scale falls by 1
constexpr float kBelowPlate = 0.12f;    // metres under the plate's foot, over the character's head

}  // namespace

void Enemies::BuildButtonTemplate(ui::Element& parent) {
  // The layer spans the screen and takes only what lands on a button; the camera's drag goes on underneath.
  const auto layer = ui::Stack(ui::Node(parent), "PlayerButtons").Cover();
  enemieButtonCanvasRectTransform = layer;
  // Anchored at the lower left corner with the pivot in its middle, so the position that
  // PlaceButtons sets is where the centre of the button lies.
  const auto button = ui::HudButton(layer, "PlayerCardButton", "badge", kButtonSize).At(ui::Anchor::kBottomLeft);
  button.Pivot(ui::Anchor::kCenter).Hidden();
  enemieButton = button;
}

// A reused button still carries the click handler of its last player; the caller has to replace
// it. A new one becomes a sibling of the template and so lands in the same layer.
ui::Button& Enemies::GetEnemyButtonFromPool() {
  if (!enemiesButtonListPool.empty()) {
    const Ref<ui::Button> button = enemiesButtonListPool.front();
    enemiesButtonListPool.erase(enemiesButtonListPool.begin());
    button->SetActive(true);
    return *button;
  }
  return Instantiate(*enemieButton, {.parent = enemieButton->GetObject().Parent(), .active = true});
}

void Enemies::RemoveEnemyButtonToPool(ui::Button* button) {
  if (!button) return;
  enemiesButtonListPool.emplace_back(*button);
  button->SetActive(false);
}

void Enemies::PlaceButtons() {
  if (!player || !network || !enemieButton) return;
  const Ref<Camera> camera = player->cameraActive_Camera();
  const float scale = ui::Canvas::ScreenScale();
  // The loop walks the live list, so nothing in it may take a plate from the pool or give one
  // back; it moves only buttons.
  for (const Ref<EnemieCanvasScript>& ref : enemiesCanvasUsedListPool) {
    if (!ref) continue;
    EnemieCanvasScript& plate = *ref;
    const Object& object = plate.GetObject();
    const Vec3 anchor = object.Position() - kUp * kBelowPlate;
    bool qualifies = false;
    float distance = 0;
    if (camera && object.IsShown() && plate.canvas->IsEnabled()) {
      const Object& eye = camera->GetObject();
      distance = Distance(eye.Position(), object.Position());
      // The dot product drops anchors behind the camera's plane, which would still project to a
      // point on the screen. The local player's own plate gets no button.
      qualifies = distance < kButtonDistance && plate.userId != network->userIdServer &&
                  glm::dot(eye.Forward(), anchor - eye.Position()) >= 0;
    }
    if (!qualifies) {
      if (plate.isButton) RemoveEnemyButtonToPool(plate.go_button_go.Get());
      plate.isButton = false;
      plate.go_button_go = nullptr;
      continue;
    }
    if (!plate.isButton) {
      ui::Button& button = GetEnemyButtonFromPool();
      plate.go_button_go = button;
      plate.isButton = true;
      button.OnClick.Clear();
      // The id is captured by value, as the plate's own is reset to -1 when it goes back to the
      // pool.
      button.OnClick.Subscribe(this, [this, id = plate.userId] {
        if (const Ref<PlayerCards> cards = player ? player->Find<PlayerCards>() : nullptr) cards->OpenPlayerCard(id);
      });
    }
    ui::Button& button = *plate.go_button_go;
    // Pixels to canvas units: at a screen scale of 2, pixel 800 becomes 400.
    button.SetPosition(Vec2(camera->WorldToScreen(anchor)) / scale);
    // At 4 m this gives 3 / 9 + 0.4 = 0.73; from 1.6 m inwards it stays at 1.
    button.SetScale(std::clamp((kButtonDistance - distance) / kButtonScaleRange + buttonPlayersScaleMin, 0.0f, 1.0f));
  }
}

}  // namespace Velmora
