/*
 * Checks the text a leaderboard shows for filled and empty lists.
 */
#include "support/ui_test.h"
#include "uikit/leaderboard/leaderboard_view.h"

namespace Velmora {
namespace {

using Leaderboard = UiTest;

TEST_F(Leaderboard, RowsGoByPlaceAndNamesAreShownAsTyped) {
  auto& view = LeaderboardView::Build(screen, "Top", "Top", "star");
  // Given out of order: rows are sorted by place, and a and b, tied at 1, keep their given order.
  view.SetEntries({{3, "<b>c", 5}, {1, "a", 9}, {1, "b", 9}});
  EXPECT_EQ(ui::Inspect::ShownText(*screen), "Top 1 a 9 1 b 9 3 <b>c 5");
  view.SetEntries({});
  EXPECT_EQ(ui::Inspect::ShownText(*screen), "Top " + Translate("Game/Tops/Empty"));
}

}  // namespace
}  // namespace Velmora
