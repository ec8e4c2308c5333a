#pragma once

#include <vector>

#include "engine/input/keys.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velmora {

// The keyboard shortcut of the HUD button on its object, and the key cap that tells of it. Both are there only on a
// device with a keyboard.
class CheckInputTypeIsKeyboard : public Component {
 public:
  void ChangeInputType(bool keyboard);

  Key key = Key::None;
  Key key2 = Key::None;  // with `isDoubleKey`, it must be held as `key` goes down
  bool isDoubleKey = false;
  bool _workWithCursorNoLoked = false;      // a single key also works while the view is not locked
  Ref<Object> goImage;                      // the key cap
  std::vector<Ref<ui::Label>> disableText;  // shown only to fingers
  std::vector<Ref<ui::Label>> enableText;   // shown only with a keyboard

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnFrame() override;
  bool IsPressed() const;
  void TintKey();

  bool _isKeyboard = false;
  bool _wasTyping = false;  // the keyboard was claimed by a field in the last frame
  Ref<ui::Button> _button;
  Ref<ui::Image> _keyImage;
};

// Gives a button of the game scene a shortcut, with its key cap unless the button has one already. With `held`, that
// key must be down too.
CheckInputTypeIsKeyboard& AddShortcut(ui::Button& button, Key key, Key held = Key::None);

}  // namespace Velmora
