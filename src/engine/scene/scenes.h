#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/routine.h"

namespace Velmora {

class Object;

// A set of root objects that come alive together and go together.
class Scene : public Tracked {
 public:
  explicit Scene(std::string name);
  ~Scene() override;

  const std::string& Name() const { return _name; }
  std::vector<Object*> Roots() const;

 private:
  friend class Lifecycle;

  std::string _name;
  Ref<Object> _top;        // hidden parent of the roots
  Ref<Object> _templates;  // hidden parent of the templates; never shown
};

// How a scene is built: steps that create objects with Object::Create and wire them. Nothing wakes before the last
// step has run. A load runs as many steps a frame as fit in a few milliseconds.
using SceneSteps = std::vector<std::function<void()>>;

enum class SceneMode {
  Single,    // replaces every loaded scene
  Additive,  // joins them
};

// A scene on its way in. Copies share one state.
class SceneLoad {
 public:
  struct State;
  explicit SceneLoad(std::shared_ptr<State> state) : _state(std::move(state)) {}

  // Rises to 0.9 while the scene is built, and is 1 once it is alive.
  float Progress() const;
  // Alive, or failed.
  bool IsDone() const;
  // Empty until the scene is alive, and when a step threw or the load was cancelled.
  Ref<Scene> GetScene() const;
  // While false, the built scene waits at 0.9.
  void AllowActivation(bool allow) const;
  void Cancel() const;
  Until operator co_await() const;

 private:
  std::shared_ptr<State> _state;
};

namespace Scenes {

// `plan` is asked for the steps at each load, so that they can share state of that load.
void Register(std::string name, std::function<SceneSteps()> plan);

// A load never completes within the call. A single load cancels every load that is still under way.
SceneLoad Load(const std::string& name, SceneMode mode = SceneMode::Single);
SceneLoad Load(std::string name, SceneSteps steps, SceneMode mode);
// Builds a scene ahead of its load, to overlap a wait: it rests at 0.9 without coming alive until a single Load of the
// same name takes it over. A single load of another scene cancels it. Nothing happens while one is already under way.
void BuildAhead(const std::string& name);
// Destroys an additive scene at the end of the frame.
void Unload(Scene& scene);

// The last scene loaded alone; before any, an empty one without a name.
Scene& Main();
// The roots of every live scene, and the objects kept across scenes.
std::vector<Object*> AllRoots();
bool IsLoading();

}  // namespace Scenes

}  // namespace Velmora
