/*
 * Lays out a canvas with the picture, the title at the top and an empty status panel at the
 * bottom. It returns the canvas and the panel, so a caller can put its own lines in the panel and
 * its component on the canvas.
 */
#include "startup/title_backdrop.h"

#include "engine/ui/kit.h"

namespace Velmora {

TitleBackdrop BuildTitleBackdrop(std::string canvasName) {
  const ui::Node screen = ui::ScreenCanvas(std::move(canvasName), ui::Order::kControls).Dark();
  ui::Picture(screen, "Picture", ui::Sprite::Load("pictures/start_screen.svg"))->fit = ui::Sprite::Fit::Cover;

  const auto title = ui::Column(screen, "Logo").At(ui::Anchor::kTop, {0, -64}).Gap(0).Center();
  ui::Title(title, "Name", "VELMORA").FontSize(112).OneLine();
  ui::Text(title, Term("Menu/Tagline")).FontSize(26).Muted();

  const auto status = ui::HudPanel(screen, "Status").At(ui::Anchor::kBottom, {0, 22}).MinWidth(380).MaxWidth(600);
  return {screen, status.Padding(28, 14).Gap(10).Center().Tint(ui::Theme::kNight).Border(ui::Theme::kHudInset, 1)};
}

}  // namespace Velmora
