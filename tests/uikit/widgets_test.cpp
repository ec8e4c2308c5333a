/*
 * Drives the kit's progress bars, switch, count field and duration picker on a test screen,
 * through clicks, typed text and elapsed time, and checks what they show or report. Each test
 * builds its own widget and reads its inner parts directly.
 */
#include "support/ui_test.h"
#include "uikit/widgets/cells_progress_bar.h"
#include "uikit/widgets/duration_picker.h"
#include "uikit/widgets/input_count.h"
#include "uikit/widgets/progress_bar.h"
#include "uikit/widgets/switch.h"

namespace Velmora {
namespace {

using KitControls = UiTest;

TEST_F(KitControls, AProgressBarCompletesOnlyItsLastRunAndForgetsItsListener) {
  ProgressBar& bar = BuildProgressBar(screen, "Bar");
  int completed = 0;
  bar.AddSinglAction([&] { ++completed; });
  bar.Launch(1);
  RunFor(0.8);
  // The first run would end 0.2 s after this second launch. A count still at zero 0.5 s later
  // shows that the first run was dropped, and a slider at 0.5 shows that the second started from
  // zero.
  bar.Launch(1);
  RunFor(0.5);
  EXPECT_NEAR(bar._slider->Value(), 0.5f, 0.03f);
  EXPECT_EQ(completed, 0);
  RunFor(0.6);
  EXPECT_FALSE(bar.Launched() || bar.GetObject().IsActive());
  bar.Launch(0.1f);
  RunFor(0.2);
  EXPECT_EQ(completed, 1);
}

TEST_F(KitControls, CellsFollowTheirCountAndValue) {
  CellsProgressBar& bar = BuildCellsProgressBar(screen, "Cells");
  bar._valueText = ui::Text(screen, "Value");
  bar.SetMaxValue(5);
  bar.SetValue(3);
  RunFrames();
  EXPECT_EQ(ui::Inspect::FindAll("Cells/On").size(), 3u);
  EXPECT_EQ(ui::Inspect::FindAll("Cells/Off").size(), 2u);
  // A maximum of zero removes the cells but does not clamp the value, hence "3/0".
  bar.SetMaxValue(0);
  EXPECT_TRUE(ui::Inspect::FindAll("Cells/Cell").empty());
  EXPECT_EQ(bar._valueText->GetText(), "3/0");
}

TEST_F(KitControls, ASwitchIgnoresATapWhileItSlides) {
  Switch& view = BuildSwitch(screen, "Switch");
  view._button->Click();
  view._button->Click();
  EXPECT_FALSE(view.SwitchEnabled());
  RunFor(0.3);
  EXPECT_LT(view._handle->Position().x, 0);
  view._button->Click();
  EXPECT_TRUE(view.SwitchEnabled());
}

TEST_F(KitControls, ACountIsNeverNegativeAndKeepsItsValueOnNonsense) {
  InputCount& count = BuildInputCount(screen, "Count");
  // Order matters. 99999999999 does not fit an int and keeps the 42 before it, and 5 precedes the
  // empty text so that the last 0 cannot be left over from -7.
  const std::pair<const char*, int> cases[] = {{"42", 42}, {"99999999999", 42}, {"-7", 0}, {"5", 5}, {"", 0}};
  for (const auto& [text, value] : cases) {
    count._inputField->SetText(text);
    EXPECT_EQ(count.Value(), value) << text;
  }
  // Decreasing at 0 must do nothing: from -1 the increase would show 0.
  count._decreaseButton->Click();
  count._increaseButton->Click();
  EXPECT_EQ(count._inputField->GetText(), "1");
}

TEST_F(KitControls, ADurationPickerWaitsForPositiveMinutes) {
  DurationPicker& picker = BuildDurationPicker(screen, "Duration");
  picker.Initialize();
  std::vector<int64_t> picked;
  picker.Show([&](std::chrono::minutes minutes) { picked.push_back(minutes.count()); });
  // Picking 15 ends the wait, so 90 is not reported although it is positive.
  for (const char* text : {"", "0", "-3", "x", "15", "90"}) {
    picker._durationInputField->SetText(text);
    picker._pickButton->Click();
  }
  EXPECT_EQ(picked, std::vector<int64_t>{15});
}

}  // namespace
}  // namespace Velmora
