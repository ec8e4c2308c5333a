#pragma once

// What buildings are dressed with. The wall pieces are drawn inside an OnWall.

#include <string_view>

#include "bake/world/shape.h"
#include "engine/core/random.h"

namespace Velmora::Bake {

inline constexpr float kStoreyHeight = 3.2f;
inline constexpr float kShopHeight = 4.4f;

// How the windows of one building look.
struct WindowStyle {
  Vec2 size{1.2f, 1.7f};
  float bay = 3;  // metres from one window to the next
  Color32 trim = Palette::kWhite;
  std::optional<Color32> shutters;
  bool balconies = false;
  bool flowers = false;
};

Color32 PickWallColor(Rng& rng);
Color32 PickAccentColor(Rng& rng);
Color32 PickRoofColor(Rng& rng);
WindowStyle PickWindowStyle(Rng& rng);

// A pane of glass that is lit at night, or not.
void Pane(MeshBuilder& mesh, Vec3 centre, Vec2 size, bool lit);
void Window(Sketch& sketch, Rng& rng, const WindowStyle& style, Vec2 centre);
// Rows of windows across a wall; `floor` is the height of the lowest row's floor.
void WindowRows(Sketch& sketch, Rng& rng, const WindowStyle& style, float wallWidth, float floor, int storeys);
// The same with bare panes, for walls that are seldom looked at.
void PaneRows(MeshBuilder& mesh, Rng& rng, const WindowStyle& style, float wallWidth, float floor, int storeys);
// A wall of lit glass between posts.
void Glazing(Sketch& sketch, Vec2 centre, Vec2 size, float bay, Color32 posts);
void Door(Sketch& sketch, float x, Color32 color, Vec2 size = {1.2f, 2.3f});
// A ground floor of display windows under a lit name.
void ShopFront(Sketch& sketch, Rng& rng, float wallWidth, std::string_view name);

// A tiled roof with its ridge along x, over walls of `size` (x, z). Its ends are gables of the wall's colour.
void GabledRoof(MeshBuilder& mesh, Vec3 base, Vec2 size, float height, Color32 tiles, Color32 wall);
void HippedRoof(MeshBuilder& mesh, Vec3 base, Vec2 size, float height, Color32 tiles);
void FlatRoof(MeshBuilder& mesh, Vec3 base, Vec2 size, Color32 parapet);
void Chimney(MeshBuilder& mesh, Vec3 base, float height);

}  // namespace Velmora::Bake
