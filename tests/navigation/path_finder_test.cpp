/*
 * Checks the path finder on small graphs of scene nodes. NextFind reads the start and finish
 * nodes, fills `paths` from the end back to the start, and lays one block between each pair of
 * neighbours on it.
 */
#include "navigation/path_finder.h"

#include "support/scene_test.h"

namespace Velmora {
namespace {

struct PathFinder : SceneTest {
  FinderPath& finder = Object::Create("Finder").Add<FinderPath>();

  PathNode& Node(Vec3 at) {
    Object& object = Object::Create("Node");
    object.SetPosition(at);
    PathNode& node = object.Add<PathNode>();
    finder.nodes.emplace_back(node);
    return node;
  }
};

TEST_F(PathFinder, FindsTheShortestWayAndLaysABlockAlongEachStep) {
  PathNode& a = Node({0, 0, 0});
  PathNode& b = Node({0, 0, 10});
  PathNode& c = Node({10, 0, 10});
  PathNode& d = Node({10, 0, 0});
  a.addNeighbourNode(b);
  b.addNeighbourNode(c);
  a.addNeighbourNode(d);
  d.addNeighbourNode(c);
  c.addNeighbourNode(a);
  // Both ways were 20 long when linked. Now the way through b is about 10.05 + 10 and the one
  // through d is 9 + 10, so lengths must come from the present positions.
  a.GetObject().SetPosition({1, 0, 0});  // the way through d is now the shorter
  finder.startNode = a;
  finder.finishNode = c;
  finder.NextFind();
  ASSERT_EQ(finder.paths.size(), 3u);
  EXPECT_EQ(&*finder.paths[0], &c.GetObject()) << "end first";
  EXPECT_EQ(&*finder.paths[1], &d.GetObject());
  ASSERT_EQ(finder.blocks.size(), 2u);
  EXPECT_FLOAT_EQ(finder.blocks[0]->LocalScale().z, 10);
  // The first block spans c to d, so it is 10 long and centred halfway, at z = 5.
  EXPECT_NEAR(Distance(finder.blocks[0]->Position(), {10, 0, 5}), 0, 1e-4f);
}

TEST_F(PathFinder, AnUnreachedEndOrTheStartItselfIsAPathOfOne) {
  PathNode& a = Node({0, 0, 0});
  PathNode& b = Node({5, 0, 0});
  finder.startNode = a;
  finder.finishNode = b;
  finder.NextFind();
  EXPECT_EQ(finder.paths.size(), 1u);
  // An unreached node keeps this starting weight.
  EXPECT_EQ(b.weight, 2147483648.0f);
  finder.finishNode = a;
  finder.NextFind();
  EXPECT_EQ(finder.paths.size(), 1u);
  EXPECT_TRUE(finder.blocks.empty());

  finder.finishNode = nullptr;
  finder.NextFind();
  EXPECT_EQ(finder.paths.size(), 1u) << "without both ends nothing happens";
}

}  // namespace
}  // namespace Velmora
