// The stand-in's administrator commands: who may send them, and bans that run out.

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "protocol/wire/login_result.h"
#include "server/modules/administration.h"
#include "support/scene_test.h"
#include "support/scripted_player.h"

namespace Velmora::Server {
namespace {

// A server on which account 1 is the administrator. The right hangs on the account's number and
// not on the name, so a test has to log the administrator in first.
class AdministrationTest : public SceneTest {
 public:
  GameServer server{{.admins = {1}}};
};

int AccountOf(const ScriptedPlayer& player) { return player.GetSession().Account().at("id"); }

// Reads the latest answer to a login. It also takes a temporary player, who is gone again at the
// end of the statement, so one name can be tried several times in a test.
int LoginResultOf(const ScriptedPlayer& player) {
  return player.Received().Last(ServerEvent::GetLoginToServerResult).getInt();
}

// Each command from a plain player changes nothing; the same from the administrator does.
TEST_F(AdministrationTest, OnlyAnAdministratorsCommandsAreCarriedOut) {
  // Declared in this order because accounts are numbered as they are made; the assertion below
  // stops the test if the administrator did not get number 1.
  ScriptedPlayer admin(server, "admin"), plain(server, "plain");
  ASSERT_EQ(AccountOf(admin), 1);
  const int plainId = AccountOf(plain);
  const int money = plain.GetSession().Account().at("money");
  // The same four commands for either sender, all aimed at the plain account, so the sender is the
  // one thing that differs between the two runs.
  const auto commands = [&](ScriptedPlayer& from) {
    from.Send(ServerAction::AdminAddMoneys, PacketWriteRequest().addInt(plainId).addInt(500).addInt(2));
    from.Send(ServerAction::AdminGiveVip, PacketWriteRequest().addInt(plainId).addInt(3).addInt(7).addBool(false));
    // Two numbers come between the account and the amounts, so the 9 is the amount of resource 0,
    // which is checked below as wood.
    from.Send(ServerAction::AdminAddResources, PacketWriteRequest()
                                                   .addInt(plainId)
                                                   .addInt(0)
                                                   .addInt(0)
                                                   .addInt(9)
                                                   .addInt(0)
                                                   .addInt(0)
                                                   .addInt(0)
                                                   .addInt(0)
                                                   .addInt(0));
    from.Send(ServerAction::AdminRequestAddMoneysUserInfo, PacketWriteRequest().addInt(plainId));
  };
  // Read before the commands, as the starting amount is not assumed to be 0.
  const int wood = plain.GetSession().Account().at("resources").at(0);
  commands(plain);
  EXPECT_EQ(plain.GetSession().Account().at("money"), money);
  EXPECT_EQ(plain.GetSession().Account().at("vipLevel"), 0);
  EXPECT_EQ(plain.GetSession().Account().at("resources").at(0), wood);
  // The refusal to give money is answered with false, whereas the question about a user gets no
  // answer at all, as the next line shows.
  EXPECT_FALSE(plain.Received().Last(ServerEvent::GetAdminAddMoneysResult).getBool());
  EXPECT_EQ(plain.Received().Count(ServerEvent::GetAdminAddMoneysUserInfo), 0);

  commands(admin);
  EXPECT_EQ(plain.GetSession().Account().at("money"), money + 500);
  EXPECT_EQ(plain.GetSession().Account().at("vipLevel"), 3);
  EXPECT_EQ(plain.GetSession().Account().at("resources").at(0), wood + 9);
  EXPECT_TRUE(admin.Received().Last(ServerEvent::GetAdminAddMoneysResult).getBool());
  // A copy, because reading moves through the packet. The fields have to be read in order: a flag,
  // a text that is passed over, then the id.
  PacketReadRequest lookup = admin.Received().Last(ServerEvent::GetAdminAddMoneysUserInfo);
  EXPECT_TRUE(lookup.getBool());
  lookup.getString();
  EXPECT_EQ(lookup.getInt(), plainId) << "the answer names the id it was asked";

  // An unknown account is no gift, and answers so.
  admin.Send(ServerAction::AdminAddMoneys, PacketWriteRequest().addInt(9999).addInt(1).addInt(0));
  EXPECT_FALSE(admin.Received().Last(ServerEvent::GetAdminAddMoneysResult).getBool());
}

TEST_F(AdministrationTest, ABanKeepsTheAccountOutUntilItRunsOutOrIsLifted) {
  ScriptedPlayer admin(server, "admin");
  // Held by pointer so that the test can end this player's connection midway.
  auto plain = std::make_unique<ScriptedPlayer>(server, "plain");
  const int plainId = AccountOf(*plain);
  // The fields are the account, whether the ban is for good, and its length in minutes.
  admin.Send(ServerAction::AdminBan, PacketWriteRequest().addInt(plainId).addBool(false).addInt(90));
  // The administrator tries to ban their own account, which must leave no mark on it.
  admin.Send(ServerAction::AdminBan, PacketWriteRequest().addInt(AccountOf(admin)).addBool(true).addInt(1));
  EXPECT_FALSE(admin.GetSession().Account().contains("ban")) << "not oneself";
  // The player has to be gone, and the server has to notice it in a tick, before the same name
  // logs in again.
  plain.reset();
  server.Tick();
  // The clock counts seconds. After 89 of the 90 minutes the login is still refused; 2 more make
  // 91, and it succeeds.
  clock.Advance(89 * 60);
  EXPECT_EQ(LoginResultOf(ScriptedPlayer(server, "plain")), static_cast<int>(LoginResult::Banned));
  clock.Advance(2 * 60);
  server.Tick();
  EXPECT_EQ(LoginResultOf(ScriptedPlayer(server, "plain")), static_cast<int>(LoginResult::Success));

  // Now the ban is for good, so the 60 minutes given with it must not end it. The account has no
  // player online at this moment.
  admin.Send(ServerAction::AdminBan, PacketWriteRequest().addInt(plainId).addBool(true).addInt(60));
  server.Tick();
  clock.Advance(365 * 24 * 3600.0);
  admin.Send(ServerAction::AdminGetBans);
  // The list starts with the number 1: the earlier ban has run out and is not among them, while
  // this one is still there after a year.
  EXPECT_EQ(admin.Received().Last(ServerEvent::GetAdminBans).getInt(), 1) << "a ban for good stays";
  admin.Send(ServerAction::AdminUnban, PacketWriteRequest().addInt(plainId));
  server.Tick();
  EXPECT_EQ(LoginResultOf(ScriptedPlayer(server, "plain")), static_cast<int>(LoginResult::Success));
}

}  // namespace
}  // namespace Velmora::Server
