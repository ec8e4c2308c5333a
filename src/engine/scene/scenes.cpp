/*
 * Builds scenes step by step over several frames, brings them alive and takes them down again. A
 * load enters the SceneStack's list, and each AdvanceLoads moves it one stage on: some building
 * steps, then activation, or its removal once cancelled. Callers hold a SceneLoad, which shares
 * its State with that list and so can still be asked after the load has left it. Unloading is
 * queued until EndFrame. The functions in Scenes reach the stack through the current pointer, so
 * apart from Register they need a living SceneStack.
 */
#include "engine/scene/scenes.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_stack.h"

namespace Velmora {

// Owns the scene through underConstruction until Activate hands it to the stack; from then on that
// pointer is null and live only refers to the scene. A cancelled load also ends with done set, but
// with live empty.
struct SceneLoad::State {
  SceneMode mode = SceneMode::Single;
  SceneSteps steps;
  size_t nextStep = 0;
  std::unique_ptr<Scene> underConstruction;
  Ref<Scene> live;
  float progress = 0;
  double buildSeconds = 0;  // in its steps, on the machine's clock
  int buildFrames = 0;
  bool mayActivate = true;
  bool isAhead = false;  // built ahead, and not yet taken over by a load
  bool cancelled = false;
  bool done = false;
};

namespace {

constexpr float kBuiltProgress = 0.9f;
// The budget of one Build call, so two loads under way may each spend 4 ms in a frame.
constexpr double kBuildSecondsPerFrame = 0.004;

SceneStack* current = nullptr;

// A static inside the function is made on first use, so Register can be called even while other
// globals are being initialised.
std::map<std::string, std::function<SceneSteps()>>& Plans() {
  static std::map<std::string, std::function<SceneSteps()>> plans;
  return plans;
}

std::unique_ptr<Scene> MakeLiveScene() {
  auto scene = std::make_unique<Scene>("");
  Lifecycle::Get().Show(*scene);
  return scene;
}

}  // namespace

Scene::Scene(std::string name) : _name(std::move(name)) { Lifecycle::Prepare(*this); }

Scene::~Scene() { Lifecycle::Get().DestroyNow(*this); }

std::vector<Object*> Scene::Roots() const {
  if (!_top) return {};
  return {_top->Children().begin(), _top->Children().end()};
}

float SceneLoad::Progress() const { return _state->progress; }
bool SceneLoad::IsDone() const { return _state->done; }
Ref<Scene> SceneLoad::GetScene() const { return _state->live; }
void SceneLoad::AllowActivation(bool allow) const { _state->mayActivate = allow; }
void SceneLoad::Cancel() const { _state->cancelled = true; }

Until SceneLoad::operator co_await() const {
  // Captures the shared state rather than the handle, so the wait outlives a temporary SceneLoad.
  // It ends for a cancelled load as well; the waiter tells the two apart by GetScene().
  return Until([state = _state] { return state->done; });
}

SceneStack::SceneStack() : _kept(MakeLiveScene()) {
  _live.push_back(MakeLiveScene());
  current = this;
}

SceneStack::~SceneStack() {
  Clear();
  _live.clear();
  _kept.reset();
  Lifecycle::Get().EndFrame();
  // Comes last, so that callbacks run by the teardown can still reach Get().
  current = nullptr;
}

SceneStack& SceneStack::Get() {
  if (!current) throw std::logic_error("Scenes need a Loop");
  return *current;
}

std::vector<Object*> SceneStack::AllRoots() const {
  std::vector<Object*> roots = _kept->Roots();
  for (const auto& scene : _live) std::ranges::copy(scene->Roots(), std::back_inserter(roots));
  return roots;
}

Object& SceneStack::ParentOfNewRoots() const {
  // While a building step runs, new roots go into the scene being built and stay asleep with it;
  // at other times they join the main scene.
  return Lifecycle::Top(_building ? *_building->underConstruction : Main());
}

Object& SceneStack::ParentOfNewTemplates() const {
  // Templates made by an additive scene's steps go to the main scene, and so remain when the
  // additive one is unloaded. Those of a single scene go into that scene, since the present main
  // one is about to be destroyed.
  const bool nextMain = _building && _building->mode == SceneMode::Single;
  return Lifecycle::Templates(nextMain ? *_building->underConstruction : Main());
}

// Moves the object under the kept scene, which single loads leave alone; it stays there until
// Clear. A template must go under the templates' parent, because under the ordinary one it would
// be shown.
void SceneStack::Keep(Object& object) const {
  const Object* top = &Lifecycle::TopOf(object);
  const bool isTemplate =
      top == &ParentOfNewTemplates() || top == &Lifecycle::Templates(Main()) || top == &Lifecycle::Templates(*_kept);
  object.SetParent(isTemplate ? &Lifecycle::Templates(*_kept) : &Lifecycle::Top(*_kept));
}

SceneLoad SceneStack::Load(std::string name, SceneSteps steps, SceneMode mode) {
  if (mode == SceneMode::Single) {
    // On a takeover the steps passed in are dropped, and those given to BuildAhead carry on from
    // where they are. With isAhead unset, another single Load of the same name no longer finds
    // this one: it cancels it and starts afresh.
    if (const auto ahead = BuiltAhead(name)) {
      CancelLoads(ahead.get());
      ahead->isAhead = false;
      ahead->mayActivate = true;
      return SceneLoad(ahead);
    }
    CancelLoads(nullptr);
  }
  const auto load = std::make_shared<SceneLoad::State>();
  load->mode = mode;
  load->steps = std::move(steps);
  load->underConstruction = std::make_unique<Scene>(std::move(name));
  _loads.push_back(load);
  return SceneLoad(load);
}

void SceneStack::BuildAhead(std::string name, SceneSteps steps) {
  // Ordinary loads of that name count too, not just those built ahead. The scene pointer is tested
  // because a load that has just been activated or cancelled stays in the list without one until
  // AdvanceLoads erases it.
  const auto isUnderWay = [&name](const auto& load) {
    return !load->cancelled && load->underConstruction && load->underConstruction->Name() == name;
  };
  if (std::ranges::any_of(_loads, isUnderWay)) return;
  const auto load = std::make_shared<SceneLoad::State>();
  load->steps = std::move(steps);
  load->underConstruction = std::make_unique<Scene>(std::move(name));
  load->mayActivate = false;
  load->isAhead = true;
  _loads.push_back(load);
}

std::shared_ptr<SceneLoad::State> SceneStack::BuiltAhead(const std::string& name) const {
  const auto found = std::ranges::find_if(_loads, [&name](const auto& load) {
    return load->isAhead && !load->cancelled && load->underConstruction && load->underConstruction->Name() == name;
  });
  return found == _loads.end() ? nullptr : *found;
}

void SceneStack::CancelLoads(const SceneLoad::State* spared) {
  // Only marks them, since the caller may be a step of one of these loads, whose scene must not
  // vanish beneath it. Advance drops the scene later. Using |= keeps an earlier cancellation of
  // the spared load.
  for (const auto& load : _loads) load->cancelled |= load.get() != spared;
}

void SceneStack::AdvanceLoads() {
  // Steps and callbacks may add loads, which can move the vector's storage: hence an index instead
  // of iterators, and a count taken beforehand that leaves new loads to the next call.
  for (size_t i = 0, count = _loads.size(); i < count; ++i) Advance(*_loads[i]);
  std::erase_if(_loads, [](const auto& load) { return load->done; });
}

void SceneStack::Advance(SceneLoad::State& load) {
  // Tested first, so a load whose last step failed is dropped although its progress has reached
  // kBuiltProgress.
  if (load.cancelled) {
    load.underConstruction.reset();
    load.steps.clear();
    load.done = true;
  } else if (load.progress < kBuiltProgress) {
    Build(load);
  } else if (load.mayActivate) {
    Activate(load);
  }
}

void SceneStack::Build(SceneLoad::State& load) {
  const std::string where = fmt::format("building the scene {}", load.underConstruction->Name());
  const Stopwatch spent;
  _building = &load;
  while (load.nextStep < load.steps.size() && !load.cancelled) {
    if (!Guarded(where, load.steps[load.nextStep++])) load.cancelled = true;
    // Checked after the step, so each call makes headway however slow the steps are. With steps of
    // 3 ms, the first leaves time for a second, and the loop stops at 6 ms.
    if (spent.Seconds() > kBuildSecondsPerFrame) break;
  }
  _building = nullptr;
  load.buildSeconds += spent.Seconds();
  ++load.buildFrames;

  const bool built = load.nextStep == load.steps.size();
  // With one of four steps run this is 0.9 * 1 / 4 = 0.225. An empty list counts as built at once,
  // which also avoids dividing by zero.
  load.progress = built ? kBuiltProgress : kBuiltProgress * load.nextStep / load.steps.size();
  if (built && !load.cancelled) {
    Log::Info("Built the scene {} in {:.1f} ms over {} frames", load.underConstruction->Name(),
              load.buildSeconds * 1000, load.buildFrames);
  }
}

void SceneStack::Activate(SceneLoad::State& load) {
  load.steps.clear();
  load.live = load.underConstruction.get();
  std::vector<std::unique_ptr<Scene>> replaced;
  if (load.mode == SceneMode::Single) {
    CancelLoads(&load);
    replaced.swap(_live);
    _hasReplaced = true;
  }
  // The new scene is in the list before the old ones are destroyed, so Main() is valid in their
  // callbacks. They go in reverse order, the former main scene last.
  _live.push_back(std::move(load.underConstruction));
  while (!replaced.empty()) replaced.pop_back();

  load.progress = 1;
  load.done = true;
  // Shown last: objects that wake here already find the scene in the stack and the load done.
  Lifecycle::Get().Show(*load.live);
}

void SceneStack::EndFrame() {
  // The queue is emptied first, so an Unload called from a destroyed object's callback waits for
  // the next EndFrame.
  for (const Ref<Scene>& scene : std::exchange(_leaving, {})) {
    // The search skips the first place, so a request to unload the main scene is ignored and _live
    // keeps at least one scene. A scene that is already gone, or was queued twice, is not found
    // and is passed over.
    const auto place = std::ranges::find(_live.begin() + 1, _live.end(), scene.Get(), &std::unique_ptr<Scene>::get);
    if (place == _live.end()) continue;
    // Out of the list before its objects' callbacks run.
    const std::unique_ptr<Scene> leaving = std::move(*place);
    _live.erase(place);
  }
}

// A fresh main scene is in place before the old ones are destroyed, and the kept objects outlast
// the scenes that may use them. All loads are cancelled before AdvanceLoads, which then drops them
// without running a step.
void SceneStack::Clear() {
  std::vector<std::unique_ptr<Scene>> old = std::exchange(_live, {});
  _live.push_back(MakeLiveScene());
  while (!old.empty()) old.pop_back();
  std::exchange(_kept, MakeLiveScene()).reset();
  CancelLoads(nullptr);
  AdvanceLoads();
}

namespace Scenes {

// Registering a name again replaces its plan.
void Register(std::string name, std::function<SceneSteps()> plan) { Plans()[std::move(name)] = std::move(plan); }

SceneLoad Load(const std::string& name, SceneMode mode) {
  const auto plan = Plans().find(name);
  if (plan == Plans().end()) throw std::invalid_argument(fmt::format("There is no scene {}", name));
  return Load(name, plan->second(), mode);
}

SceneLoad Load(std::string name, SceneSteps steps, SceneMode mode) {
  return SceneStack::Get().Load(std::move(name), std::move(steps), mode);
}

void BuildAhead(const std::string& name) {
  const auto plan = Plans().find(name);
  if (plan == Plans().end()) throw std::invalid_argument(fmt::format("There is no scene {}", name));
  SceneStack::Get().BuildAhead(name, plan->second());
}

void Unload(Scene& scene) { SceneStack::Get().Unload(scene); }
Scene& Main() { return SceneStack::Get().Main(); }
std::vector<Object*> AllRoots() { return SceneStack::Get().AllRoots(); }
bool IsLoading() { return SceneStack::Get().IsLoading(); }

}  // namespace Scenes

}  // namespace Velmora
