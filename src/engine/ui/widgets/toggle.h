#pragma once

#include <vector>

#include "engine/ui/widgets/control.h"

namespace Velmora::ui {

class Toggle;

/// Toggles of which at most one is on.
class ToggleGroup : public Component {
 public:
  void Add(Toggle& toggle);

  bool allowsNone = false;  ///< Whether a tap may switch off the one that is on.

 private:
  friend class Toggle;

  std::vector<Ref<Toggle>> _toggles;
};

/// An on/off control. It draws its mark at its left edge, and may hold a label beside it.
class Toggle : public Control {
 public:
  enum class Look : uint8_t { Switch, Checkbox, Radio };

  explicit Toggle(Look look = Look::Switch);

  Event<bool> OnChanged;

  bool IsOn() const { return _on; }
  /// Raises `OnChanged` on a real change.
  void SetOn(bool on) { Set(on, true); }
  void SetOnSilently(bool on) { Set(on, false); }
  Vec2 MarkSize() const;

  void OnEnable() override { _shown = _on; }
  void OnFrame() override;
  void Paint(Painter& painter) override;

 protected:
  void OnTap(const PointerEvent&) override;

 private:
  friend class ToggleGroup;

  void Set(bool on, bool raises);

  Look _look;
  Ref<ToggleGroup> _group;
  bool _on = false;
  float _shown = 0;  ///< Follows `_on` from 0 to 1.
};

}  // namespace Velmora::ui
