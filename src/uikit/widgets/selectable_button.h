#pragma once

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Velmora {

// Tints the image on its object, and the first label in it, by whether it is selected. Only its owner selects it.
class SelectableButton : public Component {
 public:
  SelectableButton(Color selectedColor, Color unselectedColor)
      : _selectedColor(selectedColor), _unselectedColor(unselectedColor) {}

  bool IsSelected() const { return _isSelected; }
  void Select() { SetSelected(true); }
  void Unselect() { SetSelected(false); }

  // For clicks of the button on its object.
  template <class Owner, class Listener>
  void AddListener(Owner* owner, Listener listener) {
    _event.Subscribe(owner, std::move(listener));
  }
  void RemoveListener(const Tracked* owner) { _event.Unsubscribe(owner); }

 private:
  void OnWake() override;
  void SetSelected(bool selected);

  Color _selectedColor;
  Color _unselectedColor;
  bool _isSelected = false;
  Event<> _event;
};

}  // namespace Velmora
