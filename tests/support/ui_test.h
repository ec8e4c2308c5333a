#pragma once

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/render/render_system.h"
#include "engine/ui/inspect.h"
#include "engine/ui/kit.h"
#include "engine/ui/ui_system.h"
#include "support/services_test.h"

namespace Velmora {

// An empty canvas on a 1280 x 720 screen, and a mouse and keyboard to work it with.
class UiTest : public ServicesTest {
 public:
  explicit UiTest(Display display = Display::Headless) : render({.display = display}) {}

  void Post(InputEvent event) {
    Input::Post(std::move(event));
    RunFrames();
  }
  void Click(Vec2 position, MouseButton button = MouseButton::Left) {
    Post(MouseMoveEvent{position});
    Post(MouseButtonEvent{button, true});
    Post(MouseButtonEvent{button, false});
  }
  void Click(ui::Node element) { Click(BoxOf(element).Center()); }
  // Over five frames; it is let go while still moving unless it rests first.
  void Drag(Vec2 from, Vec2 to, double restSeconds = 0) {
    Post(MouseMoveEvent{from});
    Post(MouseButtonEvent{MouseButton::Left, true});
    for (int step = 1; step <= 5; ++step) Post(MouseMoveEvent{Lerp(from, to, static_cast<float>(step) / 5)});
    RunFor(restSeconds);
    Post(MouseButtonEvent{MouseButton::Left, false});
  }
  void Press(Key key, Key held = Key::None) {
    if (held != Key::None) Post(KeyEvent{held, true});
    Post(KeyEvent{key, true});
    Post(KeyEvent{key, false});
    if (held != Key::None) Post(KeyEvent{held, false});
  }
  static ui::Box BoxOf(ui::Node element) {
    element->LayOutNow();
    return element->ScreenBox();
  }

  RenderSystem render;
  InputSystem input;
  UiSystem interface;
  ui::Widget<ui::Canvas> screen = ui::ScreenCanvas("Screen", 0);
};

}  // namespace Velmora
