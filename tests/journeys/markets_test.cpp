// The warehouse's resource market, where players trade resources through an order book, and the diamond auction.

#include <nlohmann/json.hpp>

#include "economy/market/diamond_auction.h"
#include "economy/market/warehouse_market.h"
#include "engine/ui/widgets/input_field.h"
#include "jobs/catalogue/work_catalogue.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "server/game_server.h"
#include "server/modules/diamond_auction.h"
#include "server/modules/resource_market.h"
#include "support/journey.h"

namespace Velmora {
namespace {

// Both numbers are site ids in the built-in work catalogue. An account is placed at a site by its
// id, and scripted players report the same spot.
constexpr int kMarketSite = 40;
constexpr int kAuctionSite = 42;

// The id must be one the built-in catalogue has, since the lookup's result is dereferenced at
// once.
Vec3 SiteAt(int id) { return WorkCatalogue::BuiltIn().Site(id)->position; }

// Builds the account's JSON text with the site's position first and the given members after it.
// The rest is pasted before the closing brace, so it has to be at least one member without braces
// of its own; an empty one would leave a trailing comma.
std::string AccountAt(int site, const std::string& rest) {
  const Vec3 at = SiteAt(site);
  return "{\"position\": [" + std::to_string(at.x) + ", " + std::to_string(at.y) + ", " + std::to_string(at.z) + "], " +
         rest + "}";
}

// The action button appears some time after the start, so the tap waits for it. Nothing here waits
// for the window that opens, so each caller does that itself.
void OpenSite(Journey& game) {
  game.WaitUntil("the offer", [&] { return game.IsShown("Hud/Action"); });
  game.Tap("Hud/Action");
}

// Sets the text and then ends the edit by hand, because limits such as the clamp of a quantity to
// the stock are applied at the end of the edit. The cast is to a reference, so a path to another
// kind of widget throws instead of giving null.
void Type(Journey& game, std::string_view path, const std::string& text) {
  auto& field = dynamic_cast<ui::InputField&>(game.Find(path));
  field.SetText(text);
  field.OnEndEdit(text);
}

bool Interactable(Journey& game, std::string_view path) { return game.Find(path).IsInteractable(); }

// Wood is resource 0, the same index that the order packets and the page's Resource0 use.
int Wood(const Server::Json& account) { return account.at("resources").at(0).get<int>(); }

// Follows one order through both ends: the player places it through the window, the server holds
// it, and a second player without a window buys it by packets. Money and wood are checked on each
// side.
TEST(ResourceMarket, ASellOrderShowsItsCommissionAndIsMatchedByASecondPlayer) {
  Journey game({.account = AccountAt(kMarketSite, R"("money": 50000, "resources": [100, 0, 0, 0, 0, 0])")});
  Player& player = game.GetPlayer();
  OpenSite(game);
  game.WaitUntil("the market", [&] { return game.IsShown("WarehousePage/Resource0"); });
  game.RunFor(0.5);
  EXPECT_FALSE(game.IsShown("WarehousePage/Notice")) << "the notice is for the overview away from a market";
  EXPECT_EQ(game.Text("Resource0/Price"), "-") << "nobody sells wood yet";
  EXPECT_TRUE(game.Text("MarketTitle").ends_with(" #1"));
  game.Shot("market_overview");

  game.Tap("WarehousePage/Resource0");
  EXPECT_FALSE(Interactable(game, "SellSide/Open")) << "the buttons wait for the own orders or 1.5 s";
  // Just past the 1.5 s after which the buttons open by themselves.
  game.RunFor(1.6);
  game.Tap("SellSide/Open");
  EXPECT_EQ(dynamic_cast<ui::InputField&>(game.Find("Order/Price")).GetText(), "1")
      << "without an offer to sell into, the price starts at the lowest of its range";
  Type(game, "Order/Price", "7");
  Type(game, "Order/Quantity", "33");
  // 33 × 7 = 231, of which 20 % (46.2) is the commission, rounded down.
  EXPECT_EQ(game.Text("Order/Total"), "185");
  // The commission is rounded first and the seller gets what remains: 231 − 46 = 185. Rounding
  // 184.8 down by itself would give 184.
  EXPECT_EQ(game.Text("Order/Commission"), "46");
  EXPECT_TRUE(Interactable(game, "Order/Place"));
  Type(game, "Order/Quantity", "101");  // more than the player has: clamped at the end of the edit
  EXPECT_EQ(dynamic_cast<ui::InputField&>(game.Find("Order/Quantity")).GetText(), "100");
  // The clamp left 100 in the field, so the quantity is set back before the order is placed.
  Type(game, "Order/Quantity", "33");
  game.Shot("market_sell_order");
  game.Tap("Order/Place");
  game.WaitUntil("the resting order", [&] { return game.IsShown("SellSide/Own0"); });
  EXPECT_EQ(player.resources[0], 67) << "the wood is held by the order";
  EXPECT_EQ(game.Text("SellSide/Own0/Price"), "7");
  game.RunFor(1.6);
  game.Shot("market_detail_with_order");

  ScriptedPlayer bob = game.Join("Bob", AccountAt(kMarketSite, R"("money": 1000, "resources": [0, 0, 0, 0, 0, 0])"));
  // Bob reports himself at the market and the game runs on for a moment before his packets,
  // because orders are taken at a market and not away from one.
  bob.ReportOnFoot(SiteAt(kMarketSite), {});
  game.RunFor(0.5);
  bob.Send(ServerAction::OpenMarket, PacketWriteRequest().addBool(true));
  // The fields are resource 0, true for a buy, the price 7 and the quantity 33, which matches the
  // resting order exactly and so leaves nothing in the book.
  bob.Send(ServerAction::PlaceMarketOrder, PacketWriteRequest().addInt(0).addBool(true).addInt(7).addInt(33));
  // The seller is paid the total without the commission, 50,000 + 185. The buyer pays the full
  // 231, as his balance shows below.
  game.WaitUntil("the sale", [&] { return player.money == 50185; });
  game.WaitUntil("the order gone", [&] { return !game.IsShown("SellSide/Own0"); });
  EXPECT_EQ(Wood(bob.GetSession().Account()), 33);
  EXPECT_EQ(bob.GetSession().Account().at("money"), 1000 - 231);
  // Still 100 − 33: the wood left the account when the order was placed, and the sale does not
  // take it a second time.
  EXPECT_EQ(Wood(game.Account()), 67);
  EXPECT_TRUE(game.GetServer().Get<Server::ResourceMarket>().Orders().empty());
  EXPECT_EQ(bob.Received().Count(ServerEvent::getWarehousePlaceOrder), 1) << "each order is answered with balances";

  // Closing the phone closes the market once; the phone closed again sends nothing.
  player.playerUI->CloseMobile();
  player.playerUI->CloseMobile();
  game.RunFrames(2);
  EXPECT_EQ(game.Sent().Count(ServerAction::CloseMarket), 1);
}

TEST(ResourceMarket, AwayFromAMarketThePhoneShowsThePricesOnlyAndTheServerTakesNoOrder) {
  Journey game({.account = R"({"money": 50000})"});
  Player& player = game.GetPlayer();
  player.Find<WarehouseMarket>()->OpenWarehouse(false);
  game.WaitUntil("the overview", [&] { return game.IsShown("WarehousePage/Resource0"); });
  EXPECT_TRUE(game.IsShown("WarehousePage/Notice"));
  EXPECT_FALSE(Interactable(game, "WarehousePage/Resource0"));
  game.WaitUntil("the summary", [&] { return game.Received().Count(ServerEvent::getListenerMini) > 0; });
  // The client itself asks with false here, and the server answers with the summary instead of the
  // full book.
  EXPECT_FALSE(game.Sent().Last(ServerAction::OpenMarket).getBool());
  game.RunFor(0.3);
  game.Shot("market_read_only");

  // A client that claims a market here gets the prices only, and an order is answered with the unchanged balances.
  game.GetNetwork().Send(ServerAction::OpenMarket, PacketWriteRequest().addBool(true));
  game.GetNetwork().Send(ServerAction::PlaceMarketOrder,
                         PacketWriteRequest().addInt(0).addBool(false).addInt(5).addInt(10));
  // A refused order is answered too, so the answer marks the moment from which an empty book means
  // something.
  game.WaitUntil("the answer", [&] { return game.Received().Count(ServerEvent::getWarehousePlaceOrder) > 0; });
  EXPECT_TRUE(game.GetServer().Get<Server::ResourceMarket>().Orders().empty());
  EXPECT_EQ(game.Received().Count(ServerEvent::getListener), 0);
}

// A book with seven levels a side and a seventh resource: the extra levels and resource are read and dropped, and the
// sixth level says that it goes on.
TEST(ResourceMarket, TheDepthShowsSixLevelsAndReadsTheRest) {
  Journey game({.account = AccountAt(kMarketSite, R"("money": 500, "resources": [10, 20, 0, 0, 0, 0])"),
                .language = LanguageType::German});
  OpenSite(game);
  game.WaitUntil("the market", [&] { return game.IsShown("WarehousePage/Resource0"); });
  game.Tap("WarehousePage/Resource0");
  // The book is written by hand in the order the client reads it: a flag, the number of resources,
  // six stocks, then for each resource its best prices and quantities, the buy offers and the sell
  // offers, each list led by its length. A client that skipped a surplus level without reading it
  // would misread all that follows.
  PacketWriteRequest book;
  book.addBool(true).addInt(7);
  // There are six stocks although seven resources are announced; the seventh has offers but no
  // stock.
  for (int stock : {10, 20, 0, 0, 0, 0}) book.addInt(stock);
  for (int resource = 0; resource < 7; ++resource) {
    book.addInt(20).addInt(5).addInt(21).addInt(2'000'000);
    book.addInt(7);
    for (int level = 0; level < 7; ++level) book.addInt(20 - level).addInt(level + 1);
    book.addInt(7);
    // The seventh sell level costs 1,500 instead of 27, so it would stand out if it took the place
    // of the sixth, 21 + 5 = 26.
    for (int level = 0; level < 7; ++level) book.addInt(level == 6 ? 1500 : 21 + level).addInt(level + 1);
  }
  game.Push(ServerEvent::getListener, book);
  WarehouseMarket& market = *game.GetPlayer().Find<WarehouseMarket>();
  EXPECT_EQ(market.marketItems[0].count_s, 999'999) << "a quantity above 999,999 reads as that";
  EXPECT_EQ(market.marketItems[0].prices_sell[5], 26);
  // The sides cross over: a player who buys looks at the sell offers, rising to 26, and one who
  // sells looks at the buy offers, falling to 20 − 5 = 15.
  EXPECT_EQ(game.Text("BuySide/Level5/Price"), "26 " + Translate("Market/or more"));
  EXPECT_EQ(game.Text("SellSide/Level5/Price"), "15 " + Translate("Market/or less"));
  EXPECT_EQ(market.marketItems[0].price_s, 21);
  game.RunFor(1.6);
  game.Shot("market_depth");

  // A buy that costs more than the money: red and not offered.
  game.Tap("BuySide/Open");
  Type(game, "Order/Price", "30");
  // 30 × 20 = 600 against 500 of money. A buy shows no commission row, since the seller bears the
  // commission.
  Type(game, "Order/Quantity", "20");
  EXPECT_EQ(game.Text("Order/Total"), "600");
  EXPECT_FALSE(Interactable(game, "Order/Place"));
  EXPECT_FALSE(game.IsShown("Order/CommissionRow"));
  game.Shot("market_buy_order_short");

  // Five own sell orders of wood close the wood's sell button; the stone's stays open.
  game.Tap("Order/Back");
  // Sell orders come first and buy orders second, each list led by its length. The second number
  // of an entry is the resource: five sells of wood, then one buy of stone.
  PacketWriteRequest mine;
  mine.addInt(5);
  for (int i = 0; i < 5; ++i) mine.addInt(100 + i).addInt(0).addInt(20).addInt(1);
  mine.addInt(1).addInt(200).addInt(1).addInt(10).addInt(1);
  game.Push(ServerEvent::getListenerMyItems, mine);
  EXPECT_FALSE(Interactable(game, "SellSide/Open"));
  EXPECT_TRUE(Interactable(game, "BuySide/Open"));
  EXPECT_TRUE(game.IsShown("SellSide/Own4"));
  market.OpenWarehouse_Panel_1(1);
  // The list is pushed again after the change of resource because the buttons wait for the own
  // orders; this opens them without the 1.5 s.
  game.Push(ServerEvent::getListenerMyItems, mine);
  EXPECT_TRUE(Interactable(game, "SellSide/Open"));
  EXPECT_FALSE(game.IsShown("SellSide/Own0"));
  EXPECT_TRUE(game.IsShown("BuySide/Own0"));
}

// Runs a lot from its start to its end against a real server: bid, outbid, bid again and win. A
// bid is paid when it is made and returned when it is beaten, so the money shows who leads.
TEST(DiamondAuction, ABidIsOutbidThenWins) {
  Journey game({.account = AccountAt(kAuctionSite, R"("money": 100000, "diamonds": 5)")});
  Player& player = game.GetPlayer();
  auto& house = game.GetServer().Get<Server::DiamondAuctionHouse>();
  // A new lot begins as the window opens.
  house.EndLotAt(Server::GameServer::UtcMilliseconds());
  // Read while the ended lot is still the current one; the lot that the window will show has the
  // next id.
  const int lot = house.Current().id + 1;
  OpenSite(game);
  game.WaitUntil("the auction", [&] { return game.IsShown("DiamondAuction/Main"); });
  EXPECT_FALSE(Interactable(game, "DiamondAuction/OpenBid")) << "no bid in the lot's first seconds";
  game.RunFor(7);  // the lot's 5 s, and the poll after them
  const DiamondAuction& window = *player.Find<DiamondAuction>();
  EXPECT_TRUE(Interactable(game, "DiamondAuction/OpenBid")) << window.diamondAuction_time << " " << window.auction_id;
  EXPECT_EQ(game.Text("DiamondAuction/Bet"), "10,000");
  game.Shot("auction_main");

  game.Tap("DiamondAuction/OpenBid");
  // The lowest bid is the current one plus a step, 10,000 + 1,000. Plus and then Minus bring the
  // amount back to 11,000, which is what the confirmed bid costs.
  EXPECT_EQ(game.Text("DiamondAuction/Amount"), "11,000");
  EXPECT_EQ(game.Text("DiamondAuction/Plus"), "+1,000");
  EXPECT_FALSE(Interactable(game, "DiamondAuction/Minus")) << "not below the first step";
  game.Tap("DiamondAuction/Plus");
  EXPECT_EQ(game.Text("DiamondAuction/Amount"), "12,000");
  game.Tap("DiamondAuction/Minus");
  game.Shot("auction_bid");
  game.Tap("DiamondAuction/MakeBid");
  game.Shot("auction_question");
  game.Tap("BidQuestion/Confirm");
  game.WaitUntil("the lead", [&] { return game.IsShown("DiamondAuction/Leading"); });
  EXPECT_EQ(player.money, 100000 - 11000);
  EXPECT_FALSE(Interactable(game, "DiamondAuction/OpenBid")) << "a leader does not bid against themself";
  game.Shot("auction_leading");

  ScriptedPlayer bob = game.Join("Bob", AccountAt(kAuctionSite, R"("money": 50000)"));
  bob.ReportOnFoot(SiteAt(kAuctionSite), {});
  game.RunFor(0.5);
  // The least Bob may bid is 11,000 + 1,000 = 12,000. If 11,500 were taken, the 12,000 after it
  // would itself be under the step, and the check of the current bid would fail.
  bob.Send(ServerAction::MakeDiamondsAuctionBet, PacketWriteRequest().addInt(lot).addInt(11500));  // under the step
  bob.Send(ServerAction::MakeDiamondsAuctionBet, PacketWriteRequest().addInt(lot).addInt(12000));
  game.WaitUntil("the outbid", [&] { return !game.IsShown("DiamondAuction/Leading"); });
  EXPECT_EQ(player.money, 100000) << "the beaten bid is paid back";
  EXPECT_EQ(house.Current().bid, 12000);

  game.Tap("DiamondAuction/OpenBid");
  EXPECT_EQ(game.Text("DiamondAuction/Amount"), "13,000");
  game.Tap("DiamondAuction/MakeBid", "BidQuestion/Confirm");
  game.WaitUntil("the lead again", [&] { return game.IsShown("DiamondAuction/Leading"); });
  EXPECT_EQ(bob.GetSession().Account().at("money"), 50000);

  house.EndLotAt(Server::GameServer::UtcMilliseconds());
  // The 5 diamonds of the account and the lot's 100. Of the two bids made, the 11,000 came back
  // and just the winning 13,000 stays paid.
  game.WaitUntil("the diamonds", [&] { return player.diamonds == 105; });
  EXPECT_EQ(player.money, 100000 - 13000);
  game.WaitUntil("the next lot", [&] { return house.Current().id == lot + 1; });
  game.RunFor(1.5);
  EXPECT_FALSE(game.IsShown("DiamondAuction/Leading"));
  EXPECT_EQ(game.Text("DiamondAuction/Bet"), "10,000");
  game.Tap("DiamondAuction/Close");
  EXPECT_FALSE(game.IsShown("DiamondAuction/Main"));
}

// The bid panel's steps around the bands' edges, and the timer, from the server's updates.
TEST(DiamondAuction, StepsGrowWithTheBidAndTheTimerShowsItsUnits) {
  // The money lies between two steps: 29,000 can be paid and 30,000 cannot.
  Journey game({.account = AccountAt(kAuctionSite, R"("money": 29500)")});
  DiamondAuction& auction = *game.GetPlayer().Find<DiamondAuction>();
  auction.OpenDiamondAuction();
  auction.diamondAuctionTime = 1e12;  // no polls: the updates are the test's own
  // Writes an update for lot 7: a flag that there is a lot, its id, the bid, the seconds left and
  // whether the player leads.
  const auto update = [&](int bid, int seconds, bool leading) {
    game.Push(ServerEvent::getAuctionDiamondUpdate,
              PacketWriteRequest().addBool(true).addInt(7).addInt(bid).addInt(seconds).addBool(leading));
  };
  // 3,725 s is 3,600 + 120 + 5, one hour, two minutes and five seconds.
  update(28000, 3725, false);
  EXPECT_EQ(game.Text("DiamondAuction/Timer"), "01 h 02 min 05 s");
  game.Tap("DiamondAuction/OpenBid");
  EXPECT_EQ(game.Text("DiamondAuction/Amount"), "29,000");
  EXPECT_FALSE(Interactable(game, "DiamondAuction/Plus")) << "30,000 is more than the money";
  EXPECT_TRUE(Interactable(game, "DiamondAuction/MakeBid"));

  update(29000, 3725, false);
  auction.DiamondAuction_OpenBuy();
  EXPECT_EQ(game.Text("DiamondAuction/Amount"), "30,000");
  EXPECT_EQ(game.Text("DiamondAuction/Plus"), "+1,000");
  EXPECT_EQ(game.Text("DiamondAuction/Minus"), "-1,000");
  EXPECT_FALSE(Interactable(game, "DiamondAuction/MakeBid")) << "500 short";
  game.Shot("auction_bid_short");
  // One goes up and zero goes down. From 30,000 the way up is 5,000, to 35,000, while the way down
  // from 30,000 is 1,000. The call does not pass through the button, so the amount can rise above
  // the money.
  auction.DiamondAuction_Buy_Minus_Plus(1);
  EXPECT_EQ(auction.diamondAuctionPanelBuy_bet, 35000);
  EXPECT_EQ(game.Text("DiamondAuction/Plus"), "+5,000");
  EXPECT_EQ(game.Text("DiamondAuction/Minus"), "-5,000");
  auction.DiamondAuction_Buy_Minus_Plus(0);
  EXPECT_EQ(auction.diamondAuctionPanelBuy_bet, 30000);
  EXPECT_EQ(game.Text("DiamondAuction/Minus"), "-1,000");

  // The next edge: 95,000 + 5,000 = 100,000, from where the way up is 10,000 and the way down
  // still 5,000.
  update(95000, 3725, false);
  auction.DiamondAuction_OpenBuy();
  EXPECT_EQ(auction.diamondAuctionPanelBuy_bet, 100000);
  EXPECT_EQ(game.Text("DiamondAuction/Minus"), "-5,000");
  auction.DiamondAuction_Buy_Minus_Plus(1);
  EXPECT_EQ(auction.diamondAuctionPanelBuy_bet, 110000);

  // A new lot while the bid is prepared starts it again; exactly two days left close bidding, six seconds less open it.
  game.Push(ServerEvent::getAuctionDiamondUpdate,
            PacketWriteRequest().addBool(true).addInt(8).addInt(1000).addInt(3725).addBool(false));
  // The panel is still open with 110,000 prepared for lot 7; lot 8 replaces that with its own
  // first step, 1,000 + 1,000.
  EXPECT_EQ(auction.diamondAuctionPanelBuy_bet, 2000);
  update(1000, 172800, false);
  EXPECT_FALSE(game.IsShown("DiamondAuction/BidPanel"));
  EXPECT_FALSE(Interactable(game, "DiamondAuction/OpenBid"));
  update(1000, 172794, false);
  EXPECT_TRUE(Interactable(game, "DiamondAuction/OpenBid"));
  // Just the lead differs from the update before, so it alone closes the button.
  update(1000, 172794, true);
  EXPECT_FALSE(Interactable(game, "DiamondAuction/OpenBid"));
  // A lone false has no lot fields after it, and the window shows its error instead.
  game.Push(ServerEvent::getAuctionDiamondUpdate, PacketWriteRequest().addBool(false));
  EXPECT_TRUE(game.IsShown("DiamondAuction/Error"));
}

// The longest of the languages, for the shots.
TEST(DiamondAuction, FitsInGerman) {
  Journey game({.account = AccountAt(kAuctionSite, R"("money": 500000)"), .language = LanguageType::German});
  DiamondAuction& auction = *game.GetPlayer().Find<DiamondAuction>();
  auction.OpenDiamondAuction();
  auction.diamondAuctionTime = 1e12;
  // 90,061 s is one day, one hour, one minute and one second, so the timer has every unit to fit.
  // The lead is shown first and then taken away, because a leader cannot open the bid panel.
  game.Push(ServerEvent::getAuctionDiamondUpdate,
            PacketWriteRequest().addBool(true).addInt(3).addInt(125000).addInt(90061).addBool(true));
  game.Shot("auction_leading_de");
  game.Push(ServerEvent::getAuctionDiamondUpdate,
            PacketWriteRequest().addBool(true).addInt(3).addInt(125000).addInt(90061).addBool(false));
  game.Tap("DiamondAuction/OpenBid");
  game.Shot("auction_bid_de");
  game.Tap("DiamondAuction/MakeBid");
  game.Shot("auction_question_de");
}

}  // namespace
}  // namespace Velmora
