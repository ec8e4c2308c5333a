// The stand-in's player cards, transfers, reports and moderators.

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "server/modules/moderation.h"
#include "server/modules/player_cards.h"
#include "support/scene_test.h"
#include "support/scripted_player.h"

namespace Velmora::Server {
namespace {

class CardsTest : public SceneTest {
 public:
  // Moderators are named by account id. The moderator test connects three players and asserts that
  // the third has id 3 before relying on it.
  GameServer server{{.moderators = {3}}};
};

// The id of the account, which is not the id of the connection that Id() returns; the packets
// below use one or the other, depending on the action.
int AccountOf(const ScriptedPlayer& player) { return player.GetSession().Account().at("id"); }

// One request carries both amounts and names the recipient by account id, so it can also reach
// someone who is away.
void Send(ScriptedPlayer& from, const ScriptedPlayer& to, int diamonds, int money) {
  from.Send(ServerAction::SendDiamonds, PacketWriteRequest().addInt(AccountOf(to)).addInt(diamonds).addInt(money));
}

// The limits that the last card told of: diamonds, money.
std::pair<int, int> Limits(const ScriptedPlayer& viewer) {
  PacketReadRequest card = viewer.Received().Last(ServerEvent::getOpenPlayerCard);
  // The fields have no names on the wire and must be read in order: three ints, a string and an
  // int come before the two limits and are dropped.
  card.getInt();
  card.getInt();
  card.getInt();
  card.getString();
  card.getInt();
  const int diamonds = card.getInt();
  return {diamonds, card.getInt()};
}

TEST_F(CardsTest, TransfersKeepToTheDaysLimitsAndTheSendersBalances) {
  ScriptedPlayer ann(server, "a"), bob(server, "b");
  // Enough for both transfers of 60'000, so it is the day's limit and not the balance that stops
  // the second.
  ann.GetSession().Account()["money"] = 150'000;
  Send(ann, bob, 0, 60'000);
  Send(ann, bob, 0, 60'000);  // past the day's limit with the first
  Send(ann, bob, 0, 0);
  Send(ann, ann, 0, 10);
  EXPECT_EQ(ann.GetSession().Account().at("money"), 90'000);
  // The sum rests on a new account starting with 1'000'000; bob's was not set by the test.
  EXPECT_EQ(bob.GetSession().Account().at("money").get<int>(), 1'000'000 + 60'000);
  EXPECT_EQ(ann.Received().Count(ServerEvent::getPlayerCardSendMoneys), 4) << "every request hears the balances";
  EXPECT_EQ(bob.Received().Count(ServerEvent::getPlayerCardSendMoneys), 1) << "the recipient of the one that went";

  // Opens the card by account id, while OpenPlayerCard further down takes the connection id.
  ann.Send(ServerAction::OpenPlayerCardById, PacketWriteRequest().addInt(AccountOf(bob)));
  EXPECT_EQ(Limits(ann), std::pair(PlayerCards::kDiamondsPerDay, PlayerCards::kMoneyPerDay - 60'000));
  // A full day later the 60'000 sent no longer counts, and the card shows the whole allowance
  // again.
  clock.Advance(24 * 3600);
  ann.Send(ServerAction::OpenPlayerCard, PacketWriteRequest().addInt(bob.Id()));
  EXPECT_EQ(Limits(ann), std::pair(PlayerCards::kDiamondsPerDay, PlayerCards::kMoneyPerDay)) << "a new day";

  // Money goes to an account that is away too; one's own card and an unknown one read as none.
  const int bobAccount = AccountOf(bob);
  // From here bob has no connection, so the account id read beforehand is the one way to address
  // him.
  bob.Quit();
  server.Tick();
  ann.Send(ServerAction::SendDiamonds, PacketWriteRequest().addInt(bobAccount).addInt(7).addInt(0));
  // The sender's side shows that the transfer went through: a new account's 5'000 less 7.
  EXPECT_EQ(ann.GetSession().Account().at("diamonds"), 5'000 - 7);
  for (const int id : {AccountOf(ann), 999}) {
    ann.Send(ServerAction::OpenPlayerCardById, PacketWriteRequest().addInt(id));
    EXPECT_EQ(ann.Received().Last(ServerEvent::getOpenPlayerCard).getInt(), kNone);
  }
}

TEST_F(CardsTest, OnlyModeratorsListReportsAndBan) {
  ScriptedPlayer author(server, "a"), reporter(server, "b"), moderator(server, "c");
  ASSERT_EQ(AccountOf(moderator), 3);
  author.Send(ServerAction::SendChatMessage, PacketWriteRequest().addString("rude").addInt(1));
  // The first int of a chat message is the line's id, which reports, bans and the history request
  // all refer to.
  const int line = reporter.Received().Last(ServerEvent::getChatMessage).getInt();
  // Four requests about one line, two of them from the same player, must end as a single report
  // with two entries in its reporters.
  for (ScriptedPlayer* player : {&reporter, &reporter, &author, &moderator}) {
    player->Send(ServerAction::ReportChat, PacketWriteRequest().addInt(line));
  }
  reporter.Send(ServerAction::ReportChat, PacketWriteRequest().addInt(line + 100));  // no such line

  for (ScriptedPlayer* player : {&author, &reporter, &moderator})
    player->Send(ServerAction::RequestReportsForModerator);
  // A player without the right gets no answer at all, rather than an empty list.
  EXPECT_EQ(reporter.Received().Count(ServerEvent::getReportsModerator), 0);
  PacketReadRequest inbox = moderator.Received().Last(ServerEvent::getReportsModerator);
  EXPECT_EQ(inbox.getInt(), 1) << "one report of the line, however many report it";
  EXPECT_EQ(server.World().at("reports").at(0).at("reporters").size(), 2u);

  // The two failing bans come before the valid one, while chatBanUntil is still 0 and any effect
  // would show. The second number picks the reason, which also sets the length through
  // kBanMinutes.
  reporter.Send(ServerAction::BanChat, PacketWriteRequest().addInt(line).addInt(0));
  EXPECT_EQ(author.GetSession().Account().at("chatBanUntil"), 0) << "a player cannot ban";
  moderator.Send(ServerAction::BanChat, PacketWriteRequest().addInt(line).addInt(9));
  EXPECT_EQ(author.GetSession().Account().at("chatBanUntil"), 0) << "a reason off the list bans nobody";
  moderator.Send(ServerAction::BanChat, PacketWriteRequest().addInt(line).addInt(1));
  EXPECT_EQ(author.Received().Last(ServerEvent::getChatBanInfo).getInt(), Moderation::kBanMinutes[1]);
  moderator.Send(ServerAction::RequestReportsForModerator);
  // The ban settles the report, so the moderator's list is empty afterwards.
  EXPECT_EQ(moderator.Received().Last(ServerEvent::getReportsModerator).getInt(), 0);
  moderator.Send(ServerAction::RequestBanHistory, PacketWriteRequest().addInt(line));
  // The history has to keep the text of the line that led to the ban.
  EXPECT_THAT(moderator.Received().Last(ServerEvent::get_ban_get_history).getString(), testing::HasSubstr("rude"));
}

}  // namespace
}  // namespace Velmora::Server
