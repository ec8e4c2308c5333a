#pragma once

#include <chrono>

#include "engine/ui/fwd.h"
#include "uikit/popup.h"

namespace Velmora {

// Asks for a number of minutes, and stays open until it gets a positive one or is closed.
class DurationPicker : public Popup {
 public:
  using Popup::Show;
  void Show(std::function<void(std::chrono::minutes)> onPicked);
  void Initialize() override;
  void Dispose() override;

  Ref<ui::InputField> _durationInputField;
  Ref<ui::Button> _pickButton;
  Ref<ui::Button> _closeButton;

 private:
  void Pick();

  std::function<void(std::chrono::minutes)> _onPicked;
};

DurationPicker& BuildDurationPicker(ui::Node parent, ui::Words title);

}  // namespace Velmora
