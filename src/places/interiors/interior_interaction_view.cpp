/*
 * Builds a column with an enter and an exit button, activates the one that fits the state, and
 * passes clicks on either through one event. The event does not say which was clicked, so a
 * listener has to go by the state. Once built, the column is shown or hidden by the frame update
 * alone.
 */
#include "places/interiors/interior_interaction_view.h"

#include "engine/core/time.h"
#include "engine/ui/kit.h"
#include "player/check_input_type_is_keyboard.h"

namespace Velmora {

InteriorInteractionView& InteriorInteractionView::Build(ui::Element& actions) {
  auto& view = actions.GetObject().Add<InteriorInteractionView>();
  auto door = ui::Column(actions, "Interior").Hidden();
  view._active = door;
  view._enter = ui::HudAction(door, "Enter", Term("Game/Interior/Enter"), "login");
  view._exit = ui::HudAction(door, "Exit", Term("Game/Interior/Exit"), "logout");
  // Both can share a key because SetState leaves at most one button active.
  AddShortcut(*view._enter, Key::E);
  AddShortcut(*view._exit, Key::E);
  return view;
}

void InteriorInteractionView::SetState(State state) {
  _state = state;
  _enter->GetObject().SetActive(state == State::Enter);
  _exit->GetObject().SetActive(state == State::Exit);
}

// Needs the buttons, which Build assigns after adding the component, so waking has to come later
// than that.
void InteriorInteractionView::OnWake() {
  for (const auto& button : {_enter, _exit}) {
    button->OnClick.Subscribe(this, [this] {
      _clickTime = 0;
      Clicked();
    });
  }
}

void InteriorInteractionView::OnFrame() {
  // The timer starts at 0, so the button also stays away at first. With frames of 0.25 s, four
  // pass hidden and the fifth shows it.
  _active->SetActive(_state != State::Inactive && _clickTime >= _clickRate);
  if (_clickTime < _clickRate) _clickTime += Time::Delta();
}

}  // namespace Velmora
