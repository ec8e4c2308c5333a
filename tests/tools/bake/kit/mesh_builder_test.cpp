/*
 * Checks generated solids by their signed volume, which exposes holes and faces turned inside out
 * without looking at single triangles. One builder draws a table of shapes, moved, turned and
 * mirrored, and hands over a mesh after each. Further tests look at the normals of a smoothed
 * cylinder and at the pixels of a rendered icon.
 */
#include "bake/kit/mesh_builder.h"

#include <gtest/gtest.h>

#include "bake/kit/icon_renderer.h"

namespace Velmora::Bake {
namespace {

// Negative for a solid that is inside out.
float Volume(const MeshData& mesh) {
  float volume = 0;
  // Adds up the signed tetrahedra between the origin and the triangles. For a closed mesh the
  // parts outside the solid cancel, wherever the origin lies; with a hole the sum depends on the
  // position.
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    auto corner = [&](size_t n) { return mesh.positions[mesh.indices[i + n]]; };
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsOnBothSidesOfTheMirror) {
  // An L shape with an area of 2 + 1 = 3, so a height of 2 gives the volume 6.
  const Outline corner = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  MeshBuilder b;
  const struct {
    const char* name;
    float volume;
    std::function<void()> draw;
  } cases[] = {
      {"box", 6,
       [&] {
         b.Box({}, {1, 2, 3});
       }},
      {"bevelled box", 7.89f,
       [&] {
         // The 12 edges each lose about 0.1 * 0.1 / 2 over a length of about 1.8, together 0.11 of
         // the full 8.
         b.BevelBox({}, {2, 2, 2}, 0.1f);
       }},
      {"gable", 3,
       [&] {
         b.Gable({}, {1, 2, 3});
       }},
      {"beam", 5,
       [&] {
         // The beam is 5 long, from the sides 3 and 4, and 1 x 1 thick.
         b.Beam({}, {0, -3, 4}, 1);
       }},
      {"cone", kPi,
       [&] {
         b.Cone({0, 3, 0}, {}, 1, 0, 64);
       }},
      {"sphere", 4.17f, [&] { b.Smooth().Sphere({}, 1, 64, 32); }},
      {"torus", 9.8f, [&] { b.Torus({}, 2, 0.5f, 64, 32); }},
      {"concave plan", 6, [&] { b.Extrude(corner, 0, 2); }},
      {"the same backwards", 6,
       [&] {
         // The outline runs the other way round here and must still give a positive volume.
         b.Extrude({corner.rbegin(), corner.rend()}, 0, 2);
       }},
      {"side view", 6, [&] { b.ExtrudeAcross(corner, -1, 1); }},
  };
  for (const auto& shape : cases) {
    // The shape is drawn on both sides, so twice its volume is expected. A mirrored half that kept
    // its winding would count as negative and bring the sum near 0.
    b.Mirrored([&] {
      b.Move({3, 1, 2}).Turn({10, 20, 30});
      shape.draw();
    });
    // Take has to leave the shared builder empty, or the next shape's volume would include this
    // one.
    EXPECT_NEAR(Volume(b.Take()), 2 * shape.volume, shape.volume * 0.02f) << shape.name;
  }
}

TEST(MeshBuilder, SmoothingRoundsACylinderButKeepsItsRims) {
  // Each of the 12 corners has four vertices: one on the side and one on the cap, at both ends.
  // The side and the cap need different normals, which keeps the rim sharp.
  const MeshData mesh = MeshBuilder().Smooth().Cylinder({}, {0, 1, 0}, 1, 12).Take();
  ASSERT_EQ(mesh.positions.size(), 4u * 12);
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    const bool onCap = std::abs(mesh.normals[i].y) > 0.999f;
    // With radius 1 around the Y axis, the horizontal part of a side vertex's position is already
    // its unit normal.
    EXPECT_TRUE(onCap || Distance(mesh.normals[i], Horizontal(mesh.positions[i])) < 0.001f);
  }
}

TEST(IconRenderer, ShowsTheNearerSurfaceUprightOnAClearGround) {
  MeshBuilder b;
  // The red box is nearer, with the greater z, but drawn first: without a depth test the blue one
  // would paint over it. It also sits above the middle of the blue one, so an icon upside down
  // would swap the colors at rows 10 and 20.
  b.Paint({255, 0, 0}).Box({0, 0.5f, 2}, {1, 1, 1}).Paint({0, 0, 255}).Box({}, {1, 3, 1});
  const ImageData icon = RenderIcon(b.Take(), {.width = 30, .height = 30, .yaw = 0, .pitch = 0});
  auto at = [&](int x, int y) { return icon.pixels[y * icon.width + x]; };
  EXPECT_GT(at(15, 10).r, 100);
  EXPECT_GT(at(15, 20).b, 100);
  EXPECT_EQ(at(2, 15).a, 0);
}

}  // namespace
}  // namespace Velmora::Bake
