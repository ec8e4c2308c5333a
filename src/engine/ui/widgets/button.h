#pragma once

#include "engine/ui/label.h"
#include "engine/ui/widgets/control.h"

namespace Velmora::ui {

/// A button's background and the colour of its label and icon.
struct ButtonColors {
  Color face;
  Color ink;
};

/// Something to tap. It may hold anything; the kit gives it a label, an icon or both.
class Button : public Control {
 public:
  Event<> OnClick;

  /// What a key bound to the button calls: a click, if it is shown, interactable and not behind another canvas.
  void Click();

  void SetText(Words words) { label->SetText(std::move(words)); }
  void SetIcon(Sprite sprite);

  /// For tabs, tiles and rows. Only the owner selects: a click does not.
  bool IsSelected() const { return _selected; }
  void SetSelected(bool selected);
  void SetColors(ButtonColors normal, ButtonColors selected);
  void SetColors(ButtonColors colors) { SetColors(colors, colors); }

  Ref<Label> label;
  Ref<Image> icon;
  bool outlinedWhenSelected = false;

  void Paint(Painter& painter) override;

 protected:
  void OnTap(const PointerEvent&) override { OnClick(); }

 private:
  void ApplyColors();

  ButtonColors _normalColors;
  ButtonColors _selectedColors;
  bool _selected = false;
};

}  // namespace Velmora::ui
