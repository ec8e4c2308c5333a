/*
 * Checks that a popup opened from another one leads back to it.
 */
#include "uikit/popup.h"

#include "support/scene_test.h"

namespace Velmora {
namespace {

using PopupTest = SceneTest;

TEST_F(PopupTest, BackReturnsToTheScreenThatOpenedItOnce) {
  Popup& menu = Object::Create("Menu").Add<Popup>();
  Popup& page = Object::Create("Page").Add<Popup>();
  page.Show(menu);
  EXPECT_TRUE(page.IsActive() && !menu.IsActive());
  page.Back();
  EXPECT_TRUE(menu.IsActive() && !page.IsActive());
  menu.Hide();
  // The first Back used up the link to the menu, so a second one must not reopen it.
  page.Back();
  EXPECT_FALSE(menu.IsActive());
}

}  // namespace
}  // namespace Velmora
