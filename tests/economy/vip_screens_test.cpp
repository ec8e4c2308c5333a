// The VIP screens' rules and views, without a player: the deposit rate table, the days left and the badge.

#include "economy/vip/ui/deposit_percentages_view.h"
#include "economy/vip/ui/vip_status_view.h"
#include "economy/vip/ui/vip_type_view.h"
#include "engine/core/event.h"
#include "engine/ui/label.h"
#include "protocol/wire/packet_read_request.h"
#include "protocol/wire/packet_write_request.h"
#include "support/ui_test.h"
#include "uikit/text/string_extencion.h"

namespace Velmora::Vip::Ui {
namespace {

using InteresOnDeposits::DepositPercentagesView;
using InteresOnDeposits::DepositTerms;
using InteresOnDeposits::RateRows;

// Expected texts go through the same number formatting as the view, so the tests don't depend on
// how digits are grouped.
std::string Range(int from, int to) {
  return StringExtencion::ToNumberString(from) + " - " + StringExtencion::ToNumberString(to);
}

// Sorted, the thresholds are 0, 100 and 500. A row runs from one above its threshold to the next
// threshold, and the last one to the maximum: 101 - 500, then 501 - 900. The first starts at the
// minimum, 10, instead of 1. After the range comes one cell per multiplier, so 7% at 1.5 gives
// 10.5%.
TEST(VipRateTable, EachThresholdsRateShowsForTheSumsAboveItAndTheSmallestsFromTheMinimum) {
  // Received out of order: the rows follow the thresholds' order.
  const DepositTerms terms{{{500, 0.1f}, {0, 0.05f}, {100, 0.07f}}, 10, 900};
  const auto rows = RateRows(terms, {1.0f, 1.5f});
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{Range(10, 100), "5%", "7.5%"}));
  EXPECT_EQ(rows[1], (std::vector<std::string>{Range(101, 500), "7%", "10.5%"}));
  EXPECT_EQ(rows[2], (std::vector<std::string>{Range(501, 900), "10%", "15%"}));
  // Index 1 is the threshold of 1000 once sorted. 3.33% times 1.25 is 4.1625%, shown as 4.16%.
  EXPECT_EQ(RateRows({{{1000, 0.0333f}, {0, 0.01f}}, 0, 1'000'000}, {1.25f})[1][1], "4.16%") << "two decimals at most";
  EXPECT_TRUE(RateRows({{{0, 0.05f}}, 10, 900}, {1.0f}).empty()) << "one threshold makes no range";
  EXPECT_TRUE(RateRows({{}, 10, 900}, {1.0f}).empty());
  // A threshold at the top of the range does not wrap round.
  EXPECT_EQ(RateRows({{{0, 0.05f}, {INT32_MAX, 0.1f}}, 0, INT32_MAX}, {})[1][0],
            StringExtencion::ToNumberString(2'147'483'648LL) + " - " + StringExtencion::ToNumberString(INT32_MAX));
}

TEST(VipDaysLeft, AreRoundedHalfToEven) {
  const UtcTime now = UtcTime(Milliseconds(1'700'000'000'000));
  // A day is 86,400,000 milliseconds; fractions of a day let the cases land exactly on a half.
  const auto in = [&](double days) { return now + Milliseconds(static_cast<int64_t>(days * 86'400'000)); };
  // Both halves go to the even neighbour: 2.5 falls to 2 and 3.5 rises to 4. Always rounding up
  // would give 3 here.
  EXPECT_EQ(VipStatusView::DaysLeft(in(2.5), now), 2);
  EXPECT_EQ(VipStatusView::DaysLeft(in(3.5), now), 4);
  EXPECT_EQ(VipStatusView::DaysLeft(in(29.9), now), 30);
  // An expiry in the past gives a negative count rather than 0.
  EXPECT_EQ(VipStatusView::DaysLeft(in(-1.2), now), -1);
  // A hostile expiry neither overflows nor wraps round.
  EXPECT_EQ(VipStatusView::DaysLeft(UtcTime(Milliseconds(INT64_MIN)), now), INT32_MIN);
  // Results beyond the 32-bit range stop at its ends.
  EXPECT_EQ(VipStatusView::DaysLeft(UtcTime(Milliseconds(INT64_MAX)), now), INT32_MAX);
}

class VipViews : public UiTest {};

TEST_F(VipViews, TheBadgeShowsTheIconOfItsLevelAloneAndNoneForBasic) {
  VipTypeView& badge = BuildVipTypeView(screen);
  RunFrames();
  // Collects the levels of all active icons, so an icon left on from the previous level fails the
  // comparison just as a missing one does.
  const auto shown = [&] {
    std::vector<VipType> levels;
    for (const auto& [type, icon] : badge.icons) {
      if (icon->IsActive()) levels.push_back(type);
    }
    return levels;
  };
  badge.SetVipType(VipType::Platinum);
  EXPECT_EQ(shown(), std::vector{VipType::Platinum});
  badge.SetVipType(VipType::Silver);
  EXPECT_EQ(shown(), std::vector{VipType::Silver});
  badge.SetVipType(VipType::Basic);
  EXPECT_TRUE(shown().empty());
  // A number that has no icon, as a server might send, behaves like Basic and also hides the
  // Silver icon if it were still on.
  badge.SetVipType(static_cast<VipType>(7));
  EXPECT_TRUE(shown().empty());
}

// The bank's deposit controller, as far as the table reads it.
struct Deposits {
  // Pairs of threshold and rate, in the form RateRows takes them.
  std::vector<std::pair<int32_t, float>> Percentages;
  int32_t MinDepositSum = 0, MaxDepositSum = 0;
  bool DepositTermsLoaded = false;
  // The tests raise this themselves after changing the fields above, as the view refills on the
  // event and not on the change.
  Event<> OnTermsLoaded;
};

// One Silver row in which only the deposit multiplier matters; the limit list is empty, and Basic
// is left without a row on purpose.
PacketReadRequest Table(float silverFactor) {
  PacketWriteRequest packet;
  packet.addInt(1);
  packet.addInt(static_cast<int>(VipType::Silver)).addInt(1000).addFloat(1).addFloat(1).addFloat(1);
  packet.addInt(0).addInt(0).addInt(0).addFloat(silverFactor).addBool(true).addBool(true).addBool(true).addInt(0);
  packet.addInt(0).addInt(30);
  return PacketReadRequest(*packet.getBytes(0));
}

TEST_F(VipViews, TheRateTableWaitsForBothTablesThenFillsARowPerThresholdAndHidesTheRest) {
  Object& root = screen.GetObject().CreateChild("Rates");
  auto& view = root.Add<DepositPercentagesView>();
  view._okButton = ui::PrimaryButton(screen, "Ok", "OK");
  std::vector<Ref<ui::Label>> sums, basic, silver;
  // Four rows for at most three thresholds, so some are always spare and have to be hidden.
  for (int row = 0; row < 4; ++row) {
    std::vector<Ref<Object>> cells;
    for (auto* column : {&sums, &basic, &silver}) {
      const auto cell = ui::Text(screen, "Cell", "-");
      // A cell is held twice: by its column, which gets the texts, and by its row, which is shown
      // or hidden as a whole.
      column->push_back(cell);
      cells.push_back(cell.GetObject());
    }
    view._rows.push_back(cells);
  }
  view._sumRanges = root.Add<TextColumn>(sums);
  view._columns = {{VipType::Basic, root.Add<TextColumn>(basic)}, {VipType::Silver, root.Add<TextColumn>(silver)}};
  VipController vip(nullptr);
  Deposits deposits{{{0, 0.05f}, {100, 0.07f}}, 10, 900};
  view.Initialize();
  view.Initialize(vip, deposits);
  RunFrames();
  EXPECT_EQ(sums[0]->PlainText(), "-") << "neither table has come";

  deposits.DepositTermsLoaded = true;
  deposits.OnTermsLoaded();
  EXPECT_EQ(sums[0]->PlainText(), "-") << "the VIP table has not come";

  auto table = Table(1.5f);
  // The second table's arrival fills the view by itself; the deposit event is not raised again.
  vip.GetBuffs(table);
  EXPECT_EQ(sums[1]->PlainText(), Range(101, 900));
  EXPECT_EQ(basic[1]->PlainText(), "7%") << "a level without a row earns the plain rate";
  EXPECT_EQ(silver[1]->PlainText(), "10.5%");
  EXPECT_TRUE(sums[1]->GetObject().IsActive());
  EXPECT_FALSE(sums[2]->GetObject().IsActive()) << "rows past the thresholds hide";

  // Three thresholds need the third row, which was hidden a moment ago and has to come back.
  deposits.Percentages = {{0, 0.01f}, {50, 0.02f}, {200, 0.03f}};
  deposits.OnTermsLoaded();
  EXPECT_EQ(sums[2]->PlainText(), Range(201, 900));
  // 1% at Silver's 1.5; the first row's rate has changed as well, so old rows are refilled too.
  EXPECT_EQ(silver[0]->PlainText(), "1.5%");
  EXPECT_TRUE(sums[2]->GetObject().IsActive());

  // After this the view must ignore the event: had it still listened, Silver's first cell would
  // read 3%, 2% at 1.5.
  view.Dispose();
  deposits.Percentages = {{0, 0.02f}, {50, 0.04f}};
  deposits.OnTermsLoaded();
  EXPECT_EQ(silver[0]->PlainText(), "1.5%") << "no longer followed";
}

}  // namespace
}  // namespace Velmora::Vip::Ui
