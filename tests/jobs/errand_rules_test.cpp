// The errands', the tow errands' and the rental's small rules.

#include <gmock/gmock.h>

#include "jobs/delivery_tasks/delivery_task_view.h"
#include "jobs/errands/errands.h"
#include "jobs/rental/rental_views.h"
#include "jobs/rental/transport_rental_controller.h"

namespace Velmora {
namespace {

// Checks pure functions with plain numbers and no running game: prices and rewards lose their
// fraction instead of being rounded (999 × 1.25 is 1248.75 and shows 1248), a nearest-point search
// settles ties by order, and rental seconds turn into charges and clock text. The tests share no
// state.
TEST(Errands, PricesAreCutToWholeNumbers) {
  EXPECT_EQ(Errands::ShownPrice(1000, 1.5f), 1500);
  EXPECT_EQ(Errands::ShownPrice(999, 1.25f), 1248);
  EXPECT_EQ(Errands::ShownPrice(600, 1), 600);
}

TEST(DeliveryTaskView, TheRewardTimesTheSalaryMultiplierIsCutToAWholeNumber) {
  const struct {
    int reward;
    float multiplier;
    int shown;
  } cases[] = {{101, 1.5f, 151}, {900, 1, 900}, {333, 1.25f, 416}, {1, 0.5f, 0}};
  for (const auto& [reward, multiplier, shown] : cases) {
    EXPECT_EQ(DeliveryTaskView::ShownReward(reward, multiplier), shown) << reward << " x " << multiplier;
  }
}

TEST(Errands, TheNearestDropPointIsTheFirstOfEquallyNearOnes) {
  const std::vector<MyTransform> drops = {
      {.position = {10, 0, 0}}, {.position = {-10, 0, 0}}, {.position = {0, 0, 30}}};
  EXPECT_EQ(Errands::NearestDrop(drops, {0, 0, 0}), &drops[0]);
  // From x = -2 the first point is 12 away and the second 8, so the tie is broken by distance.
  EXPECT_EQ(Errands::NearestDrop(drops, {-2, 0, 0}), &drops[1]);
  EXPECT_EQ(Errands::NearestDrop(drops, {0, 0, 25}), &drops[2]);
  EXPECT_EQ(Errands::NearestDrop({}, {0, 0, 0}), nullptr);
}

// Full minutes plus one: 125 seconds hold two full minutes, so three charges are due.
TEST(TruckRental, AChargeIsDueAtTheStartAndAfterEachMinute) {
  EXPECT_EQ(TransportRentalController::ChargesDue(0), 1);
  EXPECT_EQ(TransportRentalController::ChargesDue(59), 1);
  EXPECT_EQ(TransportRentalController::ChargesDue(60), 2);
  EXPECT_EQ(TransportRentalController::ChargesDue(125), 3);
}

TEST(TruckRental, TheHudCountsMinutesAndSecondsUp) {
  EXPECT_EQ(EndRentalButton::TimeText(0), "00:00");
  EXPECT_EQ(EndRentalButton::TimeText(59.99f), "00:59");
  // 754.9 seconds are 12 × 60 + 34.9, and the fraction is dropped.
  EXPECT_EQ(EndRentalButton::TimeText(754.9f), "12:34");
}

}  // namespace
}  // namespace Velmora
