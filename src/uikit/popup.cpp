/*
 * Switches a screen's object on and off, and remembers at most one screen to return to.
 */
#include "uikit/popup.h"

#include "engine/scene/object.h"

namespace Velmora {

void Popup::Show() { GetObject().SetActive(true); }

void Popup::Show(Popup& backPopup) {
  _backPopup = backPopup;
  backPopup.Hide();
  Show();
}

void Popup::Hide() { GetObject().SetActive(false); }

void Popup::Back() {
  if (_backPopup) {
    _backPopup->Show();
    // With the link cleared, a second Back only hides.
    _backPopup = nullptr;
  }
  Hide();
}

bool Popup::IsActive() const { return GetObject().IsActive(); }

}  // namespace Velmora
