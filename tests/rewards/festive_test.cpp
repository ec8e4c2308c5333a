// The festive season's rules that stand apart from the scene: the candy models, the typed purchase, the countdowns'
// texts and the trees' music by distance.

#include <gtest/gtest.h>

#include "rewards/item_hunt/candies_controller.h"
#include "rewards/item_hunt/item_hunt_views.h"
#include "rewards/new_year/gift_view.h"
#include "rewards/new_year/new_year.h"

namespace Velmora {
namespace {

using FestiveEvents::NewYear::ChristmasTreeAudio;
using FestiveEvents::NewYear::Gifts::Ui::GiftView;

// The remainder keeps the sign of the received number, as % does in C++: -4 of 3 gives -1. With no
// models there is nothing to divide by, so 9 stays 9.
TEST(Candies, TheServersModelNumberIsItsRemainderAndNoModelsLeaveItAlone) {
  struct Case {
    int received, models, model;
  };
  for (const Case& c : {Case{7, 3, 1}, Case{3, 3, 0}, Case{2, 3, 2}, Case{-4, 3, -1}, Case{9, 0, 9}, Case{-2, 0, -2}}) {
    EXPECT_EQ(CandiesController::ModelNumber(c.received, c.models), c.model) << c.received << " of " << c.models;
  }
}

TEST(Candies, ATypedCountIsItsSizeAndAnythingElseNone) {
  struct Case {
    const char* text;
    int count;
  };
  // One wrong character voids the whole text, so "7x" is 0 and not 7. Large counts stop at
  // 1'000'000, even one with too many digits for a 64-bit integer.
  for (const Case& c : {Case{"", 0}, Case{"12", 12}, Case{"-3", 0}, Case{"1-", 0}, Case{"abc", 0}, Case{"7x", 0},
                        Case{"0", 0}, Case{"99999999999999999999", 1'000'000}, Case{"2000000", 1'000'000}}) {
    EXPECT_EQ(PurchaseCandiesView::CountOfText(c.text), c.count) << '"' << c.text << '"';
  }
}

TEST(Candies, TheButtonCountsWholeMinutesPastAHundred) {
  // 6009 seconds are 100 minutes and 9 seconds; the fraction is dropped, since rounding would show
  // 100:10.
  EXPECT_EQ(ItemHuntScreenButton::ShortText(6009.6f), "100:09");
  EXPECT_EQ(ItemHuntScreenButton::ShortText(65), "01:05");
  EXPECT_EQ(ItemHuntScreenButton::ShortText(-5), "00:00");
}

TEST(Gifts, TheOpenTimerLeavesTheDaysOutAndTheAdTimerShowsMinutesAndSeconds) {
  // Of 25 hours the full day is left out and one hour remains.
  EXPECT_EQ(GiftView::OpenTimerText(25 * 3600), "01:00:00");
  EXPECT_EQ(GiftView::OpenTimerText(2 * 3600 + 59 * 60 + 59.5), "02:59:59");
  EXPECT_EQ(GiftView::OpenTimerText(-1), "00:00:00");
  EXPECT_EQ(GiftView::AdTimerText(309), "05:09");
  EXPECT_EQ(GiftView::AdTimerText(0), "00:00");
}

TEST(NewYear, ATreesMusicIsFullNearItHalfWayOutAndSilentBeyond) {
  struct Case {
    float distance, volume;
  };
  // Between 10 and 100 the volume falls in a straight line: at 55 it is (100 - 55) / 90 = 0.5.
  for (const Case& c : {Case{5, 1}, Case{10, 1}, Case{55, 0.5f}, Case{100, 0}, Case{120, 0}}) {
    EXPECT_NEAR(ChristmasTreeAudio::VolumeAt(c.distance), c.volume, 1e-5f) << c.distance << " m";
  }
}

TEST(NewYear, TheSquaresTreesAndLightsAreAuthored) {
  const FestiveData& data = FestiveData::Get();
  EXPECT_EQ(data.trees.size(), 3U);
  EXPECT_FALSE(data.lights.empty());
  // 55 is the distance at which VolumeAt gives one half, so the two must be changed together.
  EXPECT_GE(data.musicZoneRadius, 55) << "half volume is heard inside the zone";
}

}  // namespace
}  // namespace Velmora
