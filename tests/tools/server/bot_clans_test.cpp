// The bots' accounts, their cards and what is sent to them, and the clans that bots found, join and ask to join.

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "protocol/wire/clan_codes.h"
#include "server/bots/bot_clans.h"
#include "server/modules/clans.h"
#include "support/scene_test.h"
#include "support/scripted_player.h"

namespace Velmora::Server {
namespace {

namespace fs = std::filesystem;

// BotsOf looks at session numbers 1 to 99, so with 100 bots or more the size check of the first
// test could not hold.
constexpr int kBots = 60;

class BotClansTest : public SceneTest {
 public:
  // The folder member is declared last in the class but is still set before this body runs, so the
  // directory made here is the one that the destructor removes.
  BotClansTest() { fs::create_directories(folder); }
  ~BotClansTest() override { fs::remove_all(folder); }

  // Moves the test clock and the server together, one frame at a time, so minutes of server time
  // need no real waiting. A part of a frame at the end counts as a whole tick.
  void Run(GameServer& server, double seconds) {
    for (int tick = 0; tick < seconds / kFrame; ++tick) {
      clock.Advance(kFrame);
      server.Tick();
    }
  }

  // In the order of their numbers.
  static std::vector<Session*> BotsOf(GameServer& server) {
    std::vector<Session*> bots;
    for (int id = 1; id < 100; ++id) {
      // A number may have no session, so the pointer is tested before the session is asked whether
      // it is a bot.
      if (Session* session = server.Find(id); session && session->IsBot()) bots.push_back(session);
    }
    return bots;
  }

  // Gives null when no clan has the name. The tests keep the result and read later changes through
  // it, so it has to point at the stored record and not at a copy.
  static const Json* ClanNamed(GameServer& server, const std::string& name) {
    for (const Json& clan : server.Get<Clans>().AllClans())
      if (clan.at("name") == name) return &clan;
    return nullptr;
  }

  // A name of its own for each fixture keeps the state saved by one test from being loaded by
  // another.
  const fs::path folder = fs::path(testing::TempDir()) / Random::UniqueId();
};

// The account's id is not the session's: a card is asked for by session id, while clan records,
// gifts and the card's first field go by account id.
int AccountOf(const Session& session) { return session.Account().at("id"); }

// Writes the level straight into the account so that the request is not refused for it, then
// founds the clan through the ordinary packet. The last number is 1 for a closed clan, the
// opposite of the "open" flag in the clan's record.
void Found(ScriptedPlayer& leader, const std::string& name, const std::string& tag, bool isClosed) {
  leader.GetSession().Account()["level"] = kClanFoundingLevel;
  leader.Send(ServerAction::CreateClan,
              PacketWriteRequest().addInt(1).addString(name).addString(tag).addInt(0).addInt(isClosed ? 1 : 0));
}

TEST_F(BotClansTest, ABotsCardOpensFromItsPlateAndWhatItIsSentOutlastsARestart) {
  const GameServer::Options options{.stateFile = folder / "state.json", .bots = kBots};
  // These outlive the block below. Its server is destroyed at the closing brace, and the session
  // and clan pointers taken from it must not be used after that, so plain numbers are carried
  // over.
  int owlsId = kNone, founderMoney = 0;
  {
    GameServer server(options);
    ScriptedPlayer ann(server, "ann");
    Run(server, 1);
    const std::vector<Session*> bots = BotsOf(server);
    // An assertion that stops the test, because the sessions are indexed below.
    ASSERT_EQ(bots.size(), static_cast<size_t>(kBots));
    EXPECT_EQ(server.Accounts().size(), 1u) << "the bots count as no players";
    EXPECT_EQ(server.BotAccounts().size(), static_cast<size_t>(kBots));

    // The first two founded a clan each, by the clans' rules: the level and the fee.
    const Json* owls = ClanNamed(server, "Night Owls");
    const Json* crew = ClanNamed(server, "Harbour Crew");
    ASSERT_TRUE(owls && crew);
    EXPECT_TRUE(owls->at("open").get<bool>());
    EXPECT_FALSE(crew->at("open").get<bool>());
    // The founder stands first in the list of members.
    EXPECT_EQ(owls->at("members").at(0).at("id"), AccountOf(*bots[0]));
    EXPECT_GT(owls->at("members").size(), 1u) << "others walked into the open one";
    EXPECT_FALSE(crew->at("requests").empty()) << "and asked to join the closed one";
    for (const Json* clan : {owls, crew}) {
      // Members and open requests count together towards the limit of five, so a closed clan
      // cannot fill up with bots that are still waiting.
      EXPECT_LE(clan->at("members").size() + clan->at("requests").size(), 5u) << "leaving room for players";
    }
    EXPECT_EQ(crew->at("members").at(0).at("id"), AccountOf(*bots[1]));
    EXPECT_GE(bots[0]->Account().at("level").get<int>(), kClanFoundingLevel);
    EXPECT_EQ(bots[0]->avatar.clan, "Night Owls") << "the plate carries the real clan";
    EXPECT_EQ(bots[0]->avatar.clanTag, "OWL");
    owlsId = owls->at("id");

    // The card names the bot as its plate does, with its level and clan, and takes money within the limits.
    ann.Send(ServerAction::OpenPlayerCard, PacketWriteRequest().addInt(bots[0]->id));
    // The fields come out in the order in which they were written, so those that the test does not
    // check must still be read to reach the ones after them.
    PacketReadRequest card = ann.Received().Last(ServerEvent::getOpenPlayerCard);
    EXPECT_EQ(card.getInt(), AccountOf(*bots[0]));
    EXPECT_EQ(card.getInt(), bots[0]->Account().at("level").get<int>());
    card.getInt();  // VIP
    EXPECT_EQ(card.getString(), bots[0]->avatar.name);
    EXPECT_EQ(card.getInt(), owlsId);
    EXPECT_EQ(card.getString(), "Night Owls");
    EXPECT_EQ(card.getString(), "OWL");
    card.getInt();  // type
    EXPECT_EQ(card.getInt(), kClanLeader);
    card.getInt();
    card.getInt();
    EXPECT_EQ(card.getInt(), kNone) << "no place in the tops of players";
    founderMoney = bots[0]->Account().at("money");
    const int botDiamonds = bots[0]->Account().at("diamonds");
    // The first gift arrives whole, 2500 money and 3 diamonds. The second is refused whole: its 3
    // diamonds do not arrive either, which is why the diamonds below grow by 3 and not by 6.
    for (const int money : {2500, 100'000}) {  // the second is past the day's limit
      ann.Send(ServerAction::SendDiamonds, PacketWriteRequest().addInt(AccountOf(*bots[0])).addInt(3).addInt(money));
    }
    EXPECT_EQ(bots[0]->Account().at("money"), founderMoney + 2500);
    EXPECT_EQ(bots[0]->Account().at("diamonds"), botDiamonds + 3);
    founderMoney += 2500;
  }
  // The same options, so this server starts from the state file that the first one left behind.
  GameServer server(options);
  ScriptedPlayer ann(server, "ann");
  Run(server, 1);
  EXPECT_EQ(server.BotAccounts().size(), static_cast<size_t>(kBots)) << "none is made twice";
  const std::vector<Session*> bots = BotsOf(server);
  EXPECT_EQ(bots[0]->Account().at("money"), founderMoney);
  EXPECT_EQ(server.Get<Clans>().AllClans().size(), 2u) << "none founded again";
  EXPECT_EQ(bots[0]->Account().at("clanId"), owlsId);
  EXPECT_EQ(bots[0]->avatar.clan, "Night Owls");
}

TEST_F(BotClansTest, APlayersClanDrawsAFewBotsAndOneTurnedAwayStaysAway) {
  GameServer server{{.bots = kBots}};
  ScriptedPlayer ann(server, "ann"), cid(server, "cid");
  Run(server, 1);
  Found(ann, "Ann Crew", "ANNCR", true);
  Found(cid, "Open Doors", "OPEND", false);
  // Both references are taken after the last founding and are read again after each change below.
  // Another clan added to the list could move the records and leave them dangling.
  const Json& anns = *ClanNamed(server, "Ann Crew");
  const Json& cids = *ClanNamed(server, "Open Doors");
  const int clanId = anns.at("id");

  // After a while a bot asks to join the closed clan, and one walks into the open one; then more, up to a few.
  Run(server, BotClans::kPassSeconds + 1);
  // One pass brings one bot to each of the two clans: one request in the closed one, and the
  // founder plus one bot in the open one.
  ASSERT_EQ(anns.at("requests").size(), 1u);
  EXPECT_EQ(cids.at("members").size(), 2u);
  Run(server, 6 * BotClans::kPassSeconds);
  EXPECT_EQ(anns.at("requests").size(), static_cast<size_t>(BotClans::kBotsPerPlayerClan));
  // The open clan's founder is a member too, hence one more than the limit on bots.
  EXPECT_EQ(cids.at("members").size(), static_cast<size_t>(1 + BotClans::kBotsPerPlayerClan));

  // The leader accepts one, ranks it and hands it the clan; the bot's plate follows.
  const int first = anns.at("requests").at(0), second = anns.at("requests").at(1);
  // The ids are copied before anything is accepted, since an accepted bot leaves the list of
  // requests and the later ones move up.
  const int third = anns.at("requests").at(2);
  for (const int bot : {first, second}) ann.Send(ServerAction::AcceptPlayerToClan, PacketWriteRequest().addInt(bot));
  ASSERT_EQ(anns.at("members").size(), 3u);
  EXPECT_EQ(server.FindByAccount(first)->avatar.clan, "Ann Crew");
  ann.Send(ServerAction::EditClanPlayerRoles, PacketWriteRequest().addInt(first).addInt(2).addInt(34));
  // Members stay in the order in which they joined: ann at 0, the first bot accepted at 1. The
  // role and the rights are stored as they were sent.
  EXPECT_EQ(anns.at("members").at(1).at("role"), 2);
  EXPECT_EQ(anns.at("members").at(1).at("rights"), 34);

  // One kicked and one rejected do not come back; others take their places.
  ann.Send(ServerAction::KickPlayerFromClan, PacketWriteRequest().addInt(second));
  // The third bot has only asked to join, so here the same action rejects a request instead of
  // removing a member.
  ann.Send(ServerAction::KickPlayerFromClan, PacketWriteRequest().addInt(third));
  EXPECT_TRUE(server.FindByAccount(second)->avatar.clan.empty());
  Run(server, 3 * BotClans::kPassSeconds);
  // The bot that is still a member counts towards the limit of three, which leaves room for two
  // requests.
  EXPECT_EQ(anns.at("requests").size(), 2u) << "with the member, three bots again";
  for (const Json& request : anns.at("requests"))
    EXPECT_THAT(request.get<int>(), testing::Not(testing::AnyOf(second, third)));

  // Handed to the bot, the clan draws no more bots, and its new leader takes in those who asked.
  ann.Send(ServerAction::TransferClan, PacketWriteRequest().addInt(first));
  // The transfer swaps the ranks but not the places in the list, so ann is still at 0 and the bot
  // at 1.
  EXPECT_EQ(anns.at("members").at(0).at("role"), kClanLowestRank);
  EXPECT_EQ(anns.at("members").at(1).at("role"), kClanLeader);
  Run(server, 4 * BotClans::kPassSeconds);
  EXPECT_TRUE(anns.at("requests").empty());
  // Ann, the bot that leads and the two whose requests were waiting.
  EXPECT_EQ(anns.at("members").size(), 4u);
  EXPECT_EQ(server.FindAccount(first)->at("clanId"), clanId);
}

TEST_F(BotClansTest, ABotLeaderTakesInOneWhoAsksAfterAWhile) {
  GameServer server{{.bots = kBots}};
  ScriptedPlayer bob(server, "bob");
  Run(server, 1);
  const int crewId = ClanNamed(server, "Harbour Crew")->at("id");
  bob.Send(ServerAction::EnterClan, PacketWriteRequest().addInt(crewId));
  // The clan is closed, so entering it leaves a request on the account until the leader answers.
  EXPECT_EQ(bob.GetSession().Account().at("clanRequest"), crewId);
  Run(server, 6 * BotClans::kPassSeconds);
  // Nobody but the bot can have accepted bob: the test sends nothing after his request and lets
  // the passes go by.
  PacketReadRequest accepted = bob.Received().Last(ServerEvent::getPlayerClanAcceptMy);
  EXPECT_EQ(accepted.getInt(), crewId);
  EXPECT_EQ(accepted.getInt(), kClanLowestRank);
  EXPECT_EQ(bob.GetSession().Account().at("clanId"), crewId);
}

}  // namespace
}  // namespace Velmora::Server
