/*
 * Translates SDL's events into input events and window notifications. Pump drains the queue
 * through Handle, which passes window and finger events to their own handlers and other input to
 * the Post functions or straight to Input::Post. Mouse and finger positions leave here in pixels,
 * counted from the window's bottom left. The slots in _fingers last from one Pump to the next, so
 * a finger keeps its index from down to up.
 */
#include "engine/input/window_events.h"

#include <SDL.h>

#include "engine/input/input.h"

namespace Velmora {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR;
constexpr float kStickDeadZone = 0.15f;

// Keys that both enums list in the same order are mapped by their offset from the first, and the
// switch takes the rest. A key without a counterpart becomes None, which Handle still posts.
Key ToKey(SDL_Scancode code) {
  const auto counted = [code](Key first, SDL_Scancode firstCode) {
    // SDL numbers A as 4 and D as 7, so D gives Key::A + 7 - 4, which is Key::D. Reordering the
    // letters, digits or function keys in Key would break this.
    return static_cast<Key>(static_cast<int>(first) + code - firstCode);
  };
  // The digits follow the letters in both numberings.
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_0) return counted(Key::A, SDL_SCANCODE_A);
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return counted(Key::F1, SDL_SCANCODE_F1);
  switch (code) {
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN: return Key::Enter;
    case SDL_SCANCODE_KP_ENTER: return Key::KeypadEnter;
    case SDL_SCANCODE_KP_0: return Key::Keypad0;
    // The back button of a phone acts as Escape.
    case SDL_SCANCODE_AC_BACK:
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_DELETE: return Key::Delete;
    case SDL_SCANCODE_MINUS: return Key::Minus;
    case SDL_SCANCODE_EQUALS: return Key::Equals;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_HOME: return Key::Home;
    case SDL_SCANCODE_END: return Key::End;
    case SDL_SCANCODE_PAGEUP: return Key::PageUp;
    case SDL_SCANCODE_PAGEDOWN: return Key::PageDown;
    case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT: return Key::RightShift;
    case SDL_SCANCODE_LCTRL: return Key::LeftControl;
    case SDL_SCANCODE_RCTRL: return Key::RightControl;
    case SDL_SCANCODE_LALT: return Key::LeftAlt;
    case SDL_SCANCODE_RALT: return Key::RightAlt;
    default: return Key::None;
  }
}

Int2 PixelSize(SDL_Window* window) {
  Int2 size;
  SDL_GetWindowSizeInPixels(window, &size.x, &size.y);
  return size;
}

// `share` runs from 0 to 1 over the window, from its top left.
Vec2 ToScreen(SDL_Window* window, Vec2 share) { return Vec2(share.x, 1 - share.y) * Vec2(PixelSize(window)); }

// SDL gives the mouse in window units, which differ from pixels on a dense display, so the
// position passes through a share of the window. With 800 by 600 units over 1600 by 1200 pixels,
// (200, 150) is the share (0.25, 0.25) and ends as pixel (400, 900).
void PostMouseMove(Uint32 windowId, int x, int y) {
  SDL_Window* window = SDL_GetWindowFromID(windowId);
  if (!window) return;
  Int2 size;
  SDL_GetWindowSize(window, &size.x, &size.y);
  // At least 1 each way, so that a window without area does not divide by zero.
  Input::Post(MouseMoveEvent{ToScreen(window, Vec2(x, y) / Vec2(glm::max(size, 1)))});
}

void PostMouseButton(const SDL_MouseButtonEvent& event) {
  const bool down = event.state == SDL_PRESSED;
  // A press may come with no motion before it, as when a click brings the window to the front, so
  // the pointer is placed first.
  if (down) PostMouseMove(event.windowID, event.x, event.y);
  if (event.button == SDL_BUTTON_LEFT) Input::Post(MouseButtonEvent{MouseButton::Left, down});
  if (event.button == SDL_BUTTON_RIGHT) Input::Post(MouseButtonEvent{MouseButton::Right, down});
  if (event.button == SDL_BUTTON_MIDDLE) Input::Post(MouseButtonEvent{MouseButton::Middle, down});
}

void PostGamepadButton(const SDL_ControllerButtonEvent& event) {
  static constexpr std::pair<SDL_GameControllerButton, GamepadButton> kButtons[] = {
      {SDL_CONTROLLER_BUTTON_A, GamepadButton::South},
      {SDL_CONTROLLER_BUTTON_B, GamepadButton::East},
      {SDL_CONTROLLER_BUTTON_X, GamepadButton::West},
      {SDL_CONTROLLER_BUTTON_Y, GamepadButton::North},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamepadButton::LeftShoulder},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamepadButton::RightShoulder},
      {SDL_CONTROLLER_BUTTON_BACK, GamepadButton::Back},
      {SDL_CONTROLLER_BUTTON_START, GamepadButton::Start}};
  // A button that the table does not list posts nothing.
  for (const auto& [code, button] : kButtons) {
    if (code == event.button) Input::Post(GamepadButtonEvent{button, event.state == SDL_PRESSED});
  }
}

void PostGamepadAxis(const SDL_ControllerAxisEvent& event) {
  // The cast below relies on GamepadAxis having SDL's order: left stick, right stick, then
  // triggers.
  if (event.axis >= static_cast<int>(GamepadAxis::Count)) return;
  const auto axis = static_cast<GamepadAxis>(event.axis);
  const float raw = static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX;
  // Stretches what lies beyond the dead zone over the whole range, so that a stick leaves it from
  // 0 without a jump: 0.575 becomes (0.575 - 0.15) / 0.85 = 0.5. Triggers go through the same
  // step.
  const float value = Sign(raw) * InverseLerp(kStickDeadZone, 1, std::abs(raw));
  // SDL counts a stick's y downward, while GamepadAxis has up positive.
  const bool pointsDown = axis == GamepadAxis::LeftY || axis == GamepadAxis::RightY;
  Input::Post(GamepadAxisEvent{axis, pointsDown ? -value : value});
}

// The sensor reports the force that holds the device up, in the axes of its portrait screen.
void PostTilt(const SDL_SensorEvent& event) {
  // Negating the holding force gives the pull of gravity, in units of g: a phone upright in
  // portrait reads about (0, 9.8, 0) and yields (0, -1, 0).
  Vec3 gravity = -Vec3(event.data[0], event.data[1], event.data[2]) / SDL_STANDARD_GRAVITY;
  const SDL_DisplayOrientation orientation = SDL_GetDisplayOrientation(0);
  // The sensor's axes stay with the device when the picture turns, so x and y are turned to match.
  // In landscape the device's right side is up and gravity reads (-1, 0, 0), which becomes (0, -1,
  // 0), down on the screen.
  if (orientation == SDL_ORIENTATION_LANDSCAPE) gravity = {-gravity.y, gravity.x, gravity.z};
  if (orientation == SDL_ORIENTATION_LANDSCAPE_FLIPPED) gravity = {gravity.y, -gravity.x, gravity.z};
  Input::Post(TiltEvent{gravity});
}

}  // namespace

WindowEvents::WindowEvents() {
  // SDL would otherwise make mouse events out of touches, and touches out of the mouse, so one
  // press would arrive twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that gives the window focus is delivered as a click too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Without gamepads or sensors the game is still playable. Those opened here close with their subsystem.
  SDL_InitSubSystem(kSubsystems);
  // Sensor events come only from an opened sensor; the first accelerometer that opens is enough.
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i)) break;
  }
}

WindowEvents::~WindowEvents() { SDL_QuitSubSystem(kSubsystems); }

void WindowEvents::Pump() {
  // SDL sends text events only while text input is active. Comparing with SDL's own state limits
  // the calls to the moments when the claim changes.
  if (Input::IsKeyboardClaimed() != (SDL_IsTextInputActive() == SDL_TRUE)) {
    Input::IsKeyboardClaimed() ? SDL_StartTextInput() : SDL_StopTextInput();
  }
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
}

void WindowEvents::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return OnClose();
    case SDL_APP_WILLENTERBACKGROUND: return OnPause(true);
    case SDL_APP_DIDENTERFOREGROUND: return OnPause(false);
    case SDL_WINDOWEVENT: return HandleWindow(event);
    case SDL_KEYDOWN:
    // SDL repeats the down event while a key is held, and the repeats are posted as well.
    case SDL_KEYUP: return Input::Post(KeyEvent{ToKey(event.key.keysym.scancode), event.type == SDL_KEYDOWN});
    case SDL_TEXTINPUT: return Input::Post(TextEvent{event.text.text});
    case SDL_MOUSEMOTION: return PostMouseMove(event.motion.windowID, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return PostMouseButton(event.button);
    case SDL_MOUSEWHEEL: return Input::Post(WheelEvent{event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return HandleFinger(event);
    case SDL_SENSORUPDATE: return PostTilt(event.sensor);
    // Here `which` is a device index, but on removal it is an instance id, hence the lookup below.
    case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); return;
    case SDL_CONTROLLERDEVICEREMOVED:
      return SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: return PostGamepadButton(event.cbutton);
    case SDL_CONTROLLERAXISMOTION: return PostGamepadAxis(event.caxis);
    default: return;
  }
}

void WindowEvents::HandleWindow(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return OnFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Releases that happen while another window has the focus may not be reported here, so
      // everything is let go now. With the slots cleared as well, a finger still on the screen is
      // ignored until it goes down again.
      Input::Post(ReleaseAllEvent{});
      _fingers.clear();
      return OnFocus(false);
    case SDL_WINDOWEVENT_MINIMIZED: return OnPause(true);
    case SDL_WINDOWEVENT_RESTORED: return OnPause(false);
    // Sent whether the user or the program changed the size. The event carries window units, so
    // the pixels are asked for.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      if (SDL_Window* window = SDL_GetWindowFromID(event.window.windowID)) {
        const Int2 size = PixelSize(window);
        OnResize(size.x, size.y);
      }
      return;
    default: return;
  }
}

// Gives each finger the lowest free index. If fingers 0 and 1 are down and the first lifts, the
// next to land becomes 0 while the other stays 1.
void WindowEvents::HandleFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  SDL_Window* window = SDL_GetWindowFromID(finger.windowID);
  // Trackpads also report fingers, but not as points on the screen.
  if (!window || SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

  auto slot = std::ranges::find(_fingers, std::optional<int64_t>(finger.fingerId));
  auto kind = event.type == SDL_FINGERUP ? FingerEvent::Kind::Up : FingerEvent::Kind::Move;
  if (slot == _fingers.end()) {
    // Without a slot, a move or a lift belongs to a finger that was never taken or has been
    // cleared.
    if (event.type != SDL_FINGERDOWN) return;
    kind = FingerEvent::Kind::Down;
    slot = std::ranges::find(_fingers, std::optional<int64_t>());
    // Growing may move the storage, so the iterator is taken anew from emplace.
    if (slot == _fingers.end()) slot = _fingers.emplace(slot);
    *slot = finger.fingerId;
  }
  Input::Post(FingerEvent{static_cast<int>(slot - _fingers.begin()), kind, ToScreen(window, {finger.x, finger.y})});
  // Freed only after posting, since the slot's place is the index that the event carries.
  if (kind == FingerEvent::Kind::Up) slot->reset();
}

}  // namespace Velmora
