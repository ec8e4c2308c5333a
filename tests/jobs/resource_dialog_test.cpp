#include <gmock/gmock.h>

#include "jobs/factories/resource_look.h"

namespace Velmora {
namespace {

TEST(ResourceDialog, OffersAtMostTwoHundredAndNeverLessThanOne) {
  const struct {
    float slider;
    int held;
    int amount;
  } cases[] = {
      {0, 1, 1},     {0.5f, 1, 1},     {1, 1, 1},       // one held: one at every position
      {1, 500, 200}, {0.5f, 500, 100}, {0, 500, 1},     // no more than 200 at a time
      {1, 37, 37},   {0.1f, 37, 3},    {0.05f, 37, 1},  // floor, then 1 below 2
      {1, 0, 1},     {1, -5, 1},       {2, 50, 50},    {-1, 50, 1},
  };
  for (const auto& [slider, held, amount] : cases) {
    EXPECT_EQ(ResourceDialogAmount(slider, held), amount) << slider << " of " << held;
  }
}

}  // namespace
}  // namespace Velmora
