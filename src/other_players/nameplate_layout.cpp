/*
 * Fades crowded nameplates in and out by how they overlap on the screen. It gathers the plates in
 * view, sorts them by distance from the camera and walks from near to far, testing each box
 * against those already taken. A clear plate takes its box; a covered one takes none, so it cannot
 * hide a farther plate. The buttons are placed last, when the opacities are set.
 */
#include "other_players/nameplate_layout.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "other_players/enemie_canvas_script.h"
#include "other_players/enemies.h"
#include "player/player.h"

namespace Velmora {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kGap = 2;  // pixels kept between two plates

}  // namespace

void NameplateLayout::OnAfterFrame() {
  if (!enemies || !enemies->player) return;
  const Vec3 camera = enemies->player->cameraActive().Position();
  std::vector<Placed>& plates = *_plates;
  plates.clear();
  for (const Ref<EnemieCanvasScript>& plate : enemies->enemiesCanvasUsedListPool) {
    if (!plate || !plate->GetObject().IsShown() || !plate->canvas->IsEnabled()) continue;
    const std::optional<ui::Box> pixels = plate->ScreenPixels();
    // Under the HUD, or behind the camera, a plate is not seen, and covers no other.
    if (!pixels || plate->IsUnderHud()) continue;
    plates.push_back({&*plate, Distance(camera, plate->GetObject().Position()), *pixels});
  }
  std::ranges::sort(plates, {}, &Placed::distance);

  std::vector<ui::Box>& taken = *_taken;
  taken.clear();
  // A frame of 0.02 s gives a step of 0.1, so a full fade takes ten frames.
  const float step = Time::Delta() / kFadeSeconds;
  for (const Placed& placed : plates) {
    const bool covered = std::ranges::any_of(taken, [&](const ui::Box& box) { return box.Overlaps(placed.pixels); });
    if (!covered) taken.push_back(placed.pixels.Grown(kGap));
    EnemieCanvasScript& plate = *placed.plate;
    plate.uncovered = std::clamp(plate.uncovered + (covered ? -step : step), 0.0f, 1.0f);
    plate.canvas->SetOpacity(plate.uncovered);
  }
  enemies->PlaceButtons();
}

}  // namespace Velmora
