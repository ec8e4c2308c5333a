#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/scenes.h"

namespace Velmora {

// Internal to engine/scene: the live scenes and the loads under way. One exists for as long as the Loop does.
class SceneStack {
 public:
  SceneStack();
  ~SceneStack();
  static SceneStack& Get();

  Scene& Main() const { return *_live.front(); }
  std::vector<Object*> AllRoots() const;
  Object& ParentOfNewRoots() const;
  Object& ParentOfNewTemplates() const;
  void Keep(Object& object) const;

  SceneLoad Load(std::string name, SceneSteps steps, SceneMode mode);
  void BuildAhead(std::string name, SceneSteps steps);
  bool IsLoading() const { return !_loads.empty(); }
  void AdvanceLoads();
  void Unload(Scene& scene) { _leaving.emplace_back(scene); }
  void EndFrame();
  // Whether a scene loaded alone has replaced the others since the last call.
  bool TakeReplaced() { return std::exchange(_hasReplaced, false); }
  // Back to how it began: an empty main scene, and nothing kept.
  void Clear();

 private:
  void Advance(SceneLoad::State& load);
  void Build(SceneLoad::State& load);
  void Activate(SceneLoad::State& load);
  void CancelLoads(const SceneLoad::State* spared);
  std::shared_ptr<SceneLoad::State> BuiltAhead(const std::string& name) const;

  std::unique_ptr<Scene> _kept;
  std::vector<std::unique_ptr<Scene>> _live;  // the main scene first
  std::vector<std::shared_ptr<SceneLoad::State>> _loads;
  std::vector<Ref<Scene>> _leaving;
  const SceneLoad::State* _building = nullptr;  // while one of its steps runs
  bool _hasReplaced = false;
};

}  // namespace Velmora
