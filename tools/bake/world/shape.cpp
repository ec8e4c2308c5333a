/*
 * Turns simple drawing calls into finished shapes. Callers draw on a Sketch, whose builders keep
 * what is seen apart from what blocks the way, and Finish gathers them into one immutable Shape
 * that pieces can share. The free functions add rectangles and boxes wound to face outwards, and
 * OnWall shifts the drawing frame onto one wall of a box.
 */
#include "bake/world/shape.h"

namespace Velmora::Bake {
namespace {

constexpr float kFootShade = 0.8f;

// Darkens walls and trunks toward the ground, where less of the sky reaches them.
void ShadeFeet(MeshData& mesh) {
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    // Only the foot of an upright face is darkened, and the shade blends out up the wall; level
    // faces at y 0 keep their colour.
    if (std::abs(mesh.positions[i].y) < 0.001f && std::abs(mesh.normals[i].y) < 0.5f) {
      mesh.colors[i] = Shade(mesh.colors[i], kFootShade);
    }
  }
}

bool IsFlank(Side side) { return side == Side::Right || side == Side::Left; }

}  // namespace

void Sketch::Block(Vec3 base, Vec3 size, Color32 color) {
  Stand(body.Paint(color), base, size);
  Stand(solid, base, size);
}

void Sketch::Post(Vec3 base, float radius, float height) {
  // Six sides and a lid: a three-sided prism is so sharp that a car's corner can slip past an edge into it.
  constexpr int kSides = 6;
  posts.Loft({Circle(base, kUp, radius, kSides), Circle(base + kUp * height, kUp, radius, kSides)});
}

ShapePtr Sketch::Finish() {
  // Values follow the order in which Shape declares its fields; the empty one is the shadow, which
  // a sketch does not draw.
  Shape shape{body.Take(), trim.Take(),      detail.Take(),   {}, solid.Take(), posts.Take(), paving.Take(),
              lawn.Take(), std::move(lamps), std::move(seats)};
  ShadeFeet(shape.body);
  return std::make_shared<const Shape>(std::move(shape));
}

void Panel(MeshBuilder& mesh, Vec3 centre, Vec2 size) {
  const Vec3 x(size.x / 2, 0, 0);
  const Vec3 y(0, size.y / 2, 0);
  mesh.Quad(centre - x - y, centre + x - y, centre + x + y, centre - x + y);
}

void Floor(MeshBuilder& mesh, Vec3 centre, Vec2 size) {
  const Vec3 x(size.x / 2, 0, 0);
  const Vec3 z(0, 0, size.y / 2);
  mesh.Quad(centre - x - z, centre - x + z, centre + x + z, centre + x - z);
}

void Walls(MeshBuilder& mesh, Vec3 base, Vec3 size) {
  const Vec3 x(size.x / 2, 0, 0);
  const Vec3 y(0, size.y, 0);
  const Vec3 z(0, 0, size.z / 2);
  const Vec3 feet[] = {base - x + z, base + x + z, base + x - z, base - x - z};
  for (int i = 0; i < 4; ++i) mesh.Quad(feet[i], feet[(i + 1) % 4], feet[(i + 1) % 4] + y, feet[i] + y);
}

void Stand(MeshBuilder& mesh, Vec3 base, Vec3 size) {
  Walls(mesh, base, size);
  Floor(mesh, base + kUp * size.y, {size.x, size.z});
}

void Sheet(MeshBuilder& mesh, Ring corners) {
  mesh.Polygon(corners);
  std::ranges::reverse(corners);
  mesh.Polygon(corners);
}

OnWall::OnWall(Sketch& sketch, Vec3 base, Vec2 size, Side side)
    : width(IsFlank(side) ? size.y : size.x), _body(sketch.body), _trim(sketch.trim), _detail(sketch.detail) {
  for (MeshBuilder* mesh : {&sketch.body, &sketch.trim, &sketch.detail}) {
    // On a flank, width and depth swap: for a box of (10, 6) the right wall is 6 wide and 5 from
    // the middle, the front 10 wide and 3 from it.
    mesh->Move(base).Turn({0, 90 * static_cast<int>(side), 0}).Move({0, 0, (IsFlank(side) ? size.x : size.y) / 2});
  }
}

}  // namespace Velmora::Bake
