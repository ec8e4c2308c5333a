/*
 * Checks that FixRotations shifts each angle by at most one full turn: -30 becomes 330, 720 only
 * comes down to 360, and 0 becomes 360, not 0.
 */
#include <gtest/gtest.h>

#include "other_players/position_info.h"

namespace Velmora {
namespace {

TEST(RemoteSamples, FixRotationsTurnsEachAngleOnceTowardsZeroTo360) {
  const std::pair<float, float> cases[] = {{0, 360}, {-30, 330}, {370, 10}, {360, 360}, {180, 180}, {720, 360}};
  for (const auto& [angle, fixed] : cases) {
    EXPECT_EQ(PositionInfo::FixRotations({angle, angle, angle}), Vec3(fixed)) << angle;
  }
  EXPECT_EQ(PositionInfo::FixRotations({0, -30, 370}), Vec3(360, 330, 10)) << "each on its own";
}

}  // namespace
}  // namespace Velmora
