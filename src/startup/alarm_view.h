#pragma once

#include <span>
#include <string>

#include "engine/ui/kit/widget.h"
#include "uikit/popup.h"

namespace Velmora {

// Shows the announcement that the server sent with its login answer.
class AlarmView : public Popup {
 public:
  static AlarmView& Build(ui::Node screen);

  using Popup::Show;
  // Each text that is not blank is a paragraph.
  void Show(std::span<const std::string> texts);

  Event<> OnContinue;

 private:
  void Continue();

  Ref<ui::Label> _text;
};

}  // namespace Velmora
