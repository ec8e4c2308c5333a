#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "engine/ui/tween.h"

namespace Velmora::Notifications {

// The kinds of toast. The first seven have no sender here; they are kept so that the numbers stay the server's.
enum class NotificationType : int32_t {
  Experience,
  ClanExperience,
  Level,
  Money,
  Diamonds,
  Resources,
  Candies,
  FlatKey,
  DoorOpened,
  DailyTaskCompleted,
};

// One toast widget: it floats up 100 units from its resting place over 3 s and fades out over the second half. While
// one runs another of its kind is dropped.
class Notification : public Component {
 public:
  static constexpr float kRise = 100;     // canvas units
  static constexpr float kSeconds = 3;    // the whole toast
  static constexpr float kFadeAt = 1.5f;  // seconds in, the fade begins
  static constexpr float kFadeSeconds = 1.5f;

  NotificationType GetNotificationType() const { return _notificationType; }
  ui::Element& Rect() const;
  bool IsRunning() const { return _isActive; }

  void Show(const std::string& value, bool isAdded);
  void SetValue(const std::string& value, bool isAdded);
  void SetStartPosition();
  void Complete();

  NotificationType _notificationType = NotificationType::DailyTaskCompleted;
  Color _addColor = kWhite;
  Color _removeColor = kWhite;
  bool _changeIconColor = false;
  Ref<ui::Label> _valueText;
  Ref<ui::Label> _symbolText;
  Ref<ui::Image> _icon;
  Ref<ui::Element> _canvasGroup;  // the widget itself: it moves and fades as one

 private:
  Vec2 _startPosition{0};
  bool _isActive = false;
  Tween _sequence;
};

}  // namespace Velmora::Notifications
