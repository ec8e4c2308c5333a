/*
 * Moves values over time. Start puts a shared State into the running list, and AdvanceAll adds the
 * frame's time to it and calls Seek, which turns the time into an eased progress and applies it. A
 * sequence is a State whose steps are other States; these leave the running list and are driven by
 * the sequence's own Seek. Since all handles share the State, settings chained after a tween is
 * made still reach it before its first advance.
 */
#include "engine/ui/tween.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/ui/widgets/slider.h"

namespace Velmora {

struct Tween::State {
  struct Step {
    float start;  ///< Seconds into the sequence.
    std::shared_ptr<State> tween;
  };

  Ref<const Tracked> target;
  float duration = 0;
  float delay = 0;
  float elapsed = 0;
  Ease ease = Ease::OutQuad;
  bool ended = false;
  bool inSequence = false;
  // Used up by the first Seek that gets past the delay, which stores its result in `apply`. Both
  // stay empty for sequences and intervals.
  std::function<std::function<void(float)>()> begin;
  std::function<void(float)> apply;
  std::function<void()> onComplete;
  std::vector<Step> steps;
  // Where Join places a tween; only Append moves it.
  float lastAppendedAt = 0;

  bool IsActive() const { return !ended && target; }

  /// `time` counts from before the delay.
  void Seek(float time) {
    time -= delay;
    if (time < 0 || !IsActive()) return;
    // The start value is read here, after the delay, so it includes whatever changed the target in
    // the meantime.
    if (begin) apply = std::exchange(begin, nullptr)();
    // A duration of 0 is done at once, so the division below never sees a zero.
    const bool done = time >= duration;
    if (apply) apply(done ? 1 : Eased(ease, time / duration));
    // A step's callback may end this sequence or add to it, hence the index and the repeated
    // IsActive. When done, infinity finishes every step that a long frame skipped; steps that have
    // ended return at once.
    for (size_t i = 0; i < steps.size() && IsActive(); ++i)
      steps[i].tween->Seek(done ? kInfinity : time - steps[i].start);
    if (!done || !IsActive()) return;
    // Set before the callback, so that a Complete from inside it cannot run it again.
    ended = true;
    if (onComplete) std::exchange(onComplete, nullptr)();
  }
};

namespace {

std::vector<std::shared_ptr<Tween::State>> running;

}  // namespace

Tween Tween::Start(const Tracked& target, float seconds, std::function<std::function<void(float)>()> begin) {
  const auto state = std::make_shared<State>();
  state->target = &target;
  state->duration = seconds > 0 ? seconds : 0;
  state->begin = std::move(begin);
  running.push_back(state);
  return Tween(state);
}

template <class Get, class Set, class T>
Tween Tween::Between(const Tracked& target, Get get, Set set, T to, float seconds) {
  // At the end `to` is set as given, free of rounding; from 10 to 20, a progress of 0.25 gives
  // 12.5.
  return Start(target, seconds,
               [=] { return [=, from = get()](float t) { set(t == 1 ? to : from + (to - from) * t); }; });
}

Tween Tween::Value(const Tracked& target, float from, float to, float seconds, std::function<void(float)> set) {
  return Between(
      target, [from] { return from; }, std::move(set), to, seconds);
}

Tween Tween::Move(Object& object, Vec3 to, float seconds) {
  // The object is captured by reference and is also the target, which Seek checks before calling
  // either function.
  return Between(
      object, [&] { return object.Position(); }, [&](Vec3 at) { object.SetPosition(at); }, to, seconds);
}

Tween Tween::MoveLocal(Object& object, Vec3 to, float seconds) {
  return Between(
      object, [&] { return object.LocalPosition(); }, [&](Vec3 at) { object.SetLocalPosition(at); }, to, seconds);
}

Tween Tween::MoveLocalY(Object& object, float to, float seconds) {
  // Reads x and z at each step, so that something else may move them meanwhile.
  const auto set = [&](float y) { object.SetLocalPosition({object.LocalPosition().x, y, object.LocalPosition().z}); };
  return Between(
      object, [&] { return object.LocalPosition().y; }, set, to, seconds);
}

Tween Tween::RotateLocal(Object& object, Vec3 to, float seconds) {
  return Start(object, seconds, [&object, to = FromEuler(to)] {
    return [&object, to, from = object.LocalRotation()](float t) { object.SetLocalRotation(Slerp(from, to, t)); };
  });
}

Tween Tween::Scale(Object& object, Vec3 to, float seconds) {
  return Between(
      object, [&] { return object.LocalScale(); }, [&](Vec3 by) { object.SetLocalScale(by); }, to, seconds);
}

Tween Tween::Move(ui::Element& element, Vec2 to, float seconds) {
  return Between(
      element, [&] { return element.Position(); }, [&](Vec2 at) { element.SetPosition(at); }, to, seconds);
}

Tween Tween::Fade(ui::Element& element, float to, float seconds) {
  return Between(
      element, [&] { return element.Opacity(); }, [&](float value) { element.SetOpacity(value); }, to, seconds);
}

Tween Tween::Tint(ui::Graphic& graphic, Color to, float seconds) {
  const auto set = [&](Vec4 rgba) { graphic.SetColor({rgba.x, rgba.y, rgba.z, rgba.w}); };
  return Between(
      graphic, [&] { return graphic.GetColor().Rgba(); }, set, to.Rgba(), seconds);
}

Tween Tween::Fill(ui::Image& image, float to, float seconds) {
  return Between(
      image, [&] { return image.FillAmount(); }, [&](float value) { image.SetFillAmount(value); }, to, seconds);
}

Tween Tween::Slide(ui::Slider& slider, float to, float seconds) {
  return Between(
      slider, [&] { return slider.Value(); }, [&](float value) { slider.SetValue(value); }, to, seconds);
}

// Its length is 0 until steps arrive, so add them before the next AdvanceAll, which would
// otherwise end it.
Tween Tween::Sequence(const Tracked& target) { return Start(target, 0, nullptr); }

// Starts the tween at the present end. After appending A (1 s) and B (0.5 s), joining C (2 s) puts
// B and C both at 1 and the end at 3.
Tween Tween::Append(const Tween& tween) const {
  if (_state) _state->lastAppendedAt = _state->duration;
  return Join(tween);
}

Tween Tween::Join(const Tween& tween) const { return Insert(_state ? _state->lastAppendedAt : 0, tween); }

// The length is taken now, so set the delay of a tween, or fill a nested sequence, before adding
// it.
Tween Tween::Insert(float atSeconds, const Tween& tween) const {
  if (!_state || !tween._state) return *this;
  tween._state->inSequence = true;
  _state->steps.push_back({atSeconds, tween._state});
  _state->duration = std::max(_state->duration, atSeconds + tween._state->delay + tween._state->duration);
  return *this;
}

Tween Tween::AppendInterval(float seconds) const {
  return IsActive() ? Append(Start(*_state->target, seconds, nullptr)) : *this;
}

// The call is the OnComplete of a tween of no length, so it runs when the sequence reaches that
// point.
Tween Tween::AppendCall(std::function<void()> call) const {
  return IsActive() ? Append(Start(*_state->target, 0, nullptr).OnComplete(std::move(call))) : *this;
}

Tween Tween::SetEase(Ease ease) const {
  if (_state) _state->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (_state) _state->delay = seconds;
  return *this;
}

Tween Tween::OnComplete(std::function<void()> call) const {
  if (_state) _state->onComplete = std::move(call);
  return *this;
}

bool Tween::IsActive() const { return _state && _state->IsActive(); }

// Only sets a flag; the next AdvanceAll drops the state. The steps of a killed sequence stop too,
// as nothing else drives them.
void Tween::Kill() const {
  if (_state) _state->ended = true;
}

void Tween::Complete() const {
  // The local copy keeps the state alive should a callback overwrite this very handle.
  if (const std::shared_ptr<State> state = _state) state->Seek(kInfinity);
}

void Tween::AdvanceAll(float seconds) {
  // Tweens that callbacks start wait for the next frame.
  for (const std::shared_ptr<State>& state : std::vector(running)) {
    if (state->inSequence) continue;
    // A callback that fails ends its own tween, and the others go on.
    if (!Guarded("a tween", [&] { state->Seek(state->elapsed += seconds); })) state->ended = true;
  }
  // Tweens in a sequence are dropped here but live on in its steps.
  std::erase_if(running, [](const auto& state) { return state->inSequence || !state->IsActive(); });
}

void Tween::KillAll() {
  for (const auto& state : std::exchange(running, {})) state->ended = true;
}

}  // namespace Velmora
