/*
 * Sends key strokes to the focused input field, follows each finger or left button from press to
 * release, then handles the wheel, hovering and the right button. A contact remembers which
 * element got the press and which would get a drag, so later events go there wherever the pointer
 * is. Hovering ties the two halves together: a contact sends Enter and Exit itself only for an
 * element that the mouse is not already hovering over.
 */
#include "engine/ui/pointer_router.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/services/device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/widgets/input_field.h"

namespace Velmora::ui {
namespace {

constexpr float kDragThreshold = 10;  // Canvas units.

/// What ends something is always delivered, so that nothing stays held; the rest only to what is live.
void Send(const Ref<Element>& target, PointerAction action, const PointerEvent& event) {
  const bool ends = action == PointerAction::Up || action == PointerAction::EndDrag || action == PointerAction::Exit;
  if (!target || !(ends || (target->IsRunning() && target->IsInteractable()))) return;
  Guarded("a pointer event", [&] { target->HandlePointer(action, event); });
}

void RouteKeys() {
  for (const Stroke& stroke : Input::Strokes()) {
    // The focus is looked up for each stroke, so that one which moves it does not leave the rest
    // going to the old field.
    if (InputField* field = InputField::Focused()) field->Type(stroke);
  }
  InputField* field = InputField::Focused();
  if (field && !field->IsInteractable()) field->EndEdit();
}

}  // namespace

void PointerRouter::Route() {
  RouteKeys();
  for (const Pointer& pointer : Input::Pointers()) {
    if (pointer.phase == PointerPhase::Began) Begin(pointer);
    const auto found = _contacts.find(pointer.id);
    if (found == _contacts.end()) continue;
    Move(found->second, pointer.position);
    // Taking the contact out of the map first means that handlers run by End find no entry for it.
    // Only the Ended phase may click.
    if (!pointer.IsDown()) End(_contacts.extract(found).mapped(), pointer.phase == PointerPhase::Ended);
  }
  RouteMouse();
}

void PointerRouter::Begin(const Pointer& pointer) {
  // An id that begins again while still held is ended first, without a click, so that its Down
  // gets its Up.
  if (auto stale = _contacts.extract(pointer.id)) End(stale.mapped(), false);
  const Ref<Element> hit = HitTest(pointer.position);
  Contact& contact = _contacts[pointer.id];
  contact.event = {.pointerId = pointer.id,
                   .position = pointer.position,
                   .pressPosition = pointer.position,
                   .tapCount = pointer.tapCount};
  contact.pressed = TargetOf(hit.Get(), Gesture::Press);
  contact.dragged = TargetOf(hit.Get(), Gesture::Drag);

  InputField* field = InputField::Focused();
  if (field && field != contact.pressed.Get()) field->EndEdit();
  // A disabled target swallows the press: it is cleared rather than replaced by an ancestor.
  if (contact.pressed && !contact.pressed->IsInteractable()) contact.pressed = nullptr;
  if (contact.pressed != _hovered) Send(contact.pressed, PointerAction::Enter, contact.event);
  Send(contact.pressed, PointerAction::Down, contact.event);
  if (contact.dragged != contact.pressed) Send(contact.dragged, PointerAction::Down, contact.event);
}

void PointerRouter::Move(Contact& contact, Vec2 position) {
  PointerEvent& event = contact.event;
  if (position == event.position) return;
  event.delta = position - std::exchange(event.position, position);
  // Once set this stays set, even if the pointer comes back. At a screen scale of 2 the limit is
  // 20 pixels.
  contact.travelled |= glm::distance(position, event.pressPosition) > kDragThreshold * Canvas::ScreenScale();
  if (!contact.dragged) return;

  const bool takesOver = contact.pressed && contact.pressed != contact.dragged;
  if (!contact.dragging) {
    // An element that would take the drag away from the pressed one waits for the threshold; one
    // that was itself pressed starts at the first movement.
    if (takesOver && !contact.travelled) return;
    contact.dragging = true;
    if (takesOver) {
      // Cleared before the events go out, so that End sends this element neither a second Up nor a
      // Click.
      const Ref<Element> pressed = std::exchange(contact.pressed, nullptr);
      Send(pressed, PointerAction::Up, event);
      if (pressed != _hovered) Send(pressed, PointerAction::Exit, event);
    }
    Send(contact.dragged, PointerAction::BeginDrag, event);
  }
  Send(contact.dragged, PointerAction::Drag, event);
}

void PointerRouter::End(Contact contact, bool mayClick) {
  const PointerEvent& event = contact.event;
  // Decided before any event goes out, as a handler could change what is hit. A drag that stayed
  // within the threshold can still click.
  const bool clicks = mayClick && !(contact.dragging && contact.travelled) && contact.pressed &&
                      contact.pressed.Get() == TargetOf(HitTest(event.position), Gesture::Press);
  Send(contact.pressed, PointerAction::Up, event);
  if (contact.dragged != contact.pressed) Send(contact.dragged, PointerAction::Up, event);
  if (contact.dragging) Send(contact.dragged, PointerAction::EndDrag, event);
  if (clicks) Send(contact.pressed, PointerAction::Click, event);
  if (contact.pressed != _hovered) Send(contact.pressed, PointerAction::Exit, event);
}

void PointerRouter::RouteMouse() {
  PointerEvent event{.pointerId = Pointer::kMouseId, .position = Input::MousePosition(), .wheel = Input::Wheel()};
  const Ref<Element> hit = HitTest(event.position);
  if (event.wheel != 0) Send(TargetOf(hit.Get(), Gesture::Wheel), PointerAction::Wheel, event);
  if (Device::IsMobile()) return;

  const Ref<Element> target = TargetOf(hit.Get(), Gesture::Press);
  if (target != _hovered) {
    // `_hovered` already holds the new target when the old one hears its Exit.
    Send(std::exchange(_hovered, target), PointerAction::Exit, event);
    Send(target, PointerAction::Enter, event);
  }
  event.button = MouseButton::Right;
  if (Input::WentDown(MouseButton::Right)) _rightPressed = target;
  if (Input::WentUp(MouseButton::Right) && _rightPressed == target) Send(target, PointerAction::Click, event);
}

}  // namespace Velmora::ui
