// The rules of the car market's screens that need no server: the money fields, the countdown, the order of the bids
// list and the confirmation's single use.

#include <gmock/gmock.h>

#include "car_market/car_market_garage.h"
#include "car_market/money_entry.h"
#include "engine/services/terms.h"
#include "engine/ui/label.h"
#include "support/services_test.h"

namespace Velmora::UI::Mobile::Market::CarMarket {
namespace {

using Field = MoneyEntry::Field;

// Read yields a value and what to do with the field: leave it, empty it or replace its text. Ten
// digits still fit a 64-bit number and are cut to the limit, whereas 23 digits do not and count as
// 0. Plain and no-break spaces are both accepted, but the rewritten text has no-break ones.
TEST(CarMarketMoneyEntry, SpacesGoMinusEmptiesLettersReadZeroAndLargeAmountsStopAtTheLimit) {
  struct Case {
    const char* typed;
    int32_t value;
    Field field;
    const char* shown;
  };
  const Case cases[] = {
      {"1 234 567", 1'234'567, Field::Rewrite, "1\u00A0234\u00A0567"},
      {"1\u00A0234", 1'234, Field::Rewrite, "1\u00A0234"},
      {"", 0, Field::Keep, ""},
      {"  ", 0, Field::Keep, ""},
      {"12-3", 0, Field::Empty, ""},
      {"-5", 0, Field::Empty, ""},
      {"abc", 0, Field::Rewrite, "0"},
      {"1234567890", MoneyEntry::MaxPrice, Field::Rewrite, "999\u00A0999\u00A0999"},
      {"999999999", 999'999'999, Field::Rewrite, "999\u00A0999\u00A0999"},
      {"99999999999999999999999", 0, Field::Rewrite, "0"},  // does not read as a 64-bit number
  };
  for (const Case& c : cases) {
    const MoneyEntry entry = MoneyEntry::Read(c.typed);
    EXPECT_EQ(entry.value, c.value) << c.typed;
    EXPECT_EQ(entry.field, c.field) << c.typed;
    // `shown` counts only for Rewrite; in the other cases `text` is left unchecked.
    if (c.field == Field::Rewrite) {
      EXPECT_EQ(entry.text, c.shown) << c.typed;
    }
  }
}

// For the tests that look up translations; the others need no services.
class CarMarketScreensRules : public ServicesTest {};

TEST_F(CarMarketScreensRules, TheCountdownShowsTotalHoursAndADashAtTheEnd) {
  using std::chrono::hours;
  using std::chrono::minutes;
  const std::string h = Translate("Game/h");
  const std::string m = Translate("Game/m");
  // Hours are not turned into days, and a part that is zero is left out: 72 hours keep the space
  // after their unit, and 5 minutes show no hours.
  EXPECT_EQ(CarMarketGarage::TimerText(hours(47) + minutes(30)), "47 " + h + " 30 " + m);
  EXPECT_EQ(CarMarketGarage::TimerText(hours(72)), "72 " + h + " ");
  EXPECT_EQ(CarMarketGarage::TimerText(minutes(5)), "5 " + m);
  EXPECT_EQ(CarMarketGarage::TimerText(std::chrono::seconds(30)), "") << "under a minute every part is zero";
  // Zero and below give the dash, unlike the 30 seconds above.
  EXPECT_EQ(CarMarketGarage::TimerText(Milliseconds(0)), "-");
  EXPECT_EQ(CarMarketGarage::TimerText(Milliseconds(-5)), "-");
}

TEST(CarMarketBidsOrder, EachSortKeepsEqualKeysInArrivalOrder) {
  const auto bid = [](int user, int price, int64_t time) {
    auto made = std::make_shared<CarLotBid>();
    made->UserId = user;
    made->Price = price;
    made->UpdateTime = time;
    return made;
  };
  // Users 1 and 3 share the price 500, and users 3 and 4 the time 20, so each sort meets a tie.
  const std::vector<std::shared_ptr<CarLotBid>> bids = {bid(1, 500, 30), bid(2, 900, 10), bid(3, 500, 20),
                                                        bid(4, 700, 20)};
  const auto users = [&](SortBidsType type) {
    std::vector<int> order;
    for (const auto& b : BidsView::Sorted(bids, type)) order.push_back(b->UserId);
    return order;
  };
  // Equal prices stay in arrival order in both directions: 1 comes before 3 here as well, which
  // reversing the ascending list would not give.
  EXPECT_THAT(users(SortBidsType::ByAmountHighestToLowest), testing::ElementsAre(2, 4, 1, 3));
  EXPECT_THAT(users(SortBidsType::ByAmountLowestToHighest), testing::ElementsAre(1, 3, 4, 2));
  EXPECT_THAT(users(SortBidsType::ByDateNewToOld), testing::ElementsAre(1, 3, 4, 2));
  EXPECT_THAT(users(SortBidsType::ByBidDateOldestToNewest), testing::ElementsAre(2, 3, 4, 1));
  EXPECT_THAT(users(static_cast<SortBidsType>(9)), testing::ElementsAre(1, 3, 4, 2)) << "any other: lowest first";
}

TEST_F(CarMarketScreensRules, AConfirmationRunsItsActionOnceAndACancelledOneForgetsIt) {
  Object& object = Object::Create("Confirm");
  auto& confirm = object.Add<ConfirmView>();
  // Wired by hand, since SetAction writes the question into this label.
  confirm._text = object.CreateChild("Text").Add<ui::Label>();
  int sent = 0;
  confirm.SetAction(ConfirmView::ConfirmType::CreateBid, [&] { ++sent; });
  EXPECT_EQ(confirm._text->GetText(), Translate("Market/ConfirmCreateText"));
  confirm.Confirm();
  // The first call used the action up, so the second must not send again.
  confirm.Confirm();
  EXPECT_EQ(sent, 1);
  confirm.SetAction(ConfirmView::ConfirmType::CancelBid, [&] { ++sent; });
  // Hide drops the pending action, so the Confirm after it finds nothing to run and the count
  // stays at 1.
  confirm.Hide();
  confirm.Confirm();
  EXPECT_EQ(sent, 1);
}

}  // namespace
}  // namespace Velmora::UI::Mobile::Market::CarMarket
