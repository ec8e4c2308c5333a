/*
 * Fills one hidden window with announcement texts on demand and, when the player continues, hides
 * it and raises OnContinue.
 */
#include "startup/alarm_view.h"

#include "engine/core/text.h"
#include "engine/ui/kit.h"

namespace Velmora {

AlarmView& AlarmView::Build(ui::Node screen) {
  const auto window = ui::Window(screen, "Announcement", Term("Menu/Announcement"));
  AlarmView& view = window.root.Hidden().Add<AlarmView>();
  view._text = ui::Text(ui::Scroll(window, "Scroll"), "Message").Top();
  ui::PrimaryButton(window.footer, "Continue", Term("Menu/Continue"))
      .Grow()
      ->OnClick.Subscribe(&view, &AlarmView::Continue);
  window.close.Hidden();
  return view;
}

void AlarmView::Show(std::span<const std::string> texts) {
  std::string message;
  for (const std::string& text : texts) {
    // A blank text is skipped before the separator is chosen, so "A", " ", "B" gives A and B with
    // one blank line between.
    if (!Text::Trim(text).empty()) message += (message.empty() ? "" : "\n\n") + Literal(text);
  }
  _text->SetText(message);
  Show();
}

void AlarmView::Continue() {
  // Hiding comes first, so that a handler which calls Show again is not undone here.
  Hide();
  OnContinue();
}

}  // namespace Velmora
