#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/animation_graph.h"
#include "engine/animation/animation_set.h"
#include "engine/animation/human_bone.h"
#include "engine/scene/component.h"

namespace Velmora {

// Plays clips on the objects below its own, as a graph of states and its parameters decide.
//
// A cross-fade starts from the pose last shown, so one may interrupt another without a jump. Disabling returns every
// layer to its first state; parameters keep their values.
class Animator : public Component {
 public:
  enum class Posing {
    Always,
    WhenSeen,  // states advance regardless, but objects move only while drawn, and less often far away
  };

  Posing posing = Posing::Always;

  // Clips find their objects by name. Until a graph is set, each is a looping state of its own name.
  void SetClips(std::shared_ptr<const AnimationSet> clips);
  const std::shared_ptr<const AnimationSet>& Clips() const { return _clips; }
  void SetGraph(std::shared_ptr<const AnimationGraph> graph);

  // Any parameter may be set, whether or not the graph reads it. A value that is not finite is ignored.
  void SetFloat(AnimationParameter parameter, float value);
  // One frame of an approach to `value` that takes about `easeSeconds`.
  void EaseFloat(AnimationParameter parameter, float value, float easeSeconds);
  void SetBool(AnimationParameter parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
  // Lasts until the states next advance, whether or not a transition takes it.
  void SetTrigger(AnimationParameter parameter) { _run->triggers.push_back(parameter); }
  float GetFloat(AnimationParameter parameter) const;

  // A state counts from the start of the fade into it.
  bool IsInState(std::string_view name, int layer = 0) const;
  float SecondsInState(int layer = 0) const;
  // How much of the state has played: 0..1, or in a looping state, on from there with each round.
  float NormalizedTime(int layer = 0) const;
  void SetNormalizedTime(float time, int layer = 0);
  // Enters a state without a fade. Throws for an unknown one.
  void Play(std::string_view state, float normalizedTime = 0, int layer = 0);

  // Null when there is no such object.
  Object* GetBone(HumanBone bone) const;
  bool IsHumanoid() const;

  // For a renderer that is about to draw what this animates, `distance` metres from its camera.
  void NoteSeen(float distance);
  // Whether the objects took the animated pose in this frame's animation; until the next pose they keep the last,
  // and whatever was laid over it.
  bool IsPosedThisFrame() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AnimationSystem;

  struct WeightedClip {
    const AnimationSet::Clip* clip;
    float weight;
  };

  // Where one layer of the graph stands.
  struct Playback {
    int state = 0;
    double time = 0;        // normalised
    float seconds = 0;      // since the state was entered
    float fadeSeconds = 0;  // 0 when not fading
    std::vector<NodePose> fadeFrom;
    std::vector<WeightedClip> clips;  // what the state plays at present
    std::vector<size_t> targets;      // those within the layer's mask
  };

  struct Run {
    std::vector<Playback> layers;
    std::vector<AnimationParameter> triggers;
    std::vector<Ref<Object>> objects;  // by target; empty until bound
    std::vector<NodePose> pose;        // by target
    int64_t posedFrame = -1;           // -1 until posed after being enabled
    int64_t seenFrame = -1;
    int framesPerPose = 1;
    size_t slot = 0;  // in the list of running animators
  };

  static void AdvanceAll();
  void Advance();
  void AdvanceLayer(int layer);
  bool Holds(const AnimationCondition& condition, const Playback& playback) const;
  void Enter(Playback& playback, int state, float fadeSeconds);
  void GatherClips(int layer);
  void Gather(const Motion& motion, float weight, std::vector<WeightedClip>& clips) const;
  Playback& LayerAt(int layer);
  const Playback& LayerAt(int layer) const;

  int64_t FramesSincePosed() const;
  void Bind();
  void Pose();
  void PoseLayer(int layer);

  std::shared_ptr<const AnimationSet> _clips;
  std::shared_ptr<const AnimationGraph> _graph;
  std::vector<std::pair<AnimationParameter, float>> _values;
  Fresh<Run> _run;
};

}  // namespace Velmora
