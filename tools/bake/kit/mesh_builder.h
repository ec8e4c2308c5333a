#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/assets/model_data.h"

namespace Velmora::Bake {

using Ring = std::vector<Vec3>;
using Outline = std::vector<Vec2>;

// Draws a low-poly mesh the way a pen draws on paper: set the paint and the transform, then add shapes.
//
//   MeshBuilder tree;
//   tree.Paint(Palette::kBark).Cylinder({0, 0, 0}, {0, 2, 0}, 0.2f, 6);
//   tree.Paint(Palette::kPine).Cone({0, 1.5f, 0}, {0, 5, 0}, 1.4f, 0, 7);
//   MeshData mesh = tree.Take();
//
// A face's front is the side from which its corners run clockwise. Solids always face outwards, mirrored or not.
class MeshBuilder {
  struct Pen {
    Mat4 transform{1.0f};
    Color32 color{255, 255, 255, 255};
    float glow = 0;
    float creaseCosine = 1;  // 1 is flat shading
    int bone = -1;
  };

 public:
  // Puts the transform and the paint back when it goes out of scope.
  class Scope {
   public:
    explicit Scope(MeshBuilder& builder) : _builder(builder), _saved(builder._pen) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { _builder._pen = _saved; }

   private:
    MeshBuilder& _builder;
    Pen _saved;
  };

  [[nodiscard]] Scope Push() { return Scope(*this); }

  MeshBuilder& Move(Vec3 offset);
  MeshBuilder& Turn(Vec3 eulerDegrees);
  MeshBuilder& Scale(Vec3 factors);
  MeshBuilder& Transform(const Mat4& matrix);

  MeshBuilder& Paint(Color32 color);
  // How strongly what follows shines at night, 0..1; stored as the lack of vertex alpha.
  MeshBuilder& Glow(float amount);
  // Smooth faces share normals with the smooth faces they touch, unless they meet at a sharper angle than the crease.
  MeshBuilder& Smooth(bool on = true, float creaseDegrees = 50);
  // Binds what follows wholly to one joint of a skin.
  MeshBuilder& Bone(int joint);

  // Draws twice: as given, and mirrored in x.
  MeshBuilder& Mirrored(const std::function<void()>& draw);

  MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c);
  MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
  // A roughly flat polygon, which may be concave.
  MeshBuilder& Polygon(const Ring& corners);
  // The same with its corners in either order: its front is the side nearer to `facing`.
  MeshBuilder& Polygon(Ring corners, Vec3 facing);
  MeshBuilder& Disc(Vec3 centre, Vec3 facing, float radius, int sides);

  MeshBuilder& Box(Vec3 centre, Vec3 size);
  MeshBuilder& BevelBox(Vec3 centre, Vec3 size, float bevel);
  // A box whose top differs from its bottom; the sizes are (x, z).
  MeshBuilder& Taper(Vec3 bottomCentre, Vec2 bottomSize, Vec3 topCentre, Vec2 topSize);
  // A roof: a prism standing on `baseCentre` with its ridge along z.
  MeshBuilder& Gable(Vec3 baseCentre, Vec3 size);
  // A bar between two points. Its width is level; a height of 0 makes it square.
  MeshBuilder& Beam(Vec3 from, Vec3 to, float width, float height = 0);
  MeshBuilder& Cylinder(Vec3 from, Vec3 to, float radius, int sides);
  MeshBuilder& Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides);
  MeshBuilder& Sphere(Vec3 centre, float radius, int sides = 8, int bands = 5);
  MeshBuilder& Sphere(Vec3 centre, Vec3 radii, int sides = 8, int bands = 5);
  // A ring lying in the xz plane.
  MeshBuilder& Torus(Vec3 centre, float radius, float tubeRadius, int sides = 12, int tubeSides = 5);
  // Spins (radius, y) points about the y axis. A profile that runs upwards faces outwards; radius 0 closes an end.
  MeshBuilder& Lathe(const Outline& profile, int sides);
  // Raises a floor plan of (x, z) points, in either order and possibly concave.
  MeshBuilder& Extrude(const Outline& plan, float bottom, float top);
  // Widens a side view of (z, y) points along x.
  MeshBuilder& ExtrudeAcross(const Outline& sideView, float left, float right);
  // Skins closed rings that have the same number of points, in either order.
  MeshBuilder& Loft(const std::vector<Ring>& rings, bool capEnds = true);
  // Adds a finished mesh under the current transform, with its own colours and normals.
  MeshBuilder& Append(const MeshData& mesh);

  bool Empty() const { return _mesh.indices.empty(); }
  // Hands the mesh over as one part with that material, and starts an empty one with the same pen.
  MeshData Take(int material = -1);

 private:
  struct SmoothCorner {
    uint32_t vertex;
    float creaseCosine;
    float weight;  // the face's angle at this corner, radians
  };

  void AddFace(std::span<const Vec3> corners);
  void AddVertex(Vec3 position, Vec3 normal, Color32 color);
  void Skin(const std::vector<Ring>& rings, bool flip);
  void BlendSmoothNormals();

  Pen _pen;
  MeshData _mesh;
  std::vector<SmoothCorner> _smoothCorners;
};

// One mesh with the parts of several, all from a MeshBuilder and without bones.
MeshData Join(const std::vector<MeshData>& meshes);

// `sides` points on a circle around `centre`, square to `axis`.
Ring Circle(Vec3 centre, Vec3 axis, float radius, int sides);

}  // namespace Velmora::Bake
