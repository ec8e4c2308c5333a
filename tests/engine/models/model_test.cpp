/*
 * Builds models from data written in code, instantiates them into a scene and examines them from
 * outside, by ray casts, component look-ups and the number of draw calls. The fixture supplies the
 * physics; the renderer is made only in the test that draws.
 */
#include "engine/models/model.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render.h"
#include "engine/render/render_system.h"
#include "support/scene_test.h"

namespace Velmora {
namespace {

class Models : public SceneTest {
 public:
  PhysicsSystem physics;
};

// Works on a copy, so the shared quad keeps its size.
MeshData Square(float size) {
  MeshData mesh = Mesh::Quad()->Data();
  for (Vec3& position : mesh.positions) position *= size;
  mesh.parts = {{0, 6, 0}};
  return mesh;
}

TEST_F(Models, CopiesShareMeshesAndCollideWhereTheyArePlaced) {
  const ColliderData wall{.shape = ColliderData::Shape::Mesh, .mesh = 0, .material = "Brick"};
  // Front stands 2 ahead of the root and Wall hangs below it, so in the copy placed at x = 10 the
  // wall is at (10, 0, 2), within reach of a ray of length 5.
  const Model model("House", {.nodes = {{.name = "Front", .position = {0, 0, 2}},
                                        {.name = "Wall", .parent = 0, .mesh = 0, .layer = 19, .colliders = {wall}}},
                              .meshes = {Square(1)},
                              .materials = {{.shader = "paint"}}});
  Object& street = Object::Create("Street");
  const Object& first = model.Instantiate({.parent = &street, .position = Vec3(10, 0, 0)});
  // This copy stays at the origin, where the later ray from {} would hit its wall if an inactive
  // object could collide.
  const Object& second = model.Instantiate({.active = false});

  const auto hit = Physics::Raycast({10, 0, 0}, kForward, 5, MaskOf(19));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->GetObject().Path(), "Street/House/Front/Wall");
  EXPECT_EQ(hit->material->name, "Brick");
  EXPECT_FALSE(Physics::Raycast({}, kForward, 5));
  const auto& renderer = first.Find("Front/Wall")->Require<MeshRenderer>();
  EXPECT_EQ(renderer.materials.at(0)->shader, Shader::Paint);
  // Equal pointers, so both copies draw one mesh.
  EXPECT_EQ(renderer.mesh, second.Find("Front/Wall")->Require<MeshRenderer>().mesh);
}

TEST_F(Models, ATerrainTileIsGround) {
  MeshData grid;
  // A grid of 3 x 3 points, 4 apart, that rises by 1 per column. The ray comes down at x = 6,
  // where the height is 6 / 4 = 1.5.
  for (int i = 0; i < 9; ++i) grid.positions.emplace_back(i % 3 * 4, i % 3, i / 3 * 4);
  Model("Tile", {.nodes = {{.mesh = 0, .terrain = TerrainData{3, {8, 8}, "Grass"}}}, .meshes = {grid}}).Instantiate();

  const auto hit = Physics::Raycast({6, 10, 1}, kDown, 20);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.y, 1.5f, 1e-3f);
  EXPECT_EQ(hit->material->name, "Grass");
}

TEST_F(Models, ExactlyOneLevelOfDetailShowsAtAnyDistance) {
  const RenderSystem render({.display = Display::Offscreen, .size = {16, 16}});
  Camera& camera = Object::Create("Camera").Add<Camera>();
  camera.background = Camera::Background::Color;
  // The two squares differ in size. If each level measured the distance to its own bounds, they
  // would change over at different places and some steps would draw both.
  Model("Block", {.nodes = {{.mesh = 0, .farDistance = 30}, {.mesh = 1, .nearDistance = 30}},
                  .meshes = {Square(20), Square(14)},
                  .materials = {{}}})
      .Instantiate();

  for (float distance = 30; distance < 45; ++distance) {
    camera.GetObject().SetPose({distance, 0, -5}, LookRotation(-kRight));
    // Draws the scene from the new position, so that the statistics read next belong to it.
    Render::Capture();
    EXPECT_EQ(Render::Stats().drawCalls, 1) << distance;
  }
}

}  // namespace
}  // namespace Velmora
