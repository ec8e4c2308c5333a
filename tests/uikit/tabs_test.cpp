/*
 * Checks that a tab group shows one page at a time and which tab is open after the group was
 * hidden and shown again.
 */
#include "support/ui_test.h"
#include "uikit/tabs/mobile_tab_button.h"
#include "uikit/tabs/mobile_tab_group.h"

namespace Velmora {
namespace {

using Tabs = UiTest;

TEST_F(Tabs, OnePageIsOpenAndTheChoiceOutlastsHidingOnlyWhenAsked) {
  // Hidden until the first reopen, so that the group starts with its tabs already added.
  const ui::Node root = ui::Column(screen).Hidden();
  auto& group = root.Add<MobileTabGroup>();
  const ui::Node bar = ui::TabBar(root);
  const ui::Node first = ui::Tab(bar, "A", "A");
  const ui::Node second = ui::Tab(bar, "B", "B");
  group.AddTab(first.GetObject(), ui::Text(root, "Page", "first").GetObject());
  int selections = 0;
  group.AddTab(second.GetObject(), ui::Text(root, "Page", "second").GetObject())._onSelected.Subscribe(this, [&] {
    ++selections;
  });
  const auto reopen = [&] {
    root->SetActive(false);
    root->SetActive(true);
    RunFrames();
    return ui::Inspect::ScreenText();
  };

  EXPECT_EQ(reopen(), "A\nB\nfirst");
  Click(second);
  // Clicking the tab that is already open is no new selection, so the counter stays at 1.
  Click(second);
  EXPECT_EQ(selections, 1);
  EXPECT_EQ(ui::Inspect::ScreenText(), "A\nB\nsecond");
  EXPECT_EQ(reopen(), "A\nB\nfirst");
  // Without this flag the group falls back to its first tab, as just seen; with it, the last
  // choice is kept.
  group._continueFromLastButton = true;
  Click(second);
  EXPECT_EQ(reopen(), "A\nB\nsecond");
}

}  // namespace
}  // namespace Velmora
