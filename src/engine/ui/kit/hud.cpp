/*
 * Builds the pieces that stand on the scene by restyling those of the other kit files. The panel
 * and the round button are marked dark, so that what is put inside them picks light ink.
 */
#include "engine/ui/kit/hud.h"

#include "engine/ui/kit/controls.h"
#include "engine/ui/kit/layout.h"
#include "engine/ui/kit/text.h"

namespace Velmora::ui {

Widget<Image> HudPanel(Node parent, std::string name) {
  return Shape(parent, std::move(name), Theme::kHud)
      .Dark()
      .Radius(Theme::kCardRadius)
      .AsColumn()
      .Padding(16, 12)
      .Gap(8);
}

Widget<Image> HudPill(Node parent, std::string name) {
  // The radius is half of the least height, 44, which makes the ends half circles.
  return HudPanel(parent, std::move(name)).AsRow().Radius(22).Padding(16, 6).MinHeight(44);
}

Widget<Button> HudButton(Node parent, std::string name, Sprite icon, float size) {
  const auto button = IconButton(parent, std::move(name), std::move(icon), size).Dark();
  // Replaces the inset colours from IconButton, which are meant for a surface and not for the open
  // scene.
  button->SetColors({Theme::kHud, Theme::kHudInk}, {Theme::kAccent, kWhite});
  return button.Border(Theme::kHudInset, 1.5f);
}

Widget<Button> HudAction(Node parent, std::string name, Words words, Sprite icon) {
  const auto button = PrimaryButton(parent, std::move(name), std::move(words), std::move(icon));
  // Without a sprite there is no icon to enlarge.
  if (button->icon) button->icon->SetSize(Vec2(30));
  return button.MinHeight(64).Round().Padding(24, 4).Gap(10).Border(kWhite.WithAlpha(0.35f));
}

Widget<Label> HudCaption(Node button, Words words) {
  const auto caption = Text(button, "Caption", std::move(words)).FontSize(14).Bold().OneLine().Shadowed();
  // The caption's top is pinned 2 units below the button's bottom edge, so it hangs outside the
  // button.
  return caption.Tint(Theme::kHudInk).At(Anchor::kBottom, {0, -2}).Pivot(Anchor::kTop);
}

Node KeyHint(Node button, std::string key) {
  // The cap is a light piece on a dark button, so it is set back to light for its key to get dark
  // ink. It sticks out 3 units to the left and above the corner.
  const auto cap = Shape(button, "KeyHint", Theme::kCard).Dark(false).Radius(6).At(Anchor::kTopLeft, {-3, 3});
  Text(cap, "Key", std::move(key)).FontSize(13).Bold().OneLine();
  return cap.Border(Theme::kLine, 1).AsRow().Center().Padding(6, 0).Height(22).MinWidth(22);
}

}  // namespace Velmora::ui
