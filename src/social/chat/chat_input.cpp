/*
 * Joins the chat's input fields and channel buttons to Chat. A submitted text that is not empty
 * goes to Chat::SendChat, the end of an edit empties the field and stamps timeDisableChat, and a
 * click on a channel button ends in Chat::SetChatType. The focus flag and the stamp are static, so
 * both fields share them.
 */
#include "social/chat/chat_input.h"

#include "engine/core/time.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "social/chat/chat.h"

namespace Velmora {

// After a reset at 12.0 on the frame clock this stays false until 12.1.
bool ChatInputEvent::MayRefocus() { return Time::Now() >= timeDisableChat + kRefocusDelay; }

void ChatInputEvent::OnWake() {
  field->OnSubmit.Subscribe(this, &ChatInputEvent::Submit);
  field->OnEndEdit.Subscribe(this, &ChatInputEvent::EndEdit);
  field->OnSelect.Subscribe(chat.Get(), &Chat::ShowChat);
}

void ChatInputEvent::OnDisable() { isChatFocused = false; }

void ChatInputEvent::Submit(const std::string& text) {
  if (!text.empty()) chat->SendChat(text);
}

// After Enter has sent the text, or Escape, a tap elsewhere or hiding has dropped it.
void ChatInputEvent::EndEdit(const std::string&) { ResetField(); }

void ChatInputEvent::ResetField() {
  field->SetTextSilently("");
  timeDisableChat = Time::Now();
}

void ChatTypeButton::OnWake() { button->OnClick.Subscribe(this, &ChatTypeButton::Select); }

void ChatTypeButton::Select() { owner->SetChatType(ChatType); }

void ChatTypeButton::SetSelection(bool selected) { button->SetSelected(selected); }

void ChatTypeButton::SetInteractable(bool interactable) { button->SetInteractable(interactable); }

void ChatTypeButton::SetActive(bool active) { GetObject().SetActive(active); }

}  // namespace Velmora
