/*
 * Drives the car auction with players' packets and checks the money, the garages and the events
 * that come back. A lot is created from a garage slot, gathers bids whose money is held, and ends
 * by the seller's choice, by the clock or by deletion; a player who wins then takes the car in a
 * request of its own. Requests and replies both begin with a code byte, which Ask writes and Told
 * and Last read. The plain fixture has no bots, and a derived one adds a single bot for the
 * dealer's test.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <ranges>

#include "protocol/wire/feature_codes.h"
#include "server/modules/car_auction.h"
#include "support/scene_test.h"
#include "support/scripted_player.h"

namespace Velmora::Server {
namespace {

using Velmora::CarMarket::CarMarketRequest;
using Velmora::CarMarket::CarMarketResponse;

class CarAuctionTest : public SceneTest {
 public:
  // The default lets the test framework build the fixture without arguments, while a derived
  // fixture can pass its own number of bots.
  explicit CarAuctionTest(int bots = 0) : server({.bots = bots}) {}

  static PacketWriteRequest Ask(CarMarketRequest request) {
    PacketWriteRequest packet;
    packet.addByte(static_cast<uint8_t>(request));
    return packet;
  }
  static void Subscribe(ScriptedPlayer& player) {
    player.Send(ServerAction::CarMarket, Ask(CarMarketRequest::SubscribeOnLots).addBool(true));
  }
  static int Money(const ScriptedPlayer& player) { return player.GetSession().Account().at("money"); }
  static void SetMoney(ScriptedPlayer& player, int money) { player.GetSession().Account()["money"] = money; }
  static int Id(const ScriptedPlayer& player) { return player.GetSession().Account().at("id"); }
  // The sub-events that the player was told, in order; a packet found by Last has its sub-event read.
  static std::vector<CarMarketResponse> Told(const ScriptedPlayer& player) {
    std::vector<CarMarketResponse> told;
    for (PacketReadRequest packet : player.Received().All(ServerEvent::GetCarMarketEvent)) {
      told.push_back(static_cast<CarMarketResponse>(packet.getByte()));
    }
    return told;
  }
  // Searches from the newest packet back and returns a copy whose next value is the first one
  // after the code byte. A missing reply throws, which fails the test at once.
  static PacketReadRequest Last(const ScriptedPlayer& player, CarMarketResponse response) {
    for (PacketReadRequest packet : std::views::reverse(player.Received().All(ServerEvent::GetCarMarketEvent))) {
      if (packet.getByte() == static_cast<uint8_t>(response)) return packet;
    }
    throw std::runtime_error("not told");
  }

  // The seller's first slot holds the starter car; it goes up tuned.
  void ListStarter(ScriptedPlayer& seller, int price = 50'000, int minutes = 1440) {
    // Pairs that begin with a string make a JSON object, so this is a tuning of two entries, "2"
    // and "0".
    seller.GetSession().Account()["garage"][0]["tuning"] = {{"2", 3}, {"0", "1:1:255:0:0"}};
    seller.Send(ServerAction::CarMarket, Ask(CarMarketRequest::CreateLot).addInt(0).addInt(price).addInt(minutes));
  }
  // The first lot of a fresh server has id 1, which suits the tests that list one car.
  void Bid(ScriptedPlayer& bidder, int price, int lotId = 1) {
    bidder.Send(ServerAction::CarMarket, Ask(CarMarketRequest::PlaceBid).addInt(lotId).addInt(price));
  }

  GameServer server;
  // Declared after the server, since it is taken from it.
  CarAuction& market = server.Get<CarAuction>();
};

TEST_F(CarAuctionTest, ALotSoldByTheSellerGoesTunedIntoTheWinnersGarageAndPaysTheSeller) {
  ScriptedPlayer seller(server, "s");
  ScriptedPlayer buyer(server, "b");
  ScriptedPlayer loser(server, "l");
  SetMoney(buyer, 100'000);
  SetMoney(loser, 100'000);
  const int sellerMoney = Money(seller);
  for (ScriptedPlayer* player : {&seller, &buyer, &loser}) Subscribe(*player);
  ListStarter(seller);
  ASSERT_EQ(market.Lots().size(), 1u);
  // A listed car stays in its slot with a mark on it. A car that was never listed has no such key,
  // hence the default of false.
  EXPECT_EQ(seller.GetSession().Account()["garage"][0].value("market", false), true);
  EXPECT_EQ(Told(buyer).back(), CarMarketResponse::AddLot);

  // The owner sees the minimal price; another the plain record.
  PacketReadRequest own = Last(seller, CarMarketResponse::AddLot);
  EXPECT_EQ(own.getInt(), 1);
  EXPECT_TRUE(own.getBool()) << "owner";

  buyer.Send(ServerAction::CarMarket, Ask(CarMarketRequest::GetTuning).addInt(1));
  PacketReadRequest tuning = Last(buyer, CarMarketResponse::Tuning);
  EXPECT_EQ(tuning.getInt(), 1);
  EXPECT_EQ(tuning.getInt(), 2) << "two tuning entries";

  // Bids are followed lot by lot, apart from the list of lots, and the seller must ask before the
  // bids are placed to be told of them.
  seller.Send(ServerAction::CarMarket, Ask(CarMarketRequest::SubscribeOnBids).addInt(1).addBool(true));
  Bid(loser, 55'000);
  Bid(buyer, 55'100);  // within the step of 55 000's maximum: refused
  // The refused bid, a mere 100 above the highest, has held no money.
  EXPECT_EQ(Money(buyer), 100'000);
  Bid(buyer, 60'000);
  EXPECT_EQ(Money(buyer), 40'000) << "a bid's money is held";
  // 100 000 less 55 000: an outbid player's money stays held until the lot is sold or the bid is
  // cancelled.
  EXPECT_EQ(Money(loser), 45'000);
  EXPECT_THAT(Told(seller), testing::Contains(CarMarketResponse::AddBid));

  seller.Send(ServerAction::CarMarket, Ask(CarMarketRequest::SellCarToUser).addInt(1).addInt(Id(buyer)));
  EXPECT_EQ(Money(seller), sellerMoney + 60'000);
  EXPECT_EQ(Money(loser), 100'000) << "the losing bid comes back";
  // The sold car's slot becomes null and is not removed, so the slots after it keep their numbers.
  EXPECT_TRUE(seller.GetSession().Account()["garage"][0].is_null());
  EXPECT_EQ(Told(loser).back(), CarMarketResponse::RemoveLot);
  // The winner's record is short, the lot's id and the flag that the car can be taken, while the
  // loser is told that the lot is gone.
  PacketReadRequest won = Last(buyer, CarMarketResponse::ChangeLot);
  EXPECT_EQ(won.getInt(), 1);
  EXPECT_TRUE(won.getBool()) << "can take";
  EXPECT_TRUE(won.isEnd());

  buyer.Send(ServerAction::CarMarket, Ask(CarMarketRequest::TakeCar).addInt(1));
  const Json& garage = buyer.GetSession().Account().at("garage");
  // The buyer's own starter car fills slot 0.
  ASSERT_TRUE(garage[1].is_object()) << "into the first empty slot";
  EXPECT_EQ(garage[1].at("tuning").at("2"), 3);
  EXPECT_TRUE(market.Lots().empty());

  buyer.Send(ServerAction::CarMarket, Ask(CarMarketRequest::History));
  PacketReadRequest history = Last(buyer, CarMarketResponse::History);
  // One sale, told as the seller's id and name, the buyer's id and name, and the price.
  ASSERT_EQ(history.getInt(), 1);
  EXPECT_EQ(history.getInt(), Id(seller));
  history.getString();
  EXPECT_EQ(history.getInt(), Id(buyer));
  history.getString();
  EXPECT_EQ(history.getInt(), 60'000);
}

TEST_F(CarAuctionTest, ARaisedBidTakesOnlyTheDifferenceAndACancelledOneGivesItAllBack) {
  ScriptedPlayer seller(server, "s");
  ScriptedPlayer bidder(server, "b");
  SetMoney(bidder, 100'000);
  Subscribe(bidder);
  ListStarter(seller);
  Bid(bidder, 50'000);
  Bid(bidder, 70'000);
  // The first bid holds 50 000 and the second adds the missing 20 000, which leaves 30 000 of the
  // 100 000.
  EXPECT_EQ(Money(bidder), 30'000);
  PacketReadRequest changed = Last(bidder, CarMarketResponse::ChangeLot);
  changed.getInt();
  EXPECT_FALSE(changed.getBool());
  EXPECT_TRUE(changed.getBool()) << "has a bid";
  EXPECT_EQ(changed.getInt(), 70'000);
  // Raising 70 000 to 200 000 would take 130 000 more, and 30 000 is left. The standing bid is
  // untouched, as the full refund below shows.
  Bid(bidder, 200'000);  // more than the money: refused
  EXPECT_EQ(Money(bidder), 30'000);
  bidder.Send(ServerAction::CarMarket, Ask(CarMarketRequest::CancelBid).addInt(1));
  EXPECT_EQ(Money(bidder), 100'000);
  EXPECT_TRUE(market.Lots().at(0).bids.empty());
}

TEST_F(CarAuctionTest, AtItsEndALotGoesToTheHighestBidAtTheMinimalPriceOrBackToItsSeller) {
  ScriptedPlayer seller(server, "s");
  ScriptedPlayer bidder(server, "b");
  SetMoney(bidder, 100'000);
  Subscribe(seller);
  ListStarter(seller, 50'000, 360);
  Bid(bidder, 40'000);  // under the minimal price
  // 360 minutes are 21 600 seconds, so this goes one second past the end of the lot, and the tick
  // then closes it.
  RunFrames(1, 6 * 3600 + 1);
  server.Tick();
  EXPECT_TRUE(market.Lots().empty());
  EXPECT_EQ(Money(bidder), 100'000);
  EXPECT_FALSE(seller.GetSession().Account()["garage"][0].value("market", false)) << "the car is back";
  EXPECT_EQ(Told(seller).back(), CarMarketResponse::RemoveLot);

  ListStarter(seller, 50'000, 360);
  // The second lot has id 2 although the first is gone: ids are not used again.
  Bid(bidder, 50'000, 2);
  RunFrames(1, 6 * 3600 + 1);
  server.Tick();
  // Unlike the unsold lot, this one stays after its end, holding the car until the winner takes
  // it.
  ASSERT_EQ(market.Lots().size(), 1u);
  EXPECT_EQ(market.Lots()[0].winnerId, Id(bidder));
  EXPECT_TRUE(seller.GetSession().Account()["garage"][0].is_null());
}

TEST_F(CarAuctionTest, OnlyTheSellerMayDeleteAndLimitsAndBadValuesAreRefused) {
  ScriptedPlayer seller(server, "s");
  ScriptedPlayer other(server, "o");
  seller.GetSession().Account()["garage"][1] = {{"model", 1}, {"tuning", Json::object()}};
  // Each of these three requests breaks one value: a negative price, a duration one minute off the
  // accepted 360, and a slot with no car in it.
  seller.Send(ServerAction::CarMarket, Ask(CarMarketRequest::CreateLot).addInt(0).addInt(-5).addInt(360));
  seller.Send(ServerAction::CarMarket, Ask(CarMarketRequest::CreateLot).addInt(0).addInt(100).addInt(361));
  seller.Send(ServerAction::CarMarket, Ask(CarMarketRequest::CreateLot).addInt(7).addInt(100).addInt(360));
  EXPECT_TRUE(market.Lots().empty());
  ListStarter(seller);
  ListStarter(seller);  // the same slot twice
  EXPECT_EQ(market.Lots().size(), 1u);
  other.Send(ServerAction::CarMarket, Ask(CarMarketRequest::DeleteLot).addInt(1));
  EXPECT_EQ(market.Lots().size(), 1u);
  seller.Send(ServerAction::CarMarket, Ask(CarMarketRequest::DeleteLot).addInt(1));
  EXPECT_TRUE(market.Lots().empty());
  // Deleting the lot takes the mark off, so the car is the seller's to use or list again.
  EXPECT_FALSE(seller.GetSession().Account()["garage"][0].value("market", false));
}

class CarAuctionWithBots : public CarAuctionTest {
 public:
  CarAuctionWithBots() : CarAuctionTest(1) {}
};

TEST_F(CarAuctionWithBots, ADealerBidsTheMinimalPriceOnALotThatNobodyBidsOn) {
  ScriptedPlayer seller(server, "s");
  ListStarter(seller, 12'000);
  // The wait is in milliseconds and the step in seconds, with one second more to be past it.
  RunFrames(1, CarAuction::kDealerWaitMs / 1000.0 + 1);
  server.Tick();
  ASSERT_EQ(market.Lots().at(0).bids.size(), 1u);
  EXPECT_EQ(market.Lots()[0].bids[0].price, 12'000);
  const int money = Money(seller);
  // The dealer is named by a fixed id in the place of a player's account id.
  seller.Send(ServerAction::CarMarket, Ask(CarMarketRequest::SellCarToUser).addInt(1).addInt(CarAuction::kDealerId));
  EXPECT_EQ(Money(seller), money + 12'000);
  // A lot sold to the dealer goes at once, with no winner who has to take the car first.
  EXPECT_TRUE(market.Lots().empty());
}

}  // namespace
}  // namespace Velmora::Server
