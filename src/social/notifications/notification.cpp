/*
 * Runs a toast from its resting place up and out, then puts the widget back for the next one. Show
 * fills in the text, records the resting place and starts the tween; Complete, called when the
 * sequence ends, hides the widget and restores it. The running flag spans the two, so a Show in
 * between changes nothing.
 */
#include "social/notifications/notification.h"

#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/literal.h"

namespace Velmora::Notifications {
namespace {

constexpr float kUnsetPosition = 1e-10f;  // a squared length below this is (0, 0)

}  // namespace

ui::Element& Notification::Rect() const { return *_canvasGroup; }

void Notification::Show(const std::string& value, bool isAdded) {
  if (_isActive) return;
  _isActive = true;
  SetValue(value, isAdded);
  SetStartPosition();
  ui::Element& widget = *_canvasGroup;
  widget.SetPosition(_startPosition);
  widget.SetOpacity(1);
  GetObject().SetActive(true);
  _sequence = Tween::Sequence(*this)
                  .Append(Tween::Move(widget, _startPosition + Vec2(0, kRise), kSeconds).SetEase(Ease::OutQuad))
                  .Insert(kFadeAt, Tween::Fade(widget, 0, kFadeSeconds).SetEase(Ease::Linear))
                  .OnComplete([this] { Complete(); });
}

void Notification::SetValue(const std::string& value, bool isAdded) {
  const Color color = isAdded ? _addColor : _removeColor;
  _valueText->SetText(value);
  _symbolText->SetText(Literal(isAdded ? "+" : "-"));
  _valueText->SetColor(color);
  _symbolText->SetColor(color);
  if (_changeIconColor) _icon->SetColor(color);
}

void Notification::SetStartPosition() {
  const Vec2 at = _startPosition;
  // The widget's position is read only while the stored place is still (0, 0), so later toasts
  // start from the same spot.
  if (glm::dot(at, at) < kUnsetPosition) _startPosition = _canvasGroup->Position();
}

void Notification::Complete() {
  GetObject().SetActive(false);
  _canvasGroup->SetOpacity(1);
  _canvasGroup->SetPosition(_startPosition);
  _isActive = false;
}

}  // namespace Velmora::Notifications
