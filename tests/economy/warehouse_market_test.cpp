/*
 * Checks the arithmetic behind market orders and auction bids by calling plain functions, with no
 * fixture or state shared between the tests. Typed text becomes a 64-bit number that stops at the
 * type's limit, and the order check takes 64-bit prices and quantities, so its cases go up to that
 * limit too.
 */
#include <gtest/gtest.h>

#include <climits>

#include "economy/market/diamond_auction.h"
#include "economy/market/warehouse_market.h"

namespace Velmora {
namespace {

TEST(WarehouseMarket, TypedFieldsAreReadSaturatedAndUnparsableAsZero) {
  EXPECT_EQ(ParseMarketField("33"), 33);
  EXPECT_EQ(ParseMarketField(" -4"), -4);
  EXPECT_EQ(ParseMarketField(""), 0);
  // One stray character voids the whole text; the leading 12 is not kept. A leading space, as
  // above, does no harm.
  EXPECT_EQ(ParseMarketField("12a"), 0);
  EXPECT_EQ(ParseMarketField("99999999999999999999999"), INT64_MAX);
}

TEST(WarehouseMarket, AnOrderIsCheckedAndTotalled) {
  const MarketPriceRange range{1, 60};
  struct Case {
    int64_t price, quantity;
    bool buy;
    int own, money;
    int64_t total, commission;
    bool invalid, blocked;
  };
  // The commission is 20 % rounded down, and only a sale loses it: 7 x 101 is 707, the commission
  // 141, the payout 566. A buy reports it, but its total stays the full price. The two flags are
  // independent: invalid covers price, stock and unit limits, blocked a sum that can't be paid or
  // a quantity of zero.
  const Case cases[] = {
      {7, 10, false, 100, 0, 56, 14, false, false},                              // a sale pays the price less 20 %
      {7, 10, true, 0, 70, 70, 14, false, false},                                // a buy costs the price
      {7, 10, true, 0, 69, 70, 14, false, true},                                 // more than the money
      {7, 101, false, 100, 0, 566, 141, true, false},                            // more than the own stock
      {61, 1, true, 0, 1000, 61, 12, true, false},                               // above the range
      {7, 0, false, 100, 0, 0, 0, false, true},                                  // nothing to sell
      {7, 10000, true, 0, INT_MAX, 70000, 14000, true, false},                   // above 9,999 units
      {INT64_MAX, INT64_MAX, true, 0, 0, INT64_MAX, INT64_MAX / 5, true, true},  // saturated, not wrapped
  };
  for (const Case& c : cases) {
    const MarketOrderCheck check = CheckMarketOrder(c.price, c.quantity, c.buy, c.own, c.money, range);
    EXPECT_EQ(check.total, c.total) << c.price << " x " << c.quantity;
    EXPECT_EQ(check.commission, c.commission) << c.price << " x " << c.quantity;
    EXPECT_EQ(check.invalid, c.invalid) << c.price << " x " << c.quantity;
    EXPECT_EQ(check.blocked, c.blocked) << c.price << " x " << c.quantity;
  }
}

// At 30000 the step is still 1000, which leads to 29000 in the band below; the 5000 of its own
// band would jump past that to 25000. The same holds at 100000, where the step is still 5000.
TEST(DiamondAuction, TheStepDownIsTheBandBelowsAtABandsFirstAmount) {
  EXPECT_EQ(DiamondBidStepDown(29000), 1000);
  EXPECT_EQ(DiamondBidStepDown(30000), 1000);
  EXPECT_EQ(DiamondBidStepDown(35000), 5000);
  EXPECT_EQ(DiamondBidStepDown(100000), 5000);
  EXPECT_EQ(DiamondBidStepDown(110000), 10000);
}

}  // namespace
}  // namespace Velmora
