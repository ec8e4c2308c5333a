/*
 * Builds a hidden window whose two buttons open the store page and the site's update page.
 * UpdateGameCheck is the way in: it shows the window to Russian players and sends others straight
 * to the store.
 */
#include "startup/prompts/update_game_panel.h"

#include "engine/ui/kit.h"
#include "protocol/network.h"
#include "startup/core.h"
#include "startup/store_links.h"

namespace Velmora {

UpdateGamePanel& UpdateGamePanel::Build() {
  const auto canvas = ui::ScreenCanvas("UpdateGamePanel", ui::Order::kNotices).Hidden();
  UpdateGamePanel& panel = canvas.Add<UpdateGamePanel>();
  const auto window = ui::Window(canvas, "Window", Term("Update/Title"), 520);
  window.close->OnClick.Subscribe(&panel, &Popup::Hide);
  // Following a link leaves the window open; the close button is what hides it.
  ui::PrimaryButton(window, "FromStore", Term("Update/FromStore"), "shop")
      ->OnClick.Subscribe(&panel, &StoreLinks::UpdateGame);
  ui::SecondaryButton(window, "FromSite", Term("Menu/UpdateFromSite"), "language")
      ->OnClick.Subscribe(&panel, &StoreLinks::UpdateGameFromSite);
  return panel;
}

void UpdateGamePanel::UpdateGameCheck() {
  if (Core::isRussian) {
    Show();
  } else {
    StoreLinks::UpdateGame();
  }
}

}  // namespace Velmora
