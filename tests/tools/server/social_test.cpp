/*
 * Covers what players show each other: chat, nicknames, skins, hats and gestures. Each helper
 * sends one request, and several also decode the newest answer into values that a test can compare
 * in one line. Messages recorded by a second player show what others get to see. The recorded
 * counts are running totals, so a later expectation includes the earlier steps of its test.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "protocol/wire/feature_codes.h"
#include "protocol/wire/game_rules.h"
#include "server/modules/balances.h"
#include "server/modules/profile.h"
#include "support/scene_test.h"
#include "support/scripted_player.h"

namespace Velmora::Server {
namespace {

using testing::ElementsAre;

class SocialTest : public SceneTest {
 public:
  GameServer server{{}};
};

void Say(ScriptedPlayer& player, const std::string& text, ChatType channel) {
  player.Send(ServerAction::SendChatMessage, PacketWriteRequest().addString(text).addInt(static_cast<int>(channel)));
}

// Includes the player's own lines, which the server sends back to the writer.
int Lines(const ScriptedPlayer& player) { return player.Received().Count(ServerEvent::getChatMessage); }

TEST_F(SocialTest, NearReachesThoseInSightWorldEveryoneAndClanItsMembers) {
  ScriptedPlayer ann(server, "a"), near(server, "b"), far(server, "c");
  ann.ReportOnFoot({}, {});
  near.ReportOnFoot({100, 0, 0}, {});
  far.ReportOnFoot({400, 0, 0}, {});
  // Ann and far share a clan although they stand 400 apart; near is close by and has none. Clan
  // and distance can therefore not be mistaken for each other.
  for (ScriptedPlayer* player : {&ann, &far}) {
    player->GetSession().avatar.clan = "Owls";
    player->GetSession().avatar.clanTag = "OWL";
  }
  Say(ann, "near", ChatType::Near);
  EXPECT_EQ(std::tuple(Lines(ann), Lines(near), Lines(far)), std::tuple(1, 1, 0));
  Say(ann, "world", ChatType::World);
  EXPECT_EQ(std::tuple(Lines(ann), Lines(near), Lines(far)), std::tuple(2, 2, 1));
  Say(ann, "clan", ChatType::Clan);
  Say(near, "clan without one", ChatType::Clan);
  Say(ann, "   ", ChatType::World);
  Say(ann, "vip", ChatType::Vip);
  // Of the four lines since the last check just the first is delivered, adding one each for ann
  // and far. A clan line without a clan, a blank line and this player's VIP line go to nobody.
  EXPECT_EQ(std::tuple(Lines(ann), Lines(near), Lines(far)), std::tuple(3, 2, 2));

  // Reads the whole line in wire order: line id, channel, a string, text, the writer's connection
  // id and account id, a further int and the clan tag.
  PacketReadRequest line = far.Received().Last(ServerEvent::getChatMessage);
  line.getInt();
  EXPECT_EQ(line.getInt(), 2);
  line.getString();
  EXPECT_EQ(line.getString(), "clan");
  EXPECT_EQ(line.getInt(), ann.Id());
  EXPECT_EQ(line.getInt(), ann.GetSession().Account().at("id").get<int>());
  EXPECT_NE(line.getInt(), kNone);
  EXPECT_EQ(line.getString(), "OWL");
}

TEST_F(SocialTest, ABannedOrSilencedWriterIsToldWhy) {
  ScriptedPlayer ann(server, "a");
  // One millisecond short of 61 minutes must still be told as 61, so the time left is rounded up.
  ann.GetSession().Account()["chatBanUntil"] = GameServer::UtcMilliseconds() + 61 * 60'000 - 1;
  Say(ann, "hello", ChatType::Near);
  PacketReadRequest refusal = ann.Received().Last(ServerEvent::failChatWrite);
  EXPECT_EQ(refusal.getInt(), 2);
  EXPECT_EQ(refusal.getInt(), 61);
  ann.Send(ServerAction::CheckChatBanInfo);
  EXPECT_EQ(ann.Received().Last(ServerEvent::getChatBanInfo).getInt(), 61);

  // The ban is still running, yet the answer is now 1 and not 2: the switched-off chat is reported
  // ahead of it.
  ann.GetSession().Account()["chatOff"] = true;
  Say(ann, "hello", ChatType::Near);
  EXPECT_EQ(ann.Received().Last(ServerEvent::failChatWrite).getInt(), 1);
  EXPECT_EQ(Lines(ann), 0);
}

// The result of a rename, and the money after it.
std::pair<int, int> Rename(ScriptedPlayer& player, const std::string& name) {
  // The answer holds the money, then a string, then the result byte; the pair returned has the
  // result first.
  player.Send(ServerAction::ChangeNickname, PacketWriteRequest().addString(name).addBool(true));
  PacketReadRequest answer = player.Received().Last(ServerEvent::GetChangeNicknameResult);
  const int money = answer.getInt();
  answer.getString();
  return {answer.getByte(), money};
}

TEST_F(SocialTest, TheFirstRenameIsFreeAndBadOrTakenNamesAreRefused) {
  ScriptedPlayer ann(server, "a"), bob(server, "b");
  // The name lives in both the account and the avatar, so both are set to keep them in step.
  bob.GetSession().Account()["name"] = bob.GetSession().avatar.name = "Bobby";
  server.BotAccounts()["bot 99"] = {{"id", 1000099}, {"name", "Jules"}};  // a bot of an earlier run, away now
  // Gives the negative of the whole balance plus 7000, which leaves exactly 7000 whatever the
  // account began with.
  Balances::Give(ann.GetSession(), PriceType::Moneys, -Balances::Amount(ann.GetSession(), PriceType::Moneys) + 7000);
  // The cases run in order on one account. Result 0 is a rename, 1 a name in use whatever its
  // letter case, and 2 another refusal. " Annie " is trimmed and free; "Annie" is then refused as
  // the name already worn. "Anna" costs 5000 and leaves 2000, too little for "Anya".
  const std::pair<std::string, std::pair<int, int>> cases[] = {
      {std::string(kShortestNickname - 1, 'A'), {2, 7000}},
      {std::string(kLongestNickname + 1, 'x'), {2, 7000}},
      {"bobby", {1, 7000}},
      {"JULES", {1, 7000}},
      {"Mr Shithead", {2, 7000}},
      {"Tab\tName", {2, 7000}},
      {" Annie ", {0, 7000}},
      {"Annie", {2, 7000}},
      {"Anna", {0, 2000}},
      {"Anya", {2, 2000}},
  };
  for (const auto& [name, result] : cases) EXPECT_EQ(Rename(ann, name), result) << name;
  EXPECT_EQ(ann.GetSession().avatar.name, "Anna");
}

// The skins that the answer lists, and the money and diamonds after it.
std::tuple<std::vector<int>, int, int> Choose(ScriptedPlayer& player, int skin) {
  player.Send(ServerAction::SelectOrBuySkin, PacketWriteRequest().addInt(skin));
  PacketReadRequest answer = player.Received().Last(ServerEvent::GetSelectSkin);
  // The first int is the number of skins, and it sizes the vector that the loop then fills.
  std::vector<int> skins(answer.getInt());
  for (int& owned : skins) owned = answer.getInt();
  const int money = answer.getInt();
  return {skins, money, answer.getInt()};
}

TEST_F(SocialTest, ASkinIsWornFreeOwnedOrPaidForAndOthersSeeIt) {
  ScriptedPlayer ann(server, "a"), bob(server, "b");
  Session& session = ann.GetSession();
  // Sets the balances to 2000 and 150 so that one skin of 1500 can be paid for and a second
  // cannot.
  Balances::Give(session, PriceType::Moneys, -Balances::Amount(session, PriceType::Moneys) + 2000);
  Balances::Give(session, PriceType::Diamonds, -Balances::Amount(session, PriceType::Diamonds) + 150);
  // Skin 0 is owned from the start. A chosen skin moves to the front of the list and the rest keep
  // their order, as the steps from {2, 0} to {1, 2, 0} and {0, 1, 2} show.
  EXPECT_EQ(Choose(ann, 2), std::tuple(std::vector{2, 0}, 500, 150));
  EXPECT_EQ(Choose(ann, 3), std::tuple(std::vector{2, 0}, 500, 150));   // 1500, and too dear
  EXPECT_EQ(Choose(ann, 11), std::tuple(std::vector{2, 0}, 500, 150));  // 200 diamonds
  EXPECT_EQ(Choose(ann, 99), std::tuple(std::vector{2, 0}, 500, 150));
  // Joins the list while the money stays at 500, so this skin is free.
  EXPECT_EQ(Choose(ann, 1), std::tuple(std::vector{1, 2, 0}, 500, 150));
  EXPECT_EQ(Choose(ann, 0), std::tuple(std::vector{0, 1, 2}, 500, 150));
  // Three choices succeeded, 2, 1 and 0; the three refused ones are not announced.
  EXPECT_EQ(bob.Received().Count(ServerEvent::GetRemotePlayerSelectSkin), 3);
  EXPECT_EQ(session.avatar.skin, 0);
}

TEST_F(SocialTest, OnlyAnOwnedHatIsWornAndGesturesNeedAVariantThatExists) {
  ScriptedPlayer ann(server, "a"), bob(server, "b");
  ann.GetSession().Account()["hats"] = {4};
  const auto wear = [&](int hat, bool isWorkHat = false) {
    ann.Send(ServerAction::ChangeAccessory, PacketWriteRequest().addInt(0).addInt(hat).addBool(isWorkHat));
  };
  wear(5);
  // A refused hat is answered as well, so the client can put back what it showed.
  EXPECT_EQ(ann.Received().Count(ServerEvent::GetAccessories), 1);
  wear(4);
  // A work hat is shown to others without replacing the hat kept in the account, which stays 4.
  wear(0, true);
  EXPECT_EQ(ann.GetSession().Account().at("hat"), 4);
  std::vector<int> seen;
  for (PacketReadRequest hat : bob.Received().All(ServerEvent::GetRemotePlayerHat)) {
    // The first int is skipped; the hat is the second.
    hat.getInt();
    seen.push_back(hat.getInt());
  }
  EXPECT_THAT(seen, ElementsAre(4, 0));

  // Two of the six pairs must get through to bob, and none comes back to ann.
  for (const auto& [type, variant] : {std::pair(0, 7), {0, 8}, {4, 1}, {1, 1}, {10, 0}, {-1, 0}}) {
    ann.Send(ServerAction::Gesture, PacketWriteRequest().addInt(type).addInt(variant));
  }
  EXPECT_EQ(bob.Received().Count(ServerEvent::GetRemotePlayerGesture), 2);
  EXPECT_EQ(ann.Received().Count(ServerEvent::GetRemotePlayerGesture), 0);
}

}  // namespace
}  // namespace Velmora::Server
