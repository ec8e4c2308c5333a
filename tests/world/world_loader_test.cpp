/*
 * Drives a WorldLoader against a host that serves a small catalogue and world data, and checks
 * which objects exist as the asked-for point moves. The streaming tests hand their objects to
 * Load, then use Ask to start loads or StandAt to let them finish, and inspect the object tree
 * that results. Load has to come first, as it supplies the world that the requests act on. The
 * expected numbers rest on chunks 256 wide.
 */
#include "world/world_loader.h"

#include <gmock/gmock.h>

#include "engine/services/catalogue.h"
#include "engine/services/content.h"
#include "support/services_test.h"
#include "support/test_host.h"
#include "world/world_chunk.h"

namespace Velmora {
namespace {

using testing::HasSubstr;

// Takes only the parent from the placement, so a position, rotation or scale that a test finds on
// a "Thing" was set outside this method.
struct EmptyBlueprint : Blueprint {
  Object& Instantiate(const Placement& placement) const override { return placement.parent->CreateChild("Thing"); }
};

WorldObjectData Thing(float x, float size = 10, std::string address = "Thing") {
  return {.Address = std::move(address), .X = x, .Z = 100, .BoundsX = x, .BoundsZ = 100, .BoundsSize = size};
}

class Streaming : public ServicesTest {
 public:
  static constexpr float kDraw = 250;

  Streaming() {
    loader._worldCatalogPath = host.Url("/live/");
    loader._worldCatalogPathQA = host.Url("/test/");
    loader._worldCatalogName = "list.json";
    loader._worldName = "Test";
    // The finisher ignores the text it is given, so the "x" served below is enough to make a
    // blueprint.
    Content::RegisterKind<Blueprint>(
        [](TextAsset) -> AssetFinisher<Blueprint> { return [] { return std::make_shared<EmptyBlueprint>(); }; });
    host.Serve("/live/thing", "x");
    host.Serve("/live/Linux/list.json", Catalogue{{{"Thing", {"thing"}}, {"Worlds/Data/Test", {"data"}}}}.ToJson());
  }

  void Load(const WorldData& data) {
    const std::vector<uint8_t> bytes = data.ToBytes();
    host.Serve("/live/data", {bytes.begin(), bytes.end()});
    loader.StartRoutine(loader.LoadCatalogAsync(false));
    loader.StartRoutine(loader.LoadDataAsync());
    Settle();
    Settle();
  }

  // Height 500 is beyond kDraw and objects still arrive, so only the distance along the ground
  // counts.
  void Ask(float x, float draw = kDraw) { loader.SpawnNearby({x, 500, 100}, draw, Square(draw)); }

  // How many objects exist once everything around that point has arrived.
  int StandAt(float x, float draw = kDraw) {
    for (int i = 0; i < 6; ++i) {
      Ask(x, draw);
      Settle();
    }
    EXPECT_TRUE(loader.AllObjectsSpawned());
    return Count(loader.GetObject());
  }

  static int Count(const Object& object) {
    int count = object.Name() == "Thing";
    for (const Object* child : object.Children()) count += Count(*child);
    return count;
  }

  TestHost host;
  Object& root = Object::Create("World");
  WorldLoader& loader = root.CreateChild("Loader").Add<WorldLoader>();
};

TEST_F(Streaming, TheCatalogueIsAskedForByPlatformAndSession) {
  EXPECT_THAT(loader.GetContentCatalogPath(true),
              testing::MatchesRegex(".*/test/Linux/list.json\\?session=[0-9a-f]{32}"));
}

// Chunk i spans 256 * i - 256 to 256 * i, so 256 lies between chunks 1 and 2 and goes to 2, while
// 0 lies between 0 and 1 and goes to 0. The object of size 256 and the terrain tile are in neither
// count.
TEST_F(Streaming, ABorderGoesToTheEvenChunkAndLargeObjectsToNone) {
  WorldObjectData tile = Thing(3000, 1);
  tile.IsTerrain = true;
  Load({{Thing(0), Thing(256), Thing(512), Thing(-1), Thing(2000, 256), tile}});

  const Object& chunks = *loader.GetObject().Find("Chunks");
  ASSERT_EQ(chunks.Children().size(), 2u);
  EXPECT_EQ(chunks.Find("Chunk (0, 1)")->Require<WorldChunk>().ObjectsCount(), 2);
  EXPECT_EQ(chunks.Find("Chunk (2, 1)")->Require<WorldChunk>().ObjectsCount(), 2);
  EXPECT_EQ(chunks.Find("Chunk (2, 1)")->Position(), Vec3(384, 0, 128));
}

// Both objects are in the chunk that ends at x 256. At exactly 250 from that edge it is not yet
// loaded, at 249 it is; once there it survives 254.5 and is gone at 255.5, which keeps it from
// flickering at the limit.
TEST_F(Streaming, AChunkComesAtTheDrawDistanceAndGoesALittleBeyond) {
  Load({{Thing(100), Thing(200)}});
  EXPECT_EQ(StandAt(100, 0), 0);
  EXPECT_EQ(StandAt(256 + 250), 0);
  EXPECT_EQ(StandAt(256 + 249), 2);
  EXPECT_EQ(loader.SpawnedObjectsCount(), 2);
  EXPECT_EQ(StandAt(256 + 254.5f), 2);
  EXPECT_EQ(StandAt(256 + 255.5f), 0);
}

// Ask without Settle leaves loads pending while the root moves by -1000. The same spot is then at
// -1000, and an object from x 100 belongs at -900.
TEST_F(Streaming, ObjectsArePlacedRightWhenTheOriginShiftsWhileTheyLoad) {
  WorldObjectData small = Thing(100);
  small.RotationY = 90;
  small.ScaleY = 3;
  Load({{small, Thing(400, 300)}});
  Ask(0);
  root.Translate({-1000, 0, 0});
  ASSERT_EQ(StandAt(-1000), 2);

  const Object& placed = *root.Find("Loader/Chunks")->FindDescendant("Thing");
  EXPECT_EQ(placed.Position(), Vec3(-900, 0, 100));
  EXPECT_NEAR(placed.Euler().y, 90, 0.01);
  EXPECT_EQ(placed.LocalScale(), Vec3(1, 3, 1));
  EXPECT_EQ(root.Find("Loader/Objects/Thing")->Position(), Vec3(-600, 0, 100));
}

TEST_F(Streaming, ReleasingALargeObjectOnItsWayLeavesTheCountRight) {
  Load({{Thing(0, 5000), Thing(1000, 300)}});
  EXPECT_EQ(StandAt(0), 1);
  Ask(1000);
  EXPECT_FALSE(loader.AllObjectsSpawned());
  EXPECT_EQ(StandAt(0), 1);
  EXPECT_EQ(loader.SpawnedObjectsCount(), 1);
}

TEST_F(Streaming, AnEmptyWorldIsNoFaultAndIsCompleteAtOnce) {
  Load({});
  EXPECT_EQ(loader.ObjectsCount(), 0);
  EXPECT_EQ(StandAt(0), 0);
}

// Six rounds of asking still give two errors, so a failure is not logged again on each request.
TEST_F(Streaming, AFailedObjectIsLoggedOnceAndCountsAsSettled) {
  Load({{Thing(100, 10, "Gone"), Thing(100), Thing(100, 300, "")}});
  EXPECT_EQ(StandAt(100), 1);
  EXPECT_THAT(TakeErrors(), testing::AllOf(testing::SizeIs(2), testing::Contains(HasSubstr("Gone"))));
}

TEST_F(Streaming, ReleaseForgetsEverythingIncludingWhatIsOnItsWay) {
  Load({{Thing(100), Thing(100), Thing(100, 300)}});
  Ask(100);
  loader.Release();
  EXPECT_EQ(StandAt(100), 0);
  EXPECT_FALSE(Content::Has("Thing"));
}

}  // namespace
}  // namespace Velmora
