#pragma once

#include "engine/scene/component.h"

namespace Velmora {

// Base of every screen: it is shown exactly while its object is active. Its owner calls Initialize once, where the
// screen subscribes and wires its buttons, and Dispose once.
//
// A screen that overrides Show() brings the other form back with `using Popup::Show;`.
class Popup : public Component {
 public:
  virtual void Initialize() {}
  virtual void Dispose() {}
  virtual void Show();
  // Opens this screen in place of another, to which Back returns.
  void Show(Popup& backPopup);
  virtual void Hide();
  void Back();

  // The object's own switch, whatever its parents' are.
  bool IsActive() const;

 private:
  Ref<Popup> _backPopup;
};

// A screen that can be opened for one record by a caller that does not know its class.
class IHaveId {
 public:
  virtual void ShowWithId(int id) = 0;

 protected:
  ~IHaveId() = default;
};

}  // namespace Velmora
