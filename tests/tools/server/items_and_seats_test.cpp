/*
 * Places items, touches them and takes seats through client packets, and checks who is told and
 * what is refused. Players first report a position on foot, since the rules tested here weigh
 * distances from it. The outcome is read mainly from the first byte of the GetItemActions and
 * GetSeatsEvent messages, which names the sub-operation. The clock is never advanced, so whatever
 * is cooling down stays so to the end of a test.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "inventory/catalogue/item_types.h"
#include "support/scene_test.h"
#include "support/scripted_player.h"

namespace Velmora::Server {
namespace {

constexpr Vec3 kHere{100, 175, 100};

class ItemsTest : public SceneTest {
 public:
  GameServer server{{}};
};

// Sends sub-operation 0, the placing. The type travels as a plain int, which lets a test send
// numbers that name no item.
void Use(ScriptedPlayer& player, ItemType type, Vec3 position) {
  PacketWriteRequest request;
  request.addByte(0).addInt(static_cast<int>(type)).addVec3(position).addFloat(90);
  player.Send(ServerAction::Inventory, request);
}

// The sub-operation of each item message, in order.
std::vector<int> ItemNews(const ScriptedPlayer& player) {
  std::vector<int> news;
  // The packet is taken by value because reading moves its cursor.
  for (PacketReadRequest packet : player.Received().All(ServerEvent::GetItemActions)) news.push_back(packet.getByte());
  return news;
}

// Counts the items shown to this player, whoever placed them, so another player's item raises it
// too.
int Spawned(const ScriptedPlayer& player) { return static_cast<int>(std::ranges::count(ItemNews(player), 0)); }

TEST_F(ItemsTest, APlacingIsRefusedByTheRulesAndShownToThoseNear) {
  ScriptedPlayer ann(server, "ann"), near(server, "near"), far(server, "far");
  ann.ReportOnFoot(kHere, {});
  near.ReportOnFoot(kHere + Vec3(20, 0, 0), {});
  far.ReportOnFoot(kHere + Vec3(400, 0, 0), {});

  Use(ann, ItemType::Firework, kHere + kForward);
  EXPECT_EQ(ItemNews(ann), (std::vector{2, 0})) << "the cool-down, then the item";
  EXPECT_EQ(Spawned(near), 1);
  EXPECT_EQ(Spawned(far), 0);
  // The inventory is keyed by the type's number written as a string; one firework has been used
  // up.
  EXPECT_EQ(ann.GetSession().Account()["inventory"]["1"], 4);

  // None of these may add to the one item ann has seen. The firework is refused for its timing, as
  // its place is fine; the others are of different kinds and fail on place or kind.
  const struct {
    ItemType type;
    Vec3 position;
    const char* why;
  } refused[] = {
      {ItemType::Firework, kHere, "cooling down"},
      {ItemType::Snowman, kHere + Vec3(50, 0, 0), "far from the player"},
      {ItemType{9}, kHere, "no such kind"},
      {ItemType::None, kHere, "no such kind"},
      {ItemType::Pumpkin, Vec3(kInfinity), "not a place"},
  };
  for (const auto& use : refused) {
    Use(ann, use.type, use.position);
    EXPECT_EQ(Spawned(ann), 1) << use.why;
  }

  // The place is allowed and this kind has not been placed yet, which leaves the empty stock as
  // the reason to refuse.
  ann.GetSession().Account()["inventory"]["2"] = 0;
  Use(ann, ItemType::Snowman, kHere);
  EXPECT_EQ(Spawned(ann), 1) << "none left";
  ann.GetSession().avatar.interiorId = 1;
  Use(ann, ItemType::Pumpkin, kHere);
  EXPECT_EQ(Spawned(ann), 1) << "indoors";
}

TEST_F(ItemsTest, JukeboxesKeepTheirDistanceAndOnlySnowmenAndPumpkinsBurst) {
  ScriptedPlayer ann(server, "ann"), bob(server, "bob");
  ann.ReportOnFoot(kHere, {});
  bob.ReportOnFoot(kHere + Vec3(30, 0, 0), {});
  Use(ann, ItemType::Jukebox, kHere);
  // A jukebox 30 away from ann's is refused and one 40 away is accepted, so the least distance
  // lies between the two.
  Use(bob, ItemType::Jukebox, kHere + Vec3(30, 0, 0));
  EXPECT_EQ(Spawned(bob), 1) << "only Ann's";
  bob.ReportOnFoot(kHere + Vec3(40, 0, 0), {});
  Use(bob, ItemType::Jukebox, kHere + Vec3(40, 0, 0));
  EXPECT_EQ(Spawned(bob), 2);

  Use(ann, ItemType::Firework, kHere);
  Use(ann, ItemType::Snowman, kHere);
  std::vector<int> ids;
  for (PacketReadRequest packet : ann.Received().All(ServerEvent::GetItemActions)) {
    // The sub-operation must be read first; the item's id follows it in the packet.
    if (packet.getByte() == 0) ids.push_back(packet.getInt());
  }
  ASSERT_EQ(ids.size(), 4u) << "both jukeboxes, the firework and the snowman";
  // Sub-operation 1 is the touch. Bob stands 40 from ann's things, and his own jukebox at his feet
  // does not burst either.
  for (const int id : ids) bob.Send(ServerAction::Inventory, PacketWriteRequest().addByte(1).addInt(id));
  EXPECT_EQ(std::ranges::count(ItemNews(ann), 1), 0) << "too far to touch";
  // The ids are in order of placing: ann's jukebox, bob's, the firework, the snowman. The snowman
  // is touched twice to show that the second touch finds nothing.
  for (const int id : {ids[0], ids[2], ids[3], ids[3]}) {
    ann.Send(ServerAction::Inventory, PacketWriteRequest().addByte(1).addInt(id));
  }
  EXPECT_EQ(std::ranges::count(ItemNews(ann), 1), 1) << "the snowman, once; the jukebox and the firework stay";
}

TEST_F(ItemsTest, ASeatGoesToTheFirstWhoAsksAndIsFreedWhenTheSitterLeaves) {
  ScriptedPlayer ann(server, "ann"), bob(server, "bob");
  ann.ReportOnFoot(kHere, {});
  bob.ReportOnFoot(kHere + kForward, {});
  // Returns the seat held after the request, so a refusal shows as kNone for someone who was not
  // sitting.
  const auto sit = [](ScriptedPlayer& player, int seat) {
    player.Send(ServerAction::Seats, PacketWriteRequest().addByte(0).addInt(seat));
    return player.GetSession().avatar.seatId;
  };
  EXPECT_EQ(sit(ann, 4), 4);
  EXPECT_EQ(sit(bob, 4), kNone) << "taken";
  EXPECT_EQ(sit(bob, -2), kNone);
  EXPECT_EQ(bob.Received().Last(ServerEvent::GetSeatsEvent).getByte(), 1) << "told that Ann sat down";
  // Ann never stands up herself; the seat has to be given back by the server as it handles her
  // leaving.
  ann.Quit();
  server.Tick();
  EXPECT_EQ(bob.Received().Last(ServerEvent::GetSeatsEvent).getByte(), 2) << "told that Ann got up";
  EXPECT_EQ(sit(bob, 4), 4);
}

}  // namespace
}  // namespace Velmora::Server
