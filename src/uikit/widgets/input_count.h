#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velmora {

// A count that is typed, or stepped with a minus and a plus button. It is never negative.
class InputCount : public Component {
 public:
  int Value() const { return _value; }
  void SetValue(int value);
  void AddValue();
  void RemoveValue();

  Event<> OnValueChangedEvent;

  Ref<ui::InputField> _inputField;
  Ref<ui::Button> _decreaseButton;
  Ref<ui::Button> _increaseButton;

 private:
  void OnWake() override;
  void Parse(const std::string& text);

  int _value = 0;
};

// Makes the button on its object write a fixed text into a field.
class InputFieldPreset : public Component {
 public:
  InputFieldPreset(Ref<ui::InputField> inputField, std::string value)
      : _inputField(inputField), _value(std::move(value)) {}

 private:
  void OnWake() override;

  Ref<ui::InputField> _inputField;
  std::string _value;
};

InputCount& BuildInputCount(ui::Node parent, std::string name);

}  // namespace Velmora
