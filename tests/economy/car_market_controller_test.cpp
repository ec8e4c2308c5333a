// What the car market's controller makes of the server's sub-events, without a player.

#include "economy/car_market/car_market_controller.h"
#include "protocol/wire/packet_read_request.h"
#include "protocol/wire/packet_write_request.h"
#include "support/services_test.h"

namespace Velmora::CarMarket {
namespace {

// The defaults describe a plain lot of somebody else, so a test names only the fields that matter
// to it. The own bid and the minimal price reach the packet only when hasBid and isOwner are set.
struct LotFields {
  int id = 1;
  bool isOwner = false;
  bool hasBid = false;
  bool canTake = false;
  int carId = 7;
  int maxBid = 0;
  int playerBid = 0;
  int minSale = 0;
};

// Writes one lot in the order of the wire. The three flags come early because they decide whether
// the last two fields exist.
void WriteLot(PacketWriteRequest& packet, const LotFields& lot) {
  packet.addInt(lot.id).addBool(lot.isOwner).addBool(lot.hasBid).addBool(lot.canTake);
  packet.addInt(40).addString("<b>Seller</b>").addInt(lot.carId).addInt(2).addInt(lot.maxBid).addString("Bidder");
  packet.addInt(500).addLong(1'700'000'000'000);
  // The own bid goes before the minimal price; a lot with both flags carries both, in this order.
  if (lot.hasBid) packet.addInt(lot.playerBid);
  if (lot.isOwner) packet.addInt(lot.minSale);
}

PacketReadRequest Read(const PacketWriteRequest& packet) { return PacketReadRequest(*packet.getBytes(0)); }

// A full list: the limits of lots and bids, the count, then the records one after another without
// separators.
PacketReadRequest Lots(int maxLots, int maxBids, const std::vector<LotFields>& lots) {
  PacketWriteRequest packet;
  packet.addInt(maxLots).addInt(maxBids).addInt(static_cast<int>(lots.size()));
  for (const LotFields& lot : lots) WriteLot(packet, lot);
  return Read(packet);
}

struct BidFields {
  int userId;
  int price;
  int64_t time = 0;
};

// Returns the packet, so that a bid can be written in a chain. The name is made from the user's
// id.
PacketWriteRequest& WriteBid(PacketWriteRequest& packet, const BidFields& bid) {
  return packet.addInt(bid.userId).addString("U" + std::to_string(bid.userId)).addInt(bid.price).addLong(bid.time);
}

class CarMarketModel : public ServicesTest {
 public:
  CarMarketModel() {
    market.OnLotsUpdated.Subscribe(this, [this] { ++lotsUpdated; });
    market.OnLotChanged.Subscribe(this, [this] { ++lotChanged; });
    market.OnHistoryLotsUpdated.Subscribe(this, [this] { ++historyUpdated; });
    // Keeps the id of the lot and not just a count, so a test can tell whose bids were reported.
    market.OnBidsUpdated.Subscribe(this,
                                   [this](const std::shared_ptr<CarLot>& lot) { bidsUpdated.push_back(lot->LotId); });
  }

  void Load(const std::vector<LotFields>& lots) {
    auto packet = Lots(3, 5, lots);
    market.SetLots(packet);
    // Records have no length of their own, so a wrongly read optional field would shift all that
    // follows; ending exactly at the end rules that out.
    EXPECT_TRUE(packet.isEnd());
  }
  void GiveBids(int lotId, const std::vector<BidFields>& bids) {
    PacketWriteRequest packet;
    packet.addInt(lotId).addInt(static_cast<int>(bids.size()));
    for (const BidFields& bid : bids) WriteBid(packet, bid);
    auto read = Read(packet);
    market.SetLotBids(read);
  }

  // The tests call the controller's handlers directly, so it is built with a null pointer.
  CarMarketController market{nullptr};
  int lotsUpdated = 0;
  int lotChanged = 0;
  int historyUpdated = 0;
  std::vector<int> bidsUpdated;
};

TEST_F(CarMarketModel, ALotRecordCarriesTheOwnBidAndTheMinimalPriceOnlyWhenItsFlagsSaySo) {
  // The plain lot comes first on purpose: reading a bid or price that it does not carry would eat
  // into the second record.
  Load({{.id = 1}, {.id = 2, .isOwner = true, .hasBid = true, .playerBid = 900, .minSale = 50'000}});
  ASSERT_EQ(market.Lots.size(), 2u);
  EXPECT_EQ(market.MaxCountLots, 3);
  EXPECT_EQ(market.MaxCountBids, 5);
  EXPECT_EQ(lotsUpdated, 1);
  const CarLot& plain = *market.Lots[0];
  EXPECT_EQ(plain.SellerName, "<b>Seller</b>") << "names are kept as they came";
  EXPECT_EQ(plain.SellerId, 40);
  EXPECT_EQ(plain.CarId, 7);
  EXPECT_EQ(plain.PriceStep, 500);
  EXPECT_EQ(plain.FinishTime, 1'700'000'000'000);
  EXPECT_FALSE(plain.TuningLoaded);
  const CarLot& own = *market.GetLot(2);
  EXPECT_EQ(own.PlayerBid, 900) << "the own bid comes before the minimal price";
  EXPECT_EQ(own.MinSalePrice, 50'000);

  // An empty list still replaces the limits, clears the lots and raises the event.
  auto empty = Lots(1, 2, {});
  market.SetLots(empty);
  EXPECT_TRUE(market.Lots.empty());
  EXPECT_EQ(market.MaxCountLots, 1);
  EXPECT_EQ(market.MaxCountBids, 2);
  EXPECT_EQ(lotsUpdated, 2);
}

TEST_F(CarMarketModel, ANewListMakesNewRecordsWhileAScreenStillHoldsTheOldOne) {
  Load({{.id = 1}});
  const std::shared_ptr<CarLot> shown = market.GetLot(1);
  // The flag is set by hand to mark the old record; a new record with the same id must start
  // without it.
  shown->TuningLoaded = true;
  Load({{.id = 1}});
  EXPECT_EQ(shown->LotId, 1) << "the screen's lot is still there";
  EXPECT_NE(market.GetLot(1), shown);
  EXPECT_FALSE(market.GetLot(1)->TuningLoaded) << "its tuning must be fetched again";
}

TEST_F(CarMarketModel, ChangeLotOfAWonLotCarriesOnlyTheFlagAndKeepsTheRest) {
  Load({{.id = 4, .hasBid = true, .maxBid = 800, .playerBid = 800}});
  int lotEvents = 0;
  market.GetLot(4)->OnDataChanged.Subscribe(this, [&] {
    // The market's counter goes up only after the lot's own event, so at the n-th call it still
    // shows the n - 1 earlier changes: 0 at the first, 1 at the second.
    EXPECT_EQ(lotChanged, lotEvents) << "the lot's own event comes first";
    ++lotEvents;
  });
  // When the flag is true the message ends there, so the bids and the price must keep their
  // values.
  auto won = Read(PacketWriteRequest().addInt(4).addBool(true));
  market.ChangeLot(won);
  EXPECT_TRUE(won.isEnd());
  // The reference is kept across the next change, which has to update this same record and not
  // replace it.
  const CarLot& lot = *market.GetLot(4);
  EXPECT_TRUE(lot.CanTake);
  EXPECT_TRUE(lot.HasBid);
  EXPECT_EQ(lot.PlayerBid, 800);
  EXPECT_EQ(lot.CurrentMaxBid, 800);
  EXPECT_EQ(lotEvents, 1);
  EXPECT_EQ(lotChanged, 1);

  // When the flag is false the rest follows: whether the player has a bid, the count, the highest
  // bid with its name, and the step. No own bid is sent here, since its flag is false.
  auto raised = Read(
      PacketWriteRequest().addInt(4).addBool(false).addBool(false).addInt(3).addInt(1200).addString("Other").addInt(
          100));
  market.ChangeLot(raised);
  EXPECT_TRUE(raised.isEnd());
  EXPECT_FALSE(lot.HasBid);
  EXPECT_EQ(lot.BidsCount, 3);
  EXPECT_EQ(lot.CurrentMaxBid, 1200);
  EXPECT_EQ(lot.CurrentMaxBidName, "Other");
  EXPECT_EQ(lot.PriceStep, 100);

  // The message stops right after the flag, so an unknown lot must be dropped without needing the
  // fields that would follow.
  auto unknown = Read(PacketWriteRequest().addInt(99).addBool(false));
  market.ChangeLot(unknown);
  EXPECT_EQ(lotChanged, 2) << "a lot not held raises nothing";
}

TEST_F(CarMarketModel, RemoveLotRaisesTheListEvenForALotNotHeld) {
  Load({{.id = 1}, {.id = 2}});
  for (const int id : {2, 9}) {
    auto packet = Read(PacketWriteRequest().addInt(id));
    market.RemoveLot(packet);
  }
  ASSERT_EQ(market.Lots.size(), 1u);
  EXPECT_EQ(market.Lots[0]->LotId, 1);
  // One event for the loading and one for each removal, although the lot 9 was never held.
  EXPECT_EQ(lotsUpdated, 3);
  auto added = PacketWriteRequest();
  WriteLot(added, {.id = 5});
  auto read = Read(added);
  market.AddLot(read);
  EXPECT_EQ(market.Lots.back()->LotId, 5);
  EXPECT_EQ(lotsUpdated, 4);
}

TEST_F(CarMarketModel, BidsAreReplacedAddedChangedInPlaceAndRemovedPerUser) {
  Load({{.id = 1, .isOwner = true}});
  // User 10 bids twice, so the checks below can tell the first bid of a user from all of them.
  GiveBids(1, {{10, 100}, {11, 200}, {10, 150}});
  GiveBids(8, {{12, 50}});
  const std::shared_ptr<CarLot> lot = market.GetLot(1);
  ASSERT_EQ(lot->Bids.size(), 3u);
  // A bid refers back to its lot by a weak pointer, so the two do not keep each other alive.
  EXPECT_EQ(lot->Bids[0]->Lot.lock(), lot);
  EXPECT_EQ(bidsUpdated, std::vector{1}) << "bids of a lot not held are dropped";

  PacketWriteRequest added;
  // The lot's id goes in first; addInt returns the packet, and the bid is written behind it.
  WriteBid(added.addInt(1), {12, 300, 5});
  auto read = Read(added);
  market.AddBid(read);
  EXPECT_EQ(lot->Bids.back()->Price, 300);

  int bidEvents = 0;
  lot->Bids[0]->OnDataChanged.Subscribe(this, [&] { ++bidEvents; });
  // The three cases are a change without values, one for a user without a bid, and a real one.
  // Only the last may raise the bid's event, but each packet has to be read to its end.
  for (const auto& [user, changed] : {std::pair{10, false}, {13, true}, {10, true}}) {
    PacketWriteRequest change;
    change.addInt(1).addInt(user).addBool(changed);
    if (changed) change.addInt(999).addLong(77);
    auto packet = Read(change);
    market.ChangeBid(packet);
    EXPECT_TRUE(packet.isEnd());
  }
  EXPECT_EQ(bidEvents, 1);
  EXPECT_EQ(lot->Bids[0]->Price, 999) << "the first bid of the user takes the change";
  EXPECT_EQ(lot->Bids[0]->UpdateTime, 77);
  EXPECT_EQ(lot->Bids[2]->Price, 150);
  // The two events come from the first list and the added bid.
  EXPECT_EQ(bidsUpdated.size(), 2u) << "a changed bid raises no list event";

  auto removed = Read(PacketWriteRequest().addInt(1).addInt(10));
  market.RemoveBid(removed);
  // Of the four bids, both of user 10 are removed, leaving those of 11 and 12.
  ASSERT_EQ(lot->Bids.size(), 2u) << "every bid of the user goes";
  EXPECT_EQ(lot->Bids[0]->UserId, 11);
  EXPECT_EQ(bidsUpdated.size(), 3u);
}

TEST_F(CarMarketModel, TuningIsStoredForAHeldLotOnlyAndRaisesNothing) {
  Load({{.id = 3}});
  // The lot that is not held comes first, so its data must neither fail nor reach the lot 3.
  for (const int id : {9, 3}) {
    PacketWriteRequest packet;
    // After the id comes a count of types with their levels, then a count of collectibles, each
    // with its type, id and a string.
    packet.addInt(id).addInt(1).addInt(static_cast<int>(TuningType::Power)).addInt(4);
    packet.addInt(1).addInt(static_cast<int>(TuningType::Wheels)).addInt(12).addString("x");
    auto read = Read(packet);
    market.SetTuning(read);
  }
  const CarLot& lot = *market.GetLot(3);
  ASSERT_TRUE(lot.TuningLoaded);
  EXPECT_EQ(lot.TuningData->Power, 4);
  ASSERT_EQ(lot.TuningData->PurchasedCollectibles.size(), 1u);
  EXPECT_EQ(lot.TuningData->PurchasedCollectibles[0].TuningId, 12);
  // The single event is that of the loading, so storing the tuning has added none.
  EXPECT_EQ(lotsUpdated + lotChanged, 1);
}

TEST_F(CarMarketModel, HistoryIsNewestFirstAndEqualTimesKeepTheirOrder) {
  PacketWriteRequest packet;
  // The prices serve as labels. By time the order is 300, 200, 100, 100, and the two equal ones
  // stay as they came: 2, 4, 1, 3.
  const std::vector<std::pair<int, int64_t>> sales = {{1, 100}, {2, 300}, {3, 100}, {4, 200}};
  packet.addInt(static_cast<int>(sales.size()));
  for (const auto& [price, time] : sales) {
    packet.addInt(1).addString("S").addInt(2).addString("B").addInt(price).addInt(7).addInt(0).addInt(0).addLong(time);
  }
  auto read = Read(packet);
  market.SetHistory(read);
  EXPECT_TRUE(read.isEnd());
  std::vector<int> prices;
  for (const auto& sale : market.HistoryLots) prices.push_back(sale->Price);
  EXPECT_EQ(prices, (std::vector{2, 4, 1, 3}));
  EXPECT_EQ(historyUpdated, 1);
}

TEST_F(CarMarketModel, ClosingTheMarketForgetsTheWorkerAndTellsTheScreens) {
  int closed = 0;
  market.OnCloseMarket.Subscribe(this, [&] { ++closed; });
  market.OpenMarket();
  // Opening sets the flag that closing has to clear, so the next check does not pass on the
  // initial value alone.
  EXPECT_TRUE(market.OpenedFromWorker);
  market.CloseMarket();
  EXPECT_FALSE(market.OpenedFromWorker);
  EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace Velmora::CarMarket
