/*
 * Checks the arithmetic behind business auctions: splitting the time left and choosing the bet
 * step.
 */
#include <gmock/gmock.h>

#include "economy/business/ui_business.h"

namespace Velmora {
namespace {

TEST(BusinessAuction, TimeLeftRoundsTheMinutesUpAndCarriesThem) {
  // 90061 s are 1 d 1 h 1 min 1 s, and the odd second makes it 2 min. 3599 s round up to 60 min,
  // which carry into an hour.
  const std::pair<int, std::array<int, 3>> cases[] = {{90061, {1, 1, 2}}, {3599, {0, 1, 0}}, {86399, {1, 0, 0}},
                                                      {0, {0, 0, 0}},     {60, {0, 0, 1}},   {-5, {0, 0, 0}}};
  for (const auto& [seconds, expected] : cases) {
    const AuctionTime time = SplitAuctionTime(seconds);
    EXPECT_EQ((std::array{time.days, time.hours, time.minutes}), expected) << seconds;
  }
}

TEST(BusinessAuction, BetStepsGrowWithTheAmountAndStepDownAtTheirEdges) {
  EXPECT_EQ(BetStep(29000), 1000);
  EXPECT_EQ(BetStep(30000), 5000);
  // At an edge the step down is that of the range below.
  EXPECT_EQ(BetStepDown(30000), 1000);
  EXPECT_EQ(BetStep(99999), 5000);
  EXPECT_EQ(BetStep(100000), 10000);
  EXPECT_EQ(BetStepDown(100000), 5000);
  EXPECT_EQ(BetStepDown(35000), 5000);
}

}  // namespace
}  // namespace Velmora
