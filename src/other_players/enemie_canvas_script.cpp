#include "other_players/enemie_canvas_script.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/ui/kit.h"
#include "engine/ui/literal.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "settings/graphics/billboard_fx.h"
#include "vehicles/pooled_vehicle.h"

namespace Velmora {
namespace {

// Legible at a few metres without covering the character.
constexpr float kMetresPerUnit = 0.008f;
constexpr float kWidestBubble = 320;  // canvas units
constexpr float kBadgeSize = 18;
// Metres from the camera. Nearer, a plate shrinks with the character; farther, it grows almost as fast as the
// distance, so that a name stays legible out to the edge of sight and only a little smaller than near by.
constexpr float kTrueSizeDistance = 6;
constexpr float kGrowthExponent = 0.9f;
constexpr float kStackGap = 8;  // canvas units between the plates of one vehicle

}  // namespace

EnemieCanvasScript& EnemieCanvasScript::Build(Object& parent) {
  Object& plate = parent.CreateChild("Nameplate");
  plate.SetActive(false);
  auto& script = plate.Add<EnemieCanvasScript>();
  script.billboardFX = plate.Add<BillboardFX>();
  script.billboardFX->isFacedByOwner = true;

  const auto canvas = ui::WorldCanvas(plate, "Canvas", kMetresPerUnit).Pivot({0.5f, 0});
  script.canvas = canvas;
  const auto column = ui::Column(canvas).Gap(4).Across(ui::Align::Center);
  const auto bubble = ui::HudPanel(column, "Bubble").Padding(14, 8).MaxWidth(kWidestBubble);
  script.panelChat = bubble;
  script.textMeshChat = ui::Text(bubble, "Chat");
  script.textMesh_Clan = ui::Caption(ui::HudPill(column, "Clan").Padding(10, 2), "ClanName").Ellipsis();
  const auto pill = ui::HudPill(column, "Plate").Padding(12, 4).Gap(6);
  for (size_t i = 0; i < script.tops.size(); ++i) {
    script.tops[i] = ui::Icon(pill, "emoji_events", kBadgeSize).Named("Top" + std::to_string(i + 1)).Hidden();
  }
  script.textMesh = ui::Text(pill, "Name").Ellipsis();
  script.HideChat();
  script.SetClan("");
  return script;
}

void EnemieCanvasScript::OnAfterFrame() {
  if (!player || !IsInView()) return;
  billboardFX->Face();
  const float distance = Distance(player->cameraActive().Position(), GetObject().Position());
  const float scale = std::pow(std::max(distance / kTrueSizeDistance, 1.0f), kGrowthExponent);
  GetObject().SetLocalScale(Vec3(scale));
  float below = 0;  // canvas units
  if (vehicle) {
    for (const Ref<EnemieCanvasScript>& plate : vehicle->playersPlacesTemp) {
      if (plate.Get() == this) break;
      if (plate) below += plate->canvas->Size().y + kStackGap;
    }
  }
  GetObject().SetLocalPosition(anchor + kUp * (below * kMetresPerUnit * scale));
  canvas->SetOpacity(IsUnderHud() ? 0 : uncovered);
  // Other players are not in the tuning garage, and their plates would float over it; the pier's showroom shows
  // boats, not people.
  canvas->SetEnabled(!player->activity.Is(Activity::TuningGarage) && !player->activity.Is(Activity::Pier));
}

// A plate off the screen is neither turned nor sized: in a crowd most are, and it is done in the frame that it comes
// into view. Its foot may lie off the screen while the rest shows, so the screen is taken half as wide again all round.
bool EnemieCanvasScript::IsInView() const {
  const Ref<Camera> camera = player->cameraActive_Camera();
  if (!camera) return true;
  const Vec3 foot = camera->WorldToScreen(GetObject().Position());
  const Vec2 screen = camera->PixelSize();
  const Vec2 margin = Vec2(std::max(screen.x, screen.y) / 2);
  const Vec2 pixel(foot);
  return foot.z > 0 && glm::all(glm::greaterThan(pixel, -margin)) && glm::all(glm::lessThan(pixel, screen + margin));
}

std::optional<ui::Box> EnemieCanvasScript::ScreenPixels() const {
  const Ref<Camera> camera = player ? player->cameraActive_Camera() : Ref<Camera>();
  if (!camera) return {};
  // The plate's rectangle, from the middle of its foot, as it faces the camera.
  const Object& plate = GetObject();
  const Vec2 size = canvas->Size() * (kMetresPerUnit * plate.LocalScale().x);
  const Vec3 foot = camera->WorldToScreen(plate.Position() - plate.Right() * (size.x / 2));
  const Vec3 head = camera->WorldToScreen(plate.Position() + plate.Right() * (size.x / 2) + plate.Up() * size.y);
  if (foot.z <= 0 || head.z <= 0) return {};
  return ui::Box{glm::min(Vec2(foot), Vec2(head)), glm::max(Vec2(foot), Vec2(head))};
}

bool EnemieCanvasScript::IsUnderHud() const {
  const std::optional<ui::Box> pixels = ScreenPixels();
  return pixels && player->playerUI && player->playerUI->hud.Covers(*pixels);
}

void EnemieCanvasScript::SetName(std::string_view name) { textMesh->SetText(Literal(name)); }

void EnemieCanvasScript::SetClan(std::string_view clan) {
  ui::Element& line = *textMesh_Clan->ParentElement();
  line.SetActive(!clan.empty());
  textMesh_Clan->SetText(Literal(clan));
}

void EnemieCanvasScript::SetTops(const std::array<int, 3>& places, const std::array<Color32, 3>& colours) {
  for (size_t i = 0; i < tops.size(); ++i) {
    const int place = places[i];
    tops[i]->SetActive(place != -1);
    if (place != -1) tops[i]->SetColor(colours[std::clamp(place, 1, 3) - 1].ToColor());
  }
}

void EnemieCanvasScript::ShowChat(std::string_view text, double closesAt) {
  textMeshChat->SetText(Literal(text));
  panelChat->SetActive(true);
  timeStartChat = closesAt;
}

void EnemieCanvasScript::HideChat() { panelChat->SetActive(false); }
bool EnemieCanvasScript::IsChatShown() const { return panelChat->IsActive(); }

}  // namespace Velmora
