/*
 * Ties HUD buttons to keys. AddShortcut puts a component on the button's object, and that
 * component clicks the button when its key goes down. Each time it is enabled it asks the player
 * whether a keyboard is in use; the answer decides which texts and key cap show, and whether the
 * key is polled at all. While a field claims the keyboard, shortcuts stay silent.
 */
#include "player/check_input_type_is_keyboard.h"

#include <utility>

#include "engine/input/input.h"
#include "engine/ui/kit.h"
#include "player/player.h"

namespace Velmora {
namespace {

// What is printed on the key.
std::string CapOf(Key key) {
  const auto from = [key](Key first) { return static_cast<int>(key) - static_cast<int>(first); };
  if (key >= Key::A && key <= Key::Z) return {static_cast<char>('A' + from(Key::A))};
  // The digits run from 1 to 9 with 0 last: Digit0 lies 9 past Digit1, and (9 + 1) % 10 gives 0.
  if (key >= Key::Digit1 && key <= Key::Digit0) return std::to_string((from(Key::Digit1) + 1) % 10);
  if (key >= Key::F1 && key <= Key::F12) return fmt::format("F{}", from(Key::F1) + 1);
  static const std::map<Key, std::string> kNamed = {
      {Key::Space, "Space"},     {Key::Enter, "Enter"},      {Key::Escape, "Esc"},
      {Key::Tab, "Tab"},         {Key::Minus, "-"},          {Key::Equals, "="},
      {Key::LeftShift, "Shift"}, {Key::LeftControl, "Ctrl"}, {Key::LeftAlt, "Alt"}};
  // at() throws for a key that neither the ranges nor the map know, so a new kind of key needs an
  // entry before a button can show its cap.
  return kNamed.at(key);
}

}  // namespace

CheckInputTypeIsKeyboard& AddShortcut(ui::Button& button, Key key, Key held) {
  // Key caps would lie on one another: a button shows that of its first shortcut.
  const bool isFirst = !button.GetObject().Get<CheckInputTypeIsKeyboard>();
  auto& shortcut = button.GetObject().Add<CheckInputTypeIsKeyboard>();
  shortcut.key = key;
  shortcut.key2 = held;
  shortcut.isDoubleKey = held != Key::None;
  if (isFirst) {
    shortcut.goImage = ui::KeyHint(button, shortcut.isDoubleKey ? CapOf(held) + "+" + CapOf(key) : CapOf(key));
  }
  return shortcut;
}

void CheckInputTypeIsKeyboard::OnWake() {
  _button = GetObject().Get<ui::Button>();
  if (goImage) _keyImage = goImage->Get<ui::Image>();
}

void CheckInputTypeIsKeyboard::OnEnable() {
  ChangeInputType(Player::instance()->CheckInputTypeIsKeyboard(*this));
  TintKey();
  // Starts from the present state, as the value kept from before the object was disabled may be
  // stale.
  _wasTyping = Input::IsKeyboardClaimed();
}

void CheckInputTypeIsKeyboard::ChangeInputType(bool keyboard) {
  _isKeyboard = keyboard;
  if (goImage) goImage->SetActive(keyboard);
  for (const auto& text : disableText) text->SetEnabled(!keyboard);
  for (const auto& text : enableText) text->SetEnabled(keyboard);
}

void CheckInputTypeIsKeyboard::OnFrame() {
  if (!_isKeyboard || !_button) return;
  TintKey();
  // A key that ended the typing, such as Escape in a field, was the field's: it ended before this frame's callbacks.
  const bool wasTyping = std::exchange(_wasTyping, Input::IsKeyboardClaimed());
  if (IsPressed() && !wasTyping && !Input::IsKeyboardClaimed()) _button->Click();
}

bool CheckInputTypeIsKeyboard::IsPressed() const {
  if (key == Key::None || !Input::WentDown(key)) return false;
  // A pair of keys needs the locked cursor whatever _workWithCursorNoLoked says; the flag frees
  // only single keys.
  return isDoubleKey ? Input::Held(key2) && Player::isCursorLock() : Player::isCursorLock() || _workWithCursorNoLoked;
}

void CheckInputTypeIsKeyboard::TintKey() {
  if (_keyImage && _button) _keyImage->SetColor(_keyImage->GetColor().WithAlpha(_button->IsInteractable() ? 1 : 0.5f));
}

}  // namespace Velmora
