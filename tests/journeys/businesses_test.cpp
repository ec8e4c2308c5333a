// The phone's businesses page: the auction's rows kept across its polls, a reply of another size making them anew,
// the income history's list sized to its rows, the polling ending with the phone, and the page in every language.

#include <nlohmann/json.hpp>

#include "economy/business/ui_business.h"
#include "engine/scene/object.h"
#include "engine/ui/element.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "protocol/wire/clan_codes.h"
#include "support/journey.h"

namespace Velmora {
namespace {

// Drives the phone's businesses page against the journey's own server, whose world the tests edit
// directly and whose replies they sometimes push by hand. Whether rows were kept or rebuilt is
// judged by object pointers, which Rows collects from the window's lines, because texts alone
// would look the same either way. LeadAClan writes a clan into the server's data and the client's
// network state, and has to run before the page is opened. The language runs walk one path through
// auction, bet, owners and income and leave a shot at each stop.
constexpr int kClanId = 7;
// The id counts from zero while the page counts from one, so id 3 reads "Gas station #4".
constexpr int kStation = 3;  // a gas station on land

// Two results are equal only if they hold the same objects in the same order, so a rebuilt row
// with identical text still makes a difference.
std::vector<Object*> Rows(const std::vector<Ref<UI_Business_Line>>& lines) {
  std::vector<Object*> rows;
  for (const Ref<UI_Business_Line>& line : lines) rows.push_back(&*line->go);
  return rows;
}

// Makes the player the leader of a clan with that money and an income history of a job site and a gas station.
void LeadAClan(Journey& game, const std::string& name, int money) {
  const int me = game.Account().at("id").get<int>();
  // The order matters: the page's Row1 is expected to be the second entry, the gas station.
  const Server::Json income = Server::Json::array({
      {{"kind", kBusinessJobSite}, {"id", 0}, {"date", "01.06.2026 12:00"}, {"moneys", 2000}, {"exp", 200}},
      {{"kind", kBusinessGasStation}, {"id", kStation}, {"date", "02.06.2026 12:00"}, {"moneys", 2000}, {"exp", 200}},
  });
  // Replaces the whole clans record, so clans that were there before are gone. The list is a JSON
  // object, so its key is the text "7", while the id inside stays a number.
  game.GetServer().World()["clans"] = {
      {"next", kClanId + 1},
      {"list",
       {{std::to_string(kClanId),
         {{"id", kClanId},
          {"name", name},
          {"tag", "TAG"},
          {"type", 1},
          {"money", money},
          {"members", Server::Json::array({{{"id", me}, {"role", kClanLeader}, {"rights", 0}}})},
          {"income", income}}}}}};
  // The world was edited without any message to the client, so the clan is set on both sides: here
  // in the account, then in the client's network state. The two must agree.
  game.Account()["clanId"] = kClanId;
  game.GetNetwork().startClanId = kClanId;
  game.GetNetwork().startClanRole = kClanLeader;
}

// The count written is the number of businesses given, including those the page will drop. Four
// entries with one unknown kind and one unknown site are announced as four and leave two rows.
PacketWriteRequest OwnersReply(const std::vector<std::pair<int, int>>& businesses, const std::string& owner) {
  PacketWriteRequest reply;
  reply.addInt(kBusinessOwnersTab).addInt(static_cast<int>(businesses.size()));
  for (const auto& [kind, id] : businesses)
    reply.addInt(kind).addInt(id).addInt(2000).addInt(200).addInt(kOwnerPlayer).addString(owner);
  return reply;
}

// The steps build on each other: the auction's rows captured at the start are compared after the
// polls, and their number is used once more after the phone was reopened.
TEST(Businesses, TheRowsAreKeptWhileTheirCountIsAndMadeAnewWhenItChanges) {
  Journey game;
  game.Tap("Hud/Phone", "Businesses");
  game.WaitUntil("the auction", [&] { return game.IsShown("AuctionPanel/Row0"); });
  UI_Business& window = *game.GetPlayer().Find<UI_Business>();
  const std::vector<Object*> auctionRows = Rows(window.listLines);
  // Counting the parent's children also catches a row that was added to the scene without being in
  // listLines.
  const size_t children = auctionRows.front()->Parent()->Children().size();

  // A bid elsewhere: the next polls rewrite the cells and the bet buttons of the rows already there.
  for (auto& business : game.GetServer().World()["businesses"]) business["bet"] = 5000, business["betId"] = 1;
  // Waiting for the new price proves that a poll has rewritten the row before its identity is
  // compared.
  game.WaitUntil("the new bets", [&] { return game.Text("AuctionPanel/Row0/Price") == "5,000"; });
  game.RunFor(2.1);
  EXPECT_EQ(Rows(window.listLines), auctionRows);
  EXPECT_EQ(auctionRows.front()->Parent()->Children().size(), children) << "no row was added";
  game.Tap("AuctionPanel/Row0/BetButton");
  // The world's bet was set to 5,000, and the offer lies 1,000 above it. A button still tied to
  // the bet from before the poll would show another amount.
  EXPECT_EQ(game.Text("BusinessBet/Amount"), "6,000") << "the button bids on the latest bet";
  EXPECT_FALSE(game.Find("BusinessBet/MakeBet").IsInteractable()) << "only a clan's leader bids";
  game.Shot("businesses_bet_not_leader");
  game.Tap("BusinessBet/Close");

  // The owners load once. A reply of another size replaces the rows; unknown kinds and sites are dropped.
  game.Tap("Owners");
  game.WaitUntil("the owners", [&] { return game.IsShown("OwnersPanel/Row0"); });
  // Of these four entries, kind 7 and site 99999 are dropped, which leaves the job site and gas
  // station 3.
  game.Push(
      ServerEvent::getBusinessUpdateResult,
      OwnersReply({{kBusinessJobSite, 0}, {7, 0}, {kBusinessJobSite, 99999}, {kBusinessGasStation, kStation}}, "Anna"));
  // The page logs this when a reply of another size meets a list that is not empty, so the error
  // is part of the expected course here.
  game.ExpectError("listLines_owners.Count != 0. business");
  ASSERT_EQ(window.listLines_owners.size(), 2u);
  const std::vector<Object*> ownerRows = Rows(window.listLines_owners);
  EXPECT_THAT(game.Text("OwnersPanel/Row1"), testing::HasSubstr("Gas station #4"));
  // The same two businesses in reverse order and with another owner. The count stays at two, so
  // the rows are reused, and the job site must still come first.
  game.Push(ServerEvent::getBusinessUpdateResult,
            OwnersReply({{kBusinessGasStation, kStation}, {kBusinessJobSite, 0}}, "Boris"));
  EXPECT_EQ(Rows(window.listLines_owners), ownerRows) << "the same count keeps the rows";
  EXPECT_EQ(game.Text("OwnersPanel/Row0/Owner"), "Boris");
  EXPECT_THAT(game.Text("OwnersPanel/Row0"), testing::HasSubstr("Lumberyard #1")) << "job sites before gas stations";
  EXPECT_FALSE(game.Logged("listLines.Count != 0. business")) << "the auction's count never changed";

  // Back on the auction the polling resumes; closing the phone empties the lists and ends it.
  game.Tap("Auction");
  // Time for the polling to run again before the phone closes. Without it, the silence checked
  // below could merely be the pause from the owners tab.
  game.RunFor(1.5);
  game.Tap("Phone/Close");
  EXPECT_TRUE(window.listLines.empty() && window.listLines_owners.empty());
  // Counted after the closing, so any request sent in the next 2.5 seconds makes the numbers
  // differ.
  const size_t polls = game.Sent().All(ServerAction::RequestBusinessList).size();
  game.RunFor(2.5);
  EXPECT_EQ(game.Sent().All(ServerAction::RequestBusinessList).size(), polls);
  game.Tap("Hud/Phone", "Businesses");
  game.WaitUntil("the auction again", [&] { return game.IsShown("AuctionPanel/Row0"); });
  EXPECT_EQ(window.listLines.size(), auctionRows.size()) << "made anew, with no error since none were left";
}

// The clan is set up before the phone opens, and its two income entries give a list height of 2 *
// 55 = 110.
TEST(Businesses, TheIncomeHistoryIsAsHighAsItsRows) {
  Journey game;
  LeadAClan(game, "Tow Kings", 0);
  game.Tap("Hud/Phone", "Businesses", "Income");
  game.WaitUntil("the income", [&] { return game.IsShown("IncomePanel/Row1"); });
  UI_Business& window = *game.GetPlayer().Find<UI_Business>();
  EXPECT_EQ(window.business_moneys_view_rect->Style().size.y, 2 * 55) << "the list's height, one pitch a row";
  EXPECT_EQ(game.Text("IncomePanel/Row1/Date"), "02.06.2026 12:00");
  EXPECT_THAT(game.Text("IncomePanel/Row1/Owner"), testing::HasSubstr("Tow Kings"));
}

// The code picks the clan's name and ends each shot's name, which keeps the pictures of the two
// languages apart.
void ShowTheBusinessScreens(LanguageType language, const std::string& code) {
  Journey game({.language = language});
  LeadAClan(game, code == "ru" ? "Лесопромышленники Поволжья" : "Holzfällergenossenschaft", 250000);
  game.Tap("Hud/Phone", "Businesses");
  game.WaitUntil("the auction", [&] { return game.IsShown("AuctionPanel/Row0"); });
  Server::Json& businesses = game.GetServer().World()["businesses"];
  // Edited while the page is open, so the clan's bid reaches the row through a later poll and not
  // through the first load.
  businesses["1/0"]["betClan"] = kClanId;
  businesses["1/0"]["owner"] = kClanId;
  game.WaitUntil("our bid", [&] { return game.IsShown("AuctionPanel/Row0/BetLike"); });
  game.Shot("businesses_auction_" + code);
  game.Tap("AuctionPanel/Row1/BetButton", "BusinessBet/Plus");
  game.Shot("businesses_bet_" + code);
  game.Tap("BusinessBet/MakeBet");
  game.Shot("businesses_bet_question_" + code);
  // The question is cancelled, so no bet is made. It and the bet window are closed before the tab
  // changes.
  game.Tap("BetQuestion/Cancel", "BusinessBet/Close", "Owners");
  game.WaitUntil("the owners", [&] { return game.IsShown("OwnersPanel/Row0"); });
  game.Shot("businesses_owners_" + code);
  game.Tap("Income");
  game.WaitUntil("the income", [&] { return game.IsShown("IncomePanel/Row1"); });
  game.Shot("businesses_income_" + code);
}

TEST(Businesses, ScreensInGerman) { ShowTheBusinessScreens(LanguageType::German, "de"); }
TEST(Businesses, ScreensInRussian) { ShowTheBusinessScreens(LanguageType::Russian, "ru"); }

}  // namespace
}  // namespace Velmora
