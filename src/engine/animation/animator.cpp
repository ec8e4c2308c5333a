/*
 * Runs the graph's layers for each enabled animator and works out which clips play at what weight.
 * AdvanceAll goes through the list that OnEnable and OnDisable keep. Each layer takes at most one
 * transition, gathers the clips of the resulting state and moves its time on; the objects are
 * posed after the last layer. Playback entries are made when first needed and dropped when a graph
 * is set.
 */
#include "engine/animation/animator.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace Velmora {
namespace {

std::vector<Animator*> running;

std::shared_ptr<const AnimationGraph> StateForEachClip(const AnimationSet& clips) {
  AnimationLayer layer;
  for (const std::string& name : clips.ClipNames()) layer.states.push_back({name, Motion::Clip(name)});
  return layer.states.empty() ? nullptr : AnimationGraph::Create({std::move(layer)});
}

}  // namespace

void Animator::SetClips(std::shared_ptr<const AnimationSet> clips) {
  _clips = std::move(clips);
  // Passing the same graph again isn't idle: SetGraph drops the playback and the objects bound for
  // the old clips.
  SetGraph(_graph || !_clips ? _graph : StateForEachClip(*_clips));
}

void Animator::SetGraph(std::shared_ptr<const AnimationGraph> graph) {
  _graph = std::move(graph);
  _run->layers.clear();
  _run->objects.clear();
  _run->posedFrame = -1;
  if (!_graph) return;
  for (const auto& [parameter, value] : _graph->DefaultValues()) SetFloat(parameter, value);
}

void Animator::SetFloat(AnimationParameter parameter, float value) {
  if (!std::isfinite(value)) return;
  for (auto& [known, stored] : _values) {
    if (known != parameter) continue;
    stored = value;
    return;
  }
  _values.emplace_back(parameter, value);
}

void Animator::EaseFloat(AnimationParameter parameter, float value, float easeSeconds) {
  constexpr float kTimeConstants = 3;  // 95 % of the way
  // Lerp starts at the target, so the exponential is the share of the way still left: after
  // easeSeconds in total it is exp(-3), about 0.05. The exponents of successive frames add up, so
  // the frame rate makes no difference.
  SetFloat(parameter, Lerp(value, GetFloat(parameter), std::exp(-kTimeConstants * Time::Delta() / easeSeconds)));
}

float Animator::GetFloat(AnimationParameter parameter) const {
  for (const auto& [known, stored] : _values) {
    if (known == parameter) return stored;
  }
  return 0;
}

Animator::Playback& Animator::LayerAt(int layer) {
  // The size changes only on the first use after SetGraph, so references to layers hold until the
  // next SetGraph. Without a graph `at` throws.
  _run->layers.resize(_graph ? _graph->Layers().size() : 0);
  return _run->layers.at(layer);
}

const Animator::Playback& Animator::LayerAt(int layer) const {
  static const Playback kNotStarted;
  return layer < std::ssize(_run->layers) ? _run->layers.at(layer) : kNotStarted;
}

bool Animator::IsInState(std::string_view name, int layer) const {
  return _graph && _graph->Layers().at(layer).states[LayerAt(layer).state].name == name;
}

float Animator::SecondsInState(int layer) const { return LayerAt(layer).seconds; }

float Animator::NormalizedTime(int layer) const { return static_cast<float>(LayerAt(layer).time); }

void Animator::SetNormalizedTime(float time, int layer) { LayerAt(layer).time = time; }

void Animator::Play(std::string_view state, float normalizedTime, int layer) {
  // Must come before _graph is used, since it throws when there is no graph.
  Playback& playback = LayerAt(layer);
  const std::optional<int> found = _graph->FindState(layer, state);
  if (!found) throw std::invalid_argument(fmt::format("No animation state is named {}", state));
  Enter(playback, *found, 0);
  playback.time = normalizedTime;
}

Object* Animator::GetBone(HumanBone bone) const { return GetObject().FindDescendant(NameOf(bone)); }

bool Animator::IsHumanoid() const {
  return std::ranges::all_of(kHumanBoneNames, [this](const char* name) { return GetObject().FindDescendant(name); });
}

void Animator::OnEnable() {
  _run->slot = running.size();
  running.push_back(this);
}

void Animator::OnDisable() {
  // The last animator takes the freed slot: of A, B, C, removing A leaves C, B, and C's slot
  // becomes 0. If the leaver is itself the last, both assignments change nothing.
  running[_run->slot] = running.back();
  running[_run->slot]->_run->slot = _run->slot;
  running.pop_back();

  for (Playback& playback : _run->layers) Enter(playback, 0, 0);
  _run->triggers.clear();
  _run->posedFrame = -1;
}

void Animator::AdvanceAll() {
  for (Animator* animator : running) Guarded("Animator", [animator] { animator->Advance(); });
}

void Animator::Advance() {
  if (_graph && _clips) {
    for (int layer = 0; layer < std::ssize(_graph->Layers()); ++layer) AdvanceLayer(layer);
    const bool seen = _run->seenFrame == Time::FrameCount() - 1;
    if (posing == Posing::Always || (seen && FramesSincePosed() >= _run->framesPerPose)) Pose();
  }
  // Cleared after the last layer, so one trigger can move several layers, and also without a
  // graph, so that none pile up.
  _run->triggers.clear();
}

void Animator::AdvanceLayer(int layer) {
  Playback& playback = LayerAt(layer);
  for (const auto& [to, transition] : _graph->Exits(layer, playback.state)) {
    if (!std::ranges::all_of(transition->when, [&](const auto& condition) { return Holds(condition, playback); }))
      continue;
    Enter(playback, to, transition->fade);
    break;
  }
  // Follows the transition, so that the length below belongs to the state just entered.
  GatherClips(layer);

  const AnimationState& state = _graph->Layers()[layer].states[playback.state];
  float length = 0;
  for (const auto& [clip, weight] : playback.clips) length += clip->length * weight;
  const float played = Time::Delta() * (state.speed ? GetFloat(*state.speed) : 1);
  // A blend's length is the weighted sum: 1 s at 0.25 and 2 s at 0.75 give 1.75 s, so 0.035 s of
  // play adds 0.02. A state without clips has no length and counts as finished after one advance.
  playback.time += length > 0 ? played / length : 1;
  if (!state.loops) playback.time = std::clamp(playback.time, 0.0, 1.0);
  playback.seconds += Time::Delta();
}

bool Animator::Holds(const AnimationCondition& condition, const Playback& playback) const {
  switch (condition.test) {
    using enum AnimationCondition::Test;
    case Above: return GetFloat(condition.parameter) > condition.value;
    case Below: return GetFloat(condition.parameter) < condition.value;
    case Triggered: return std::ranges::find(_run->triggers, condition.parameter) != _run->triggers.end();
    case Finished: return playback.time >= 1;
    case After: return playback.seconds >= condition.value;
  }
  return false;
}

void Animator::Enter(Playback& playback, int state, float fadeSeconds) {
  playback.state = state;
  playback.time = 0;
  playback.seconds = 0;
  // Fades only from a recent pose; after a longer gap the stored one is out of date, and the state
  // starts without a fade.
  playback.fadeSeconds = FramesSincePosed() <= _run->framesPerPose ? fadeSeconds : 0;
  if (playback.fadeSeconds > 0) playback.fadeFrom = _run->pose;
}

void Animator::GatherClips(int layer) {
  Playback& playback = LayerAt(layer);
  playback.clips.clear();
  Gather(_graph->Layers()[layer].states[playback.state].motion, 1, playback.clips);
}

void Animator::Gather(const Motion& motion, float weight, std::vector<WeightedClip>& clips) const {
  if (weight <= 0) return;
  if (motion.children.empty()) {
    if (const auto* clip = _clips->Find(motion.clip)) clips.push_back({clip, weight});
    return;
  }
  const float value = GetFloat(motion.parameter);
  const auto above = static_cast<size_t>(std::ranges::upper_bound(motion.stops, value) - motion.stops.begin());
  const size_t low = above == 0 ? 0 : above - 1, high = std::min(above, motion.stops.size() - 1);
  // With stops 0, 2 and 5 and a value of 3, share is 1/3: the second child gets 2/3 of the weight,
  // the third 1/3. A child left with no weight is dropped by the check at the top.
  const float share = InverseLerp(motion.stops[low], motion.stops[high], value);
  Gather(motion.children[low], weight * (1 - share), clips);
  Gather(motion.children[high], weight * share, clips);
}

}  // namespace Velmora
