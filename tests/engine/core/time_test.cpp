/*
 * Feeds extreme 64-bit times to UtcFromUnixMilliseconds and checks that their distance from the
 * clock stays computable.
 */
#include "engine/core/time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>

namespace Velmora {
namespace {

TEST(Time, AnOutsideTimeIsHeldWhereItsDifferenceFromTheClockCannotOverflow) {
  for (const int64_t wire : {std::numeric_limits<int64_t>::min(), int64_t{-1}, std::numeric_limits<int64_t>::max()}) {
    const UtcTime time = UtcFromUnixMilliseconds(wire);
    // The subtraction is done in whole ticks before the conversion to double, so an unclamped
    // minimum would overflow here.
    const auto left = std::chrono::duration<double>(time - Time::Utc()).count();
    EXPECT_LT(std::abs(left), 1e12) << wire;
  }
  EXPECT_EQ(UtcFromUnixMilliseconds(1'700'000'000'123).time_since_epoch().count(), 1'700'000'000'123);
}

}  // namespace
}  // namespace Velmora
