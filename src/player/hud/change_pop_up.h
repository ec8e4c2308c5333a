#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velmora {

// A gain or loss that rises beside the player and fades.
class ChangePopUp : public Component {
 public:
  // `start` is in canvas units from the middle of the screen.
  static ChangePopUp& Build(ui::Node parent, std::string name, Vec2 start, ui::Sprite icon, Color color);

  // One that is under way starts again.
  void Show(const std::string& text);
  void Show(const std::string& text, Color color);
  // For a pop-up that was built with an icon.
  void SetIcon(ui::Sprite icon);
  // "+ 1,500" in green or "- 1,500" in red, by a pattern of FormatNumber.
  void ShowDifference(int64_t difference, std::string_view pattern = "n0");

 private:
  void OnFrame() override;

  Ref<ui::Element> _rect;
  Ref<ui::Label> _text;
  Ref<ui::Image> _icon;
  Vec2 _start;
  double _startTime = 0;
};

}  // namespace Velmora
