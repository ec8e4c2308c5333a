#pragma once

#include <memory>
#include <vector>

#include "bake/kit/mesh_builder.h"
#include "bake/kit/palette.h"

namespace Velmora::Bake {

// A finished piece of scenery in its own space: the origin is on the ground and the front faces +z.
struct Shape {
  MeshData body;            // always drawn
  MeshData trim;            // drawn from a middle distance
  MeshData detail;          // drawn from close by
  MeshData shadow;          // of the sun, lying on the ground
  MeshData solid;           // blocks the way, but is not ground
  MeshData posts;           // blocks the way too, but is thin: trunks, poles, pillars
  MeshData paving;          // ground that grips as a road does
  MeshData lawn;            // ground that grips as grass does
  std::vector<Vec3> lamps;  // points that light their surroundings at night
  std::vector<Vec3> seats;  // points on a cushion, for people who face +z
};

using ShapePtr = std::shared_ptr<const Shape>;

// A Shape being drawn.
struct Sketch {
  MeshBuilder body;
  MeshBuilder trim;
  MeshBuilder detail;
  MeshBuilder solid;
  MeshBuilder posts;
  MeshBuilder paving;
  MeshBuilder lawn;
  std::vector<Vec3> lamps;
  std::vector<Vec3> seats;

  // A solid box standing on `base`.
  void Block(Vec3 base, Vec3 size, Color32 color);
  // An unseen upright post to bump into, with flat faces all round.
  void Post(Vec3 base, float radius, float height);
  ShapePtr Finish();
};

// An upright rectangle facing +z.
void Panel(MeshBuilder& mesh, Vec3 centre, Vec2 size);
// A level rectangle facing up; the size is (x, z).
void Floor(MeshBuilder& mesh, Vec3 centre, Vec2 size);
// The four sides of a box standing on `base`.
void Walls(MeshBuilder& mesh, Vec3 base, Vec3 size);
// A box standing on `base`, without its underside.
void Stand(MeshBuilder& mesh, Vec3 base, Vec3 size);
// A face seen from both sides.
void Sheet(MeshBuilder& mesh, Ring corners);

// The side of a box that something is drawn on, in quarter turns from the front.
enum class Side { Front, Right, Back, Left };
inline constexpr Side kSides[] = {Side::Front, Side::Right, Side::Back, Side::Left};

// While it lives, a sketch's body, trim and detail are drawn on one wall of a box: the origin is the middle of the
// wall's foot, and +z points out of it.
class OnWall {
 public:
  OnWall(Sketch& sketch, Vec3 base, Vec2 size, Side side);

  const float width;

 private:
  MeshBuilder::Scope _body;
  MeshBuilder::Scope _trim;
  MeshBuilder::Scope _detail;
};

}  // namespace Velmora::Bake
