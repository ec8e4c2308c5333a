/*
 * Drives the VIP module through a game server as a client would: a scripted player sends a
 * one-byte request and the test reads the events that come back. Ask sends the request and
 * LastStatus digs out the newest status answer, while the `vip` reference lets a test plant or
 * make grants directly. Packet reads are sequential, so the order of the get calls in these tests
 * is the wire layout, and a skipped or swapped read shifts the fields after it.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <ranges>

#include "protocol/wire/feature_codes.h"
#include "server/modules/vip_levels.h"
#include "support/scene_test.h"
#include "support/scripted_player.h"

namespace Velmora::Server {
namespace {

// In milliseconds, the unit of the expiry times. Kept in 64 bits, because thirty days make
// 2,592,000,000, more than a 32-bit int holds.
constexpr int64_t kDay = 24LL * 3600 * 1000;

class VipLevelsTest : public SceneTest {
 public:
  GameServer server{{}};
  // Must stay below `server`: members are initialised in order of declaration, and this one refers
  // into the server.
  VipLevels& vip = server.Get<VipLevels>();

  static void Ask(ScriptedPlayer& player, VipMessage what) {
    player.Send(ServerAction::Vip, PacketWriteRequest().addByte(static_cast<uint8_t>(what)));
  }
  // Level and expiry of the last status that the player was told.
  static std::pair<int, int64_t> LastStatus(const ScriptedPlayer& player) {
    // Status and the buffs table arrive under the same event and differ in their first byte, so
    // the search goes from the newest packet back and passes over other kinds.
    for (PacketReadRequest packet : std::views::reverse(player.Received().All(ServerEvent::GetVipEvent))) {
      if (packet.getByte() != static_cast<uint8_t>(VipMessage::Status)) continue;
      const int level = packet.getInt();
      return {level, packet.getLong()};
    }
    // Cannot be mistaken for a real answer: a player without a level is told level 0 and expiry 0.
    return {-1, -1};
  }
};

TEST_F(VipLevelsTest, TheTableHasARowForEachLevelWithLimitsTowardAllFourAndReadsWhole) {
  ScriptedPlayer ann(server, "a");
  Ask(ann, VipMessage::Buffs);
  PacketReadRequest table = ann.Received().Last(ServerEvent::GetVipEvent);
  EXPECT_EQ(table.getByte(), static_cast<uint8_t>(VipMessage::Buffs));
  ASSERT_EQ(table.getInt(), 4);
  // Starting from zero makes the first comparison demand a positive salary of level 0 too.
  float lastSalary = 0;
  for (int level = 0; level < 4; ++level) {
    EXPECT_EQ(table.getInt(), level);
    const int headline = table.getInt();
    const float salary = table.getFloat();
    EXPECT_GT(salary, lastSalary) << "each level pays more than the one below";
    lastSalary = salary;
    for (int skip = 0; skip < 6; ++skip) table.getInt();  // the other figures, floats read as their bytes
    table.getBool();
    EXPECT_EQ(table.getBool(), level > 0) << "the VIP channel";
    table.getBool();
    table.getInt();
    // An assertion that stops the test, since the loop below relies on this count to stay in step
    // with the packet.
    ASSERT_EQ(table.getInt(), 4);
    for (int recipient = 0; recipient < 4; ++recipient) {
      EXPECT_EQ(table.getInt(), recipient);
      EXPECT_EQ(table.getInt(), VipLevels::TransferLimit(level, recipient));
    }
    // The headline figure must equal the diagonal of the limits: for level 2 it is
    // TransferLimit(2, 2).
    EXPECT_EQ(VipLevels::TransferLimit(level, level), headline) << "toward one's own level";
    EXPECT_EQ(table.getInt(), level == 0 ? 0 : 30);
  }
  // Reading past the end throws, so this proves that the four rows used up the packet exactly.
  EXPECT_ANY_THROW(table.getByte()) << "nothing after the last row";
}

TEST_F(VipLevelsTest, AGrantIsToldAtOnceKeptAcrossLoginsAndTakenBackWhenItRunsOut) {
  // Held in an optional so that the same account can log out and in again: emplace destroys the
  // old player and builds a new one under the same name.
  std::optional<ScriptedPlayer> ann(std::in_place, server, "a");
  Ask(*ann, VipMessage::Status);
  EXPECT_EQ(LastStatus(*ann), std::pair(0, int64_t{0}));
  const int id = ann->GetSession().Account().at("id");
  ann->Quit();
  server.Tick();

  // Grants are keyed by account id and hold the level. This one is entered while the player is
  // away, so it can take effect at the next login.
  vip.grants[id] = 2;
  ann.emplace(server, "a");
  Ask(*ann, VipMessage::Status);
  const auto [level, expires] = LastStatus(*ann);
  EXPECT_EQ(level, 2);
  // One second of slack, because the clock moves on between the grant and this check.
  EXPECT_NEAR(static_cast<double>(expires - GameServer::UtcMilliseconds()), 30.0 * kDay, 1000);
  EXPECT_FLOAT_EQ(VipLevels::SalaryMultiplier(ann->GetSession()), 1.25f);
  // 999 * 1.25 is 1248.75, and the fraction is dropped.
  EXPECT_EQ(VipLevels::Salary(ann->GetSession(), 999), 1248);

  // The same grant at the next login does not start the level again.
  ann->Quit();
  server.Tick();
  RunFor(5);
  ann.emplace(server, "a");
  Ask(*ann, VipMessage::Status);
  // The expiry has to match to the millisecond here, so a term that was started afresh would show.
  EXPECT_EQ(LastStatus(*ann), std::pair(2, expires));

  ann->GetSession().Account()["vipExpires"] = GameServer::UtcMilliseconds() + 500;
  // Counted before the loop, so that told + 1 means a single message in a hundred ticks, not one
  // per tick after the expiry.
  const int told = ann->Received().Count(ServerEvent::GetVipEvent);
  for (int i = 0; i < 100; ++i) {
    RunFrames();
    server.Tick();
  }
  EXPECT_EQ(ann->Received().Count(ServerEvent::GetVipEvent), told + 1) << "pushed once";
  EXPECT_EQ(LastStatus(*ann), std::pair(0, int64_t{0}));
  EXPECT_EQ(ann->GetSession().Account().at("vipLevel"), 0);
  EXPECT_EQ(VipLevels::Salary(ann->GetSession(), 999), 999);
}

TEST_F(VipLevelsTest, OnlyAPaidLevelWritesOnTheVipChannelAndEveryoneReadsIt) {
  ScriptedPlayer ann(server, "a"), bob(server, "b");
  const auto say = [](ScriptedPlayer& player) {
    player.Send(ServerAction::SendChatMessage,
                PacketWriteRequest().addString("hi").addInt(static_cast<int>(ChatType::Vip)));
  };
  say(bob);
  EXPECT_EQ(ann.Received().Count(ServerEvent::getChatMessage), 0);
  vip.Grant(bob.GetSession(), 1);
  // Bob never asked for his status, so without a push from Grant this would read -1.
  EXPECT_EQ(LastStatus(bob).first, 1) << "told at once";
  say(bob);
  EXPECT_EQ(ann.Received().Count(ServerEvent::getChatMessage), 1);
  EXPECT_EQ(bob.Received().Count(ServerEvent::getChatMessage), 1);
}

}  // namespace
}  // namespace Velmora::Server
