#pragma once

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "social/chat/chat_message.h"

namespace Velmora {

class Chat;

// On a field of the chat: Enter sends what was typed, Escape or a tap elsewhere drops it, and either way the field
// lets go of the keyboard.
class ChatInputEvent : public Component {
 public:
  // Seconds after a reset before Enter may open the field again, so that the Enter that sent a line does not.
  static constexpr double kRefocusDelay = 0.1;

  static bool MayRefocus();

  Ref<ui::InputField> field;
  Ref<Chat> chat;
  static inline bool isChatFocused = false;   // a field of the chat is being typed into
  static inline double timeDisableChat = -1;  // frame clock: the last reset

 private:
  void OnWake() override;
  void OnDisable() override;
  void Submit(const std::string& text);
  void EndEdit(const std::string& text);
  void ResetField();
};

// A channel's button at the top of the chat panel.
class ChatTypeButton : public Component {
 public:
  void SetSelection(bool selected);
  void SetInteractable(bool interactable);
  void SetActive(bool active);
  void Select();

  Velmora::ChatType ChatType = Velmora::ChatType::Near;
  Ref<ui::Button> button;
  Ref<Chat> owner;

 private:
  void OnWake() override;
};

}  // namespace Velmora
