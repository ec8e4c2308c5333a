#include "support/ui_test.h"
#include "uikit/action_button.h"
#include "uikit/leaderboard/leaderboard_view.h"
#include "uikit/tabs/mobile_tab_button.h"
#include "uikit/tabs/mobile_tab_group.h"

namespace Velmora {
namespace {

using Tabs = UiTest;
using Leaderboard = UiTest;
using ActionButtons = UiTest;

TEST_F(Tabs, OnePageIsOpenAndTheChoiceOutlastsHidingOnlyWhenAsked) {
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
  Click(second);
  EXPECT_EQ(selections, 1);
  EXPECT_EQ(ui::Inspect::ScreenText(), "A\nB\nsecond");
  EXPECT_EQ(reopen(), "A\nB\nfirst");
  group._continueFromLastButton = true;
  Click(second);
  EXPECT_EQ(reopen(), "A\nB\nsecond");
}

TEST_F(Leaderboard, RowsGoByPlaceAndNamesAreShownAsTyped) {
  auto& view = LeaderboardView::Build(screen, "Top", "Top", "star");
  view.SetEntries({{3, "<b>c", 5}, {1, "a", 9}, {1, "b", 9}});
  EXPECT_EQ(ui::Inspect::ShownText(*screen), "Top 1 a 9 1 b 9 3 <b>c 5");
  view.SetEntries({});
  EXPECT_EQ(ui::Inspect::ShownText(*screen), "Top " + Translate("Game/Tops/Empty"));
}

TEST_F(ActionButtons, AStandingOfferIsKeptUntilItIsHidden) {
  const auto button = ui::HudAction(screen, "Action", "", "chair").Hidden();
  auto& offer = button.Add<ActionButton>(*button);
  std::string done;
  offer.Show([&] { done += "x"; });
  offer.Show([&] { done += "y"; });
  Click(button);
  offer.Hide();
  offer.Show([&] { done += "z"; });
  Click(button);
  EXPECT_EQ(done, "xz");
}

struct RecordScreen : Popup, IHaveId {
  void ShowWithId(int id) override {
    shownId = id;
    Show();
  }
  int shownId = -1;
};

TEST_F(ActionButtons, AZoneOpensItsScreenAndLeavingClosesIt) {
  const auto button = ui::HudAction(screen, "Open", "", "chair").Hidden();
  auto& offer = button.Add<PopupTriggerActionButton>(*button);
  auto& bank = ui::Stack(screen).Hidden().Add<RecordScreen>();
  offer.Bind(PopupTriggerType::Bank, bank);
  for (const int id : {-1, 12}) {
    offer.SetPopupType(PopupTriggerType::Bank, id);
    EXPECT_FALSE(bank.IsActive());
    Click(button);
    EXPECT_TRUE(bank.IsActive());
    EXPECT_EQ(bank.shownId, id);
  }
  offer.SetPopupType(PopupTriggerType::Gift, 1);
  EXPECT_FALSE(bank.IsActive() || button->IsActive());
}

}  // namespace
}  // namespace Velmora
