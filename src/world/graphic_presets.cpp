/*
 * Keeps the values of each quality level in a table and hands the chosen row to the renderer, the
 * world and the cameras. The enum value is the row's index, so a change to the order of
 * GraphicType needs the same change in the table.
 */
#include "world/graphic_presets.h"

#include "engine/render/render.h"
#include "settings/graphics/camera_settings.h"
#include "world/world.h"

namespace Velmora {
namespace {

using enum EdgeSmoothing;

// Texels along a side of the shadow map.
constexpr int kLow = 768, kMedium = 1536, kHigh = 2048;

// The rows below are filled by position, so a field added or moved here has to be added or moved
// in each of them.
struct Preset {
  int shadowResolution;
  float shadowDistance;  // metres; 0 for no shadows
  float drawDistanceFactor;
  float terrainPixelError;
  float terrainBaseMapDistance;  // metres
  float detailBias;
  bool depthTexture;
  EdgeSmoothing edges;
};

// In the order of GraphicType.
constexpr std::array<Preset, 11> kPresets = {{
    {kLow, 0, 0.6f, 100, 50, 0.7f, false, None},
    {kLow, 0, 0.7f, 100, 50, 0.8f, false, None},
    {kLow, 0, 0.8f, 90, 50, 0.9f, false, None},
    {kLow, 0, 0.9f, 80, 75, 1.0f, false, None},
    {kLow, 10, 1.0f, 70, 100, 1.0f, false, Filter},
    {kLow, 10, 1.1f, 60, 125, 1.1f, true, Filter},
    {kLow, 20, 1.2f, 50, 150, 1.2f, true, Filter},
    {kMedium, 30, 1.5f, 40, 150, 1.3f, true, Multisample},
    {kMedium, 40, 2.0f, 35, 150, 1.5f, true, Multisample},
    {kHigh, 50, 2.5f, 30, 175, 1.75f, true, Multisample},
    {kHigh, 60, 3.0f, 25, 200, 2.0f, true, Multisample},
}};

}  // namespace

void SetGraphicSettings(GraphicType type, World& world) {
  const auto index = static_cast<size_t>(type);
  // The cast turns a negative value into a huge index, so this one comparison rejects values on
  // both sides of the range.
  if (index >= kPresets.size()) return;
  const Preset& preset = kPresets[index];

  // Replaces the whole quality record: a field not named here goes back to its default.
  Render::Quality() = {.renderScale = type == GraphicType::Worst ? 0.5f : 1,
                       .edges = preset.edges,
                       .shadowResolution = preset.shadowResolution,
                       .shadowDistance = preset.shadowDistance,
                       .terrainPixelError = preset.terrainPixelError,
                       .terrainBaseMapDistance = preset.terrainBaseMapDistance,
                       .detailBias = preset.detailBias};
  world.SetDrawDistance(preset.drawDistanceFactor);
  // The cameras get the same factor as the world, which keeps their far plane in step with the
  // draw distance.
  CameraSettings::SetFarClipPlane(preset.drawDistanceFactor);
  CameraSettings::DepthEnabled = preset.depthTexture;
}

}  // namespace Velmora
