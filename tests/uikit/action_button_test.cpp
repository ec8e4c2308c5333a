/*
 * Tests the HUD button that offers an action, first with a plain callback and then bound to popups
 * by trigger type. The offer decides whether the button shows and what a click does.
 */
#include "uikit/action_button.h"

#include "support/ui_test.h"

namespace Velmora {
namespace {

using ActionButtons = UiTest;

TEST_F(ActionButtons, AStandingOfferIsKeptUntilItIsHidden) {
  const auto button = ui::HudAction(screen, "Action", "", "chair").Hidden();
  auto& offer = button.Add<ActionButton>(*button);
  std::string done;
  offer.Show([&] { done += "x"; });
  // Ignored, because the first offer still stands. The click runs "x" and does not end the offer;
  // only after Hide is "z" taken, hence "xz".
  offer.Show([&] { done += "y"; });
  Click(button);
  offer.Hide();
  offer.Show([&] { done += "z"; });
  Click(button);
  EXPECT_EQ(done, "xz");
}

// Stands in for a real screen and keeps the id it was opened with.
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
    // On the second round this shows that a new zone closes the screen left open by the first.
    EXPECT_FALSE(bank.IsActive());
    Click(button);
    EXPECT_TRUE(bank.IsActive());
    EXPECT_EQ(bank.shownId, id);
  }
  // No screen is bound to Gift, so the bank closes and the button goes too.
  offer.SetPopupType(PopupTriggerType::Gift, 1);
  EXPECT_FALSE(bank.IsActive() || button->IsActive());
}

}  // namespace
}  // namespace Velmora
