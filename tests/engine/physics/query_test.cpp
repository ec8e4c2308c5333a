/*
 * Places colliders with the helpers of the fixture, then compares rays, sweeps and overlaps with
 * heights worked out by hand. No test here runs a frame: a new collider, or a change of layer,
 * position or activity, has to show in the very next query.
 */
#include "engine/physics/physics_test.h"

namespace Velmora {
namespace {

using Queries = PhysicsTest;

TEST_F(Queries, RaysMeetEveryShapeWhereItIs) {
  At({0, 0, 0}).Add<BoxCollider>(Vec3(2, 4, 2));
  At({10, 0, 0}).Add<SphereCollider>(1.5f);
  At({20, 0, 0}).Add<CapsuleCollider>(0.5f, 2.0f, Vec3(0, 1, 0));
  AddSheet(At({30, 3, 0}), 4, 2);
  Object& scaled = At({40, 1, 0});
  scaled.SetLocalScale(Vec3(3));
  AddSheet(scaled, 2, 2);

  // The box is 4 high around its centre, so its top is at 2. The capsule's centre is raised by 1,
  // which puts its top at 2 as well. The last sheet is 2 wide and scaled by 3, so it reaches x =
  // 43, and 42.5 is hit only if the scale counts.
  for (const auto& [x, height] : {std::pair(0.f, 2.f), {10, 1.5f}, {20, 2}, {30, 3}, {42.5f, 1}}) {
    const auto hit = Physics::Raycast({x, 1000, 0}, kDown, 1500);
    ASSERT_TRUE(hit) << x;
    EXPECT_NEAR(hit->point.y, height, 1e-3) << x;
    EXPECT_NEAR(hit->normal.y, 1, 1e-3) << x;
    // The centre of the sphere stops one radius above the surface: 10 - 0.5 - height.
    const auto swept = Physics::SphereCast({x, 10, 0}, 0.5f, kDown, 20);
    ASSERT_TRUE(swept) << x;
    EXPECT_NEAR(swept->distance, 9.5f - height, 0.05) << x;
    // At 0.4 above the surface a sphere of radius 0.5 dips in by 0.1; at 0.6 it misses by as much.
    EXPECT_EQ(Physics::OverlapSphere({x, height + 0.4f, 0}, 0.5f).size(), 1u) << x;
    EXPECT_EQ(Physics::OverlapSphere({x, height + 0.6f, 0}, 0.5f).size(), 0u) << x;
  }
  // The top of the box is 8 below the start, just out of reach.
  EXPECT_FALSE(Physics::Raycast({0, 10, 0}, kDown, 7.9f));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, kUp, 10)) << "from inside";
  EXPECT_FALSE(Physics::Raycast({0, NAN, 0}, kDown, 10));
}

TEST_F(Queries, RaysHeedLayersSwitchesAndMoves) {
  Object& upper = At({0, 5, 0});
  Collider& box = upper.Add<BoxCollider>();
  Collider& floor = AddSheet(At({}), 10, 1);
  const auto top = [](LayerMask layers = kAllLayers) {
    return Physics::Raycast({0, 9, 0}, kDown, 20, layers)->collider;
  };

  EXPECT_EQ(top(), &box);
  upper.SetLayer(3);
  EXPECT_EQ(top(MaskOf(0)), &floor);
  upper.Translate({2, 0, 0});
  EXPECT_EQ(top(), &floor);
  upper.Translate({-2, 0, 0});
  EXPECT_EQ(top(), &box);
  upper.SetActive(false);
  EXPECT_EQ(top(), &floor);
  upper.SetActive(true);
  // Rays pass through triggers.
  box.SetTrigger(true);
  EXPECT_EQ(top(), &floor);
}

TEST_F(Queries, AHeightFieldHasItsSlopeAndPaintedMaterials) {
  // 33 points along 256 units make 32 cells of 8.
  HeightField field{.resolution = 33, .size = {256, 256}};
  field.materials = {PhysicsMaterial::Named("Grass"), PhysicsMaterial::Named("Sand")};
  for (int i = 0; i < 33 * 33; ++i) {
    // 2 per column and 1 per row are slopes of 1/4 and 1/8: at (8, 16) the height is 100 + 2 + 2 =
    // 104.
    field.heights.push_back(100 + i % 33 * 2 + i / 33);
    field.surfaces.push_back(i % 33 > 16);
  }
  // A field starts at its corner, not its centre, so its local x = 0 lies at -50 in the world. The
  // rays below subtract 50 for this reason.
  At({-50, 0, 0}).Add<MeshCollider>(CollisionShape::FromHeights(field));

  for (const Vec2& point : {Vec2(0, 0), Vec2(8, 16), Vec2(101.3f, 7.7f), Vec2(200, 255), Vec2(256, 256)}) {
    const auto hit = Physics::Raycast({point.x - 50, 1000, point.y}, kDown, 1500);
    ASSERT_TRUE(hit) << point.x;
    EXPECT_NEAR(hit->point.y, 100 + point.x / 4 + point.y / 8, 1e-2);
    EXPECT_EQ(hit->material->name, point.x > 132 ? "Sand" : "Grass");
  }
  // At z = 8 the slope reaches 151 where 100 + x / 4 + 1 = 151, so x = 200, which is 150 in the
  // world.
  EXPECT_NEAR(Physics::Raycast({-300, 151, 8}, kRight, 900)->point.x, 150, 1e-2);
}

TEST(CollisionShapes, MalformedDataIsRefused) {
  EXPECT_THROW(CollisionShape::FromMesh({}), std::invalid_argument);
  // Index 2 points past the two positions; in the next line a resolution of 3 would need 9
  // heights, not one.
  EXPECT_THROW(CollisionShape::FromMesh({.positions = {{}, {}}, .indices = {0, 1, 2}}), std::invalid_argument);
  EXPECT_THROW(CollisionShape::FromHeights({.resolution = 3, .size = {1, 1}, .heights = {0}}), std::invalid_argument);
}

}  // namespace
}  // namespace Velmora
