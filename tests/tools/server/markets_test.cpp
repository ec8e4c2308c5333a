/*
 * Trades wood on the resource market and bids in the diamond auction, checking that money and
 * goods are held, paid and returned to the unit. The helpers put a player at a site, send the
 * order or bid as a packet and read the balances straight from the session's account. Time passes
 * only through Wait, which moves the fixture's clock and ticks the server in small steps. Balances
 * are set directly at the start, so the expected sums can be worked out by hand.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "jobs/catalogue/work_catalogue.h"
#include "protocol/wire/game_rules.h"
#include "server/modules/diamond_auction.h"
#include "server/modules/resource_market.h"
#include "support/scene_test.h"
#include "support/scripted_player.h"

namespace Velmora::Server {
namespace {

constexpr int kMarketSite = 40;
constexpr int kAuctionSite = 42;
constexpr int kWood = 0;

// Dereferences the lookup unchecked, so the id must exist in the built-in catalogue.
Vec3 SiteAt(int id) { return WorkCatalogue::BuiltIn().Site(id)->position; }

class MarketsTest : public SceneTest {
 public:
  // Ticks after each half second instead of jumping, so the server meets timed changes one at a
  // time: Wait(6) makes 12 ticks.
  void Wait(double seconds) {
    for (double passed = 0; passed < seconds; passed += 0.5) {
      clock.Advance(0.5);
      server.Tick();
    }
  }
  // At the site, with the market open there.
  void Trade(ScriptedPlayer& player) {
    player.ReportOnFoot(SiteAt(kMarketSite), {});
    // Gives the server a turn with the new position before the request that depends on it.
    server.Tick();
    player.Send(ServerAction::OpenMarket, PacketWriteRequest().addBool(true));
  }
  static void Order(ScriptedPlayer& player, bool buy, int price, int quantity) {
    player.Send(ServerAction::PlaceMarketOrder,
                PacketWriteRequest().addInt(kWood).addBool(buy).addInt(price).addInt(quantity));
  }

  // Short lots let Wait(60) carry a test past the end of one.
  GameServer server{{.diamondLotSeconds = 60}};
};

int Money(ScriptedPlayer& player) { return player.GetSession().Account().at("money"); }
int Wood(ScriptedPlayer& player) { return player.GetSession().Account().at("resources").at(kWood); }
int Diamonds(ScriptedPlayer& player) { return player.GetSession().Account().at("diamonds"); }

TEST_F(MarketsTest, OrdersMatchAtTheRestingPriceLowestFirstAndHeldGoodsComeBack) {
  ScriptedPlayer ann(server, "ann"), bob(server, "bob");
  ann.GetSession().Account()["resources"][kWood] = 100;
  bob.GetSession().Account()["resources"][kWood] = 0;
  bob.GetSession().Account()["money"] = 1000;
  const int annMoney = Money(ann);
  Trade(ann);
  Trade(bob);
  // The dearer order goes in first, so a match by age instead of price would give different sums
  // below.
  Order(ann, false, 8, 10);
  Order(ann, false, 6, 10);
  EXPECT_EQ(Wood(ann), 80) << "the wood of the sell orders is held";

  // Holds 15 * 9 = 135 of bob's 1000 at first, leaving 865; the 35 that comes back makes it 900.
  Order(bob, true, 9, 15);
  // 10 at 6 and then 5 at 8: 100 paid, the 35 held above the prices back.
  EXPECT_EQ(Money(bob), 900);
  EXPECT_EQ(Wood(bob), 15);
  // Less 20 % of each fill, rounded down: 60 - 12 and 40 - 8.
  EXPECT_EQ(Money(ann), annMoney + 80);
  // Kept as a reference, so the emptiness check further down sees the live book after the removal.
  const auto& orders = server.Get<ResourceMarket>().Orders();
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0].price, 8);
  EXPECT_EQ(orders[0].quantity, 5);
  EXPECT_GT(ann.Received().Count(ServerEvent::getListener), 2) << "the book is pushed on every change";

  // Only the unsold 5 come back: 80 + 5 = 85. The 15 sold are gone for good.
  ann.Send(ServerAction::RemoveMarketOrder, PacketWriteRequest().addInt(orders[0].id));
  EXPECT_EQ(Wood(ann), 85);
  EXPECT_TRUE(orders.empty());
  bob.Send(ServerAction::RemoveMarketOrder, PacketWriteRequest().addInt(1));  // not bob's, and gone
  EXPECT_EQ(Wood(ann), 85);
}

TEST_F(MarketsTest, AnOrderIsRefusedOutsideItsLimitsAndAwayFromAMarket) {
  ScriptedPlayer ann(server, "ann"), carl(server, "carl");
  ann.GetSession().Account()["resources"][kWood] = 100;
  Trade(ann);
  // Places one order more than a player may have on a side; the last is refused.
  for (int i = 0; i < kMarketOwnOrdersPerSide + 1; ++i) Order(ann, false, 50, 1);
  EXPECT_EQ(server.Get<ResourceMarket>().Orders().size(), size_t{kMarketOwnOrdersPerSide});
  // One past the highest price, a quantity of nothing, and one past the largest quantity. The
  // third is a buy order, so the full sell side cannot be what refuses it.
  Order(ann, false, kMarketPriceRanges[kWood].highest + 1, 1);
  Order(ann, false, 10, 0);
  Order(ann, true, 10, kMarketMostPerOrder + 1);
  EXPECT_EQ(server.Get<ResourceMarket>().Orders().size(), size_t{kMarketOwnOrdersPerSide});
  // The loop sent the limit plus one and three more followed, hence the 4.
  EXPECT_EQ(ann.Received().Count(ServerEvent::getWarehousePlaceOrder), kMarketOwnOrdersPerSide + 4)
      << "every order is answered with the balances, placed or not";

  carl.ReportOnFoot(SiteAt(kAuctionSite), {});
  server.Tick();
  carl.Send(ServerAction::OpenMarket, PacketWriteRequest().addBool(true));
  EXPECT_EQ(carl.Received().Count(ServerEvent::getListenerMini), 1) << "away from a market, the prices only";
  EXPECT_EQ(carl.Received().Count(ServerEvent::getListener), 0);
  // Carl's order is within the price limits and he has none of his own, which leaves his place as
  // the reason for refusal.
  Order(carl, true, 50, 1);
  EXPECT_EQ(server.Get<ResourceMarket>().Orders().size(), size_t{kMarketOwnOrdersPerSide});
}

TEST_F(MarketsTest, TheDiamondAuctionHoldsTheLeadingBidAndGivesTheLotToIt) {
  ScriptedPlayer ann(server, "ann"), bob(server, "bob");
  server.Tick();
  // Bids name their lot, so the id is read after a first Tick and kept for comparison with the
  // next lot.
  const int lot = server.Get<DiamondAuctionHouse>().Current().id;
  for (ScriptedPlayer* player : {&ann, &bob}) {
    player->GetSession().Account()["money"] = 50000;
    player->ReportOnFoot(SiteAt(kAuctionSite), {});
  }
  server.Tick();
  const auto bid = [&](ScriptedPlayer& player, int amount) {
    player.Send(ServerAction::MakeDiamondsAuctionBet, PacketWriteRequest().addInt(lot).addInt(amount));
  };
  bid(ann, 11000);
  EXPECT_EQ(Money(ann), 50000) << "no bid in the lot's first seconds";
  // Moves past the opening seconds; the same bid that was just refused is then taken.
  Wait(6);
  bid(ann, 11000);
  EXPECT_EQ(Money(ann), 39000);
  bid(ann, 12000);
  EXPECT_EQ(Money(ann), 39000) << "the leader does not raise against itself";
  // 11500 over 11000 is too little while 12000 is accepted below, so the step is more than 500 and
  // at most 1000.
  bid(bob, 11500);
  EXPECT_EQ(Money(bob), 50000) << "below the step";
  bid(bob, 60000);
  EXPECT_EQ(Money(bob), 50000) << "more than the money";
  // Taking the lead moves both balances at once: 12000 is held from bob and ann's 11000 returns.
  bid(bob, 12000);
  EXPECT_EQ(Money(bob), 38000);
  EXPECT_EQ(Money(ann), 50000) << "the beaten bid is paid back";

  const int diamonds = Diamonds(bob);
  // With the 6 seconds before, 66 have passed on a lot of 60, so it closes within this wait and
  // the next one opens.
  Wait(60);
  EXPECT_EQ(Diamonds(bob), diamonds + DiamondAuctionHouse::kLotDiamonds);
  // The held bid is the payment; nothing more is taken when the lot is won.
  EXPECT_EQ(Money(bob), 38000);
  EXPECT_EQ(server.Get<DiamondAuctionHouse>().Current().id, lot + 1);
  EXPECT_EQ(server.Get<DiamondAuctionHouse>().Current().bid, DiamondAuctionHouse::kOpeningBid);
  EXPECT_EQ(server.Get<DiamondAuctionHouse>().Current().bidderId, kNone);
}

}  // namespace
}  // namespace Velmora::Server
