/*
 * Fixes the conventions of the math helpers with known cases: handedness and order of rotation,
 * rounding, colours, curves and random numbers. The generators have fixed seeds, so a failure
 * repeats.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/random.h"

namespace Velmora {
namespace {

TEST(Math, SpaceIsLeftHandedAndEulerAnglesApplyAboutZThenXThenY) {
  EXPECT_LT(Distance(FromEuler(0, 90, 0) * kForward, kRight), 1e-5f);
  EXPECT_LT(Distance(FromEuler(90, 0, 0) * kForward, kDown), 1e-5f);
  EXPECT_LT(Distance(FromEuler(90, 90, 90) * kRight, kRight), 1e-5f);  // to up, to forward, to right
  EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-3f);
  EXPECT_LT(Angle(LookRotation(kRight), FromEuler(0, 90, 0)), 1e-2f);
  // Looking straight up leaves no sideways axis to derive from the up vector, and opposite
  // vectors, as in the next check, have no single axis of rotation. Both need a case of their own.
  EXPECT_LT(Distance(LookRotation(kUp) * kForward, kUp), 1e-5f);
  EXPECT_LT(Distance(FromToRotation(kUp, kDown) * kUp, kDown), 1e-5f);
}

TEST(Math, EulerAnglesReadBackAsTheSameRotationWithinAFullTurn) {
  EXPECT_LT(Distance(ToEuler(FromEuler(-10, -90, 365)), {350, 270, 5}), 1e-3f);
  Rng rng(1);
  for (int i = 0; i < 500; ++i) {
    // Each fifth pitch is exactly 90 or -90, where yaw and roll turn about the same axis and many
    // angles give one rotation. That is why rotations are compared below, not angles.
    const float pitch = i % 5 == 0 ? 90.0f * (i % 2 ? 1 : -1) : rng.Range(-400.0f, 400.0f);
    const Quat rotation = FromEuler(pitch, rng.Range(-400.0f, 400.0f), rng.Range(-400.0f, 400.0f));
    const Vec3 angles = ToEuler(rotation);
    EXPECT_LT(Angle(FromEuler(angles), rotation), 0.05f);
    for (int axis = 0; axis < 3; ++axis) EXPECT_TRUE(angles[axis] >= 0 && angles[axis] < 360);
  }
  // In float, 360 - 1e-9 rounds to 360 itself, which lies outside the half-open range.
  EXPECT_LT(Repeat(-1e-9f, 360), 360);
}

TEST(Math, RoundingTakesTiesToEvenAndSurvivesAnyFloat) {
  // Values too large for an int are clamped, and NaN becomes 0.
  const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-1.5, -2}, {1e30, INT32_MAX}, {NAN, 0}};
  for (const auto& [value, whole] : cases) EXPECT_EQ(RoundToInt(value), whole) << value;
}

TEST(Color, ConvertsFromTextAndThroughHsv) {
  // The last two digits are the alpha: 0x40 is 64 of 255.
  EXPECT_EQ(Color::Parse("#FF800040"), Color::Hex(0xFF8000, 64 / 255.0f));
  EXPECT_EQ(Color::Parse("#f00"), Color::Hex(0xFF0000));
  // The last text has the right length but a sign, which a common integer parser would accept.
  for (const char* bad : {"", "#", "FF0000", "#12345", "#12345G", "#-12345"}) EXPECT_FALSE(Color::Parse(bad)) << bad;
  for (const uint32_t rgb : {0x000000u, 0xFF0000u, 0x2080C0u, 0xC02080u, 0x80C020u}) {
    EXPECT_LT(Distance(Color::FromHsv(Color::Hex(rgb).ToHsv()).Rgb(), Color::Hex(rgb).Rgb()), 1e-5f) << rgb;
  }
}

TEST(Curve, PassesThroughItsKeysAndIsLevelOutside) {
  // The keys are given out of order on purpose. At 0.5 the value lies between (0, 4) and (2, 0): 4
  // - 0.5 * 2 = 3.
  const Curve linear = Curve::Linear({{2, 0}, {0, 4}, {4, 8}});
  const std::pair<float, float> cases[] = {{-1, 4}, {0.5f, 3}, {2, 0}, {3, 4}, {9, 8}};
  for (const auto& [time, value] : cases) EXPECT_FLOAT_EQ(linear.Evaluate(time), value) << time;
  // Without Linear the curve eases in and out: 3 * 0.25^2 - 2 * 0.25^3 = 0.15625.
  EXPECT_FLOAT_EQ((Curve{{0, 0}, {1, 1}}.Evaluate(0.25f)), 0.15625f);
}

TEST(Random, ASeedFixesTheSequenceAndRangesLeaveOutTheirTop) {
  Rng first(7);
  Rng second(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    const int value = first.Range(-1, 3);
    EXPECT_EQ(value, second.Range(-1, 3));
    seen.insert(value);
  }
  EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
}

TEST(Random, NoiseIsContinuousAcrossCellsAndVaries) {
  float low = 1;
  float high = 0;
  for (float x = -20; x < 20; x += 0.01f) {
    const float value = PerlinNoise(x, 0.37f * x);
    // Moving 0.01 may change the value by no more than 0.02, so a jump at a cell border would
    // show.
    EXPECT_NEAR(value, PerlinNoise(x + 0.01f, 0.37f * x), 0.02f);
    low = std::min(low, value);
    high = std::max(high, value);
  }
  EXPECT_GT(high - low, 0.4f);
}

}  // namespace
}  // namespace Velmora
