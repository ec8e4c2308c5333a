/*
 * Turns the clips playing on each layer into poses for scene objects, less often the farther away
 * the viewer is. NoteSeen sets that rate and, when an animator comes into view with an old pose,
 * gathers its clips and poses it at once. Pose starts from the rest poses, lets PoseLayer write
 * the layers in order, so that later ones cover earlier ones, and then moves the objects. The
 * scratch poses are shared by all animators, so two must not pose at the same time.
 */
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace Velmora {
namespace {

// Metres from the camera beyond which a pose is held for two frames, and for four.
constexpr float kHalfRateDistance = 30, kQuarterRateDistance = 70;

// Scratch poses, kept so that a frame allocates nothing.
std::vector<NodePose> blended, sampled;

void SampleClip(const AnimationSet& set, const AnimationSet::Clip& clip, float fraction, std::vector<NodePose>& pose) {
  pose.resize(set.Targets().size());
  // Begins at rest, because the scratch vector still holds an earlier sample.
  std::ranges::transform(set.Targets(), pose.begin(), &AnimationSet::Target::rest);
  clip.Sample(fraction * clip.length, pose);
}

}  // namespace

void Animator::NoteSeen(float distance) {
  const int framesPerPose = distance < kHalfRateDistance ? 1 : distance < kQuarterRateDistance ? 2 : 4;
  const bool seenByAnother = _run->seenFrame == Time::FrameCount();
  const bool cameIntoView = !seenByAnother && _run->seenFrame != Time::FrameCount() - 1;
  // The nearest viewer of a frame decides: seen from 50 m and then from 20 m, the value goes from
  // 2 to min(2, 1) = 1.
  _run->framesPerPose = seenByAnother ? std::min(_run->framesPerPose, framesPerPose) : framesPerPose;
  _run->seenFrame = Time::FrameCount();

  if (!_graph || !_clips || !IsRunning() || FramesSincePosed() == 0) return;
  if (!cameIntoView && _run->posedFrame >= 0) return;
  for (int layer = 0; layer < std::ssize(_graph->Layers()); ++layer) GatherClips(layer);
  Pose();
}

bool Animator::IsPosedThisFrame() const { return FramesSincePosed() == 0; }

int64_t Animator::FramesSincePosed() const {
  // Never posed counts as longer ago than any real frame.
  return _run->posedFrame < 0 ? INT64_MAX : Time::FrameCount() - _run->posedFrame;
}

void Animator::Bind() {
  for (const AnimationSet::Target& target : _clips->Targets()) {
    // Each target gets an entry, found or not, since these indices must match those of the targets
    // and of the pose.
    _run->objects.emplace_back(GetObject().FindDescendant(target.name));
  }
  for (size_t layer = 0; layer < _run->layers.size(); ++layer) {
    const std::vector<std::string>& mask = _graph->Layers()[layer].mask;
    for (size_t target = 0; target < _run->objects.size(); ++target) {
      const Object* object = _run->objects[target].Get();
      const auto holdsObject = [&](const std::string& name) {
        const Object* top = GetObject().FindDescendant(name);
        return top && object && object->IsInside(*top);
      };
      if (mask.empty() || std::ranges::any_of(mask, holdsObject)) _run->layers[layer].targets.push_back(target);
    }
  }
}

void Animator::Pose() {
  if (_run->objects.empty()) Bind();
  const std::vector<AnimationSet::Target>& targets = _clips->Targets();
  _run->pose.resize(targets.size());
  std::ranges::transform(targets, _run->pose.begin(), &AnimationSet::Target::rest);
  for (int layer = 0; layer < std::ssize(_run->layers); ++layer) PoseLayer(layer);

  for (size_t i = 0; i < targets.size(); ++i) {
    Object* object = _run->objects[i].Get();
    if (!object) continue;
    object->SetLocalPose(_run->pose[i].position, _run->pose[i].rotation);
    if (targets[i].scales) object->SetLocalScale(_run->pose[i].scale);
  }
  _run->posedFrame = Time::FrameCount();
}

void Animator::PoseLayer(int layer) {
  const Playback& playback = _run->layers[layer];
  const bool loops = _graph->Layers()[layer].states[playback.state].loops;
  const auto fraction = static_cast<float>(loops ? playback.time - std::floor(playback.time) : playback.time);

  float total = 0;
  for (const auto& [clip, weight] : playback.clips) {
    const bool first = total == 0;
    total += weight;
    SampleClip(*_clips, *clip, fraction, first ? blended : sampled);
    if (first) continue;
    // Keeps a running weighted mean: weights 1, 1 and 2 blend by 1/2 and then by 2/4, which leaves
    // shares of 1/4, 1/4 and 1/2.
    for (const size_t target : playback.targets) blended[target].BlendTo(sampled[target], weight / total);
  }

  const bool fading = playback.seconds < playback.fadeSeconds;
  const float remaining = 1 - SmoothStep(0, playback.fadeSeconds, playback.seconds);
  for (const size_t target : playback.targets) {
    // When no clip has weight, what the layers below have written stays.
    if (total > 0) _run->pose[target] = blended[target];
    if (fading) _run->pose[target].BlendTo(playback.fadeFrom[target], remaining);
  }
}

}  // namespace Velmora
