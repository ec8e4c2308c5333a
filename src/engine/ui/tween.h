#pragma once

#include <functional>
#include <memory>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/ui/easing.h"
#include "engine/ui/fwd.h"

namespace Velmora {

class Object;

/// A value on its way to another, or a sequence of such. It starts by itself, from the value that its target has at
/// that moment; it runs on while the target is hidden, and ends silently when the target is destroyed. Copies share
/// one state, and the default one is a tween that has ended.
///
///   _tween = Tween::Fade(*_panel, 0, 1.5f).SetEase(Ease::Linear).OnComplete([this] { Hide(); });
class Tween {
 public:
  Tween() = default;

  static Tween Value(const Tracked& target, float from, float to, float seconds, std::function<void(float)> set);
  static Tween Move(Object& object, Vec3 to, float seconds);
  static Tween MoveLocal(Object& object, Vec3 to, float seconds);
  /// The local height alone.
  static Tween MoveLocalY(Object& object, float to, float seconds);
  /// The shortest way, to Euler angles.
  static Tween RotateLocal(Object& object, Vec3 to, float seconds);
  static Tween Scale(Object& object, Vec3 to, float seconds);
  static Tween Move(ui::Element& element, Vec2 to, float seconds);
  /// Its opacity, and so that of all in it.
  static Tween Fade(ui::Element& element, float to, float seconds);
  static Tween Tint(ui::Graphic& graphic, Color to, float seconds);
  static Tween Fill(ui::Image& image, float to, float seconds);
  static Tween Slide(ui::Slider& slider, float to, float seconds);

  /// Empty until tweens are added, which it then runs in place of their running by themselves.
  static Tween Sequence(const Tracked& target);
  Tween Append(const Tween& tween) const;
  /// Together with the last one appended.
  Tween Join(const Tween& tween) const;
  Tween Insert(float atSeconds, const Tween& tween) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCall(std::function<void()> call) const;

  /// `Ease::OutQuad` at first. A sequence has none of its own.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  /// It dies with its target, so it may capture what lives as long.
  Tween OnComplete(std::function<void()> call) const;

  bool IsActive() const;
  /// Stops where it is, without `OnComplete`.
  void Kill() const;
  /// Jumps to the end, with `OnComplete`.
  void Complete() const;

  /// For the interface system.
  static void AdvanceAll(float seconds);
  static void KillAll();

  struct State;

 private:
  explicit Tween(std::shared_ptr<State> state) : _state(std::move(state)) {}
  /// `begin` reads the start value and returns what applies a progress.
  static Tween Start(const Tracked& target, float seconds, std::function<std::function<void(float)>()> begin);
  template <class Get, class Set, class T>
  static Tween Between(const Tracked& target, Get get, Set set, T to, float seconds);

  std::shared_ptr<State> _state;
};

}  // namespace Velmora
