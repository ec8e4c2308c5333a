/*
 * Decides when components wake, start, run, stop and die. Refresh works out which objects are
 * shown, wakes their components and switches them on or off; those enabled for the first time wait
 * in _unstarted. Call lets StartNew start them, which enters them in call lists by type, and then
 * walks one callback's lists. Destruction runs the last callbacks and parks the memory in
 * _destroyed until EndFrame. Flags are written before the callback they lead to, so a callback
 * that re-enters this code finds them settled.
 */
#include "engine/scene/lifecycle.h"

#include <cxxabi.h>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Velmora {
namespace {

Lifecycle* current = nullptr;

struct FrameCallback {
  void (Component::*method)();
  std::string_view name;
};
// Indexed by Detail::Callback in Call, so the order here has to match that enum.
constexpr FrameCallback kFrameCallbacks[] = {{&Component::OnFixedStep, "OnFixedStep"},
                                             {&Component::OnFrame, "OnFrame"},
                                             {&Component::OnAfterFrame, "OnAfterFrame"}};

}  // namespace

std::string ReadableName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  return Text::Replace(name ? name.get() : type.name(), "Velmora::", "");
}

Lifecycle::Lifecycle() {
  if (current) throw std::logic_error("There is a Loop already");
  current = this;
}

Lifecycle::~Lifecycle() { current = nullptr; }

Lifecycle& Lifecycle::Get() {
  if (!current) throw std::logic_error("Objects need a Loop");
  return *current;
}

void Lifecycle::Prepare(Scene& scene) {
  // These two are owned by the scene until DestroyNow takes them.
  scene._top = new Object(scene._name);
  scene._templates = new Object(scene._name);
  // Show switches on _top alone, so a scene can be filled before anything in it wakes, and
  // templates stay asleep.
  scene._top->_active = scene._templates->_active = false;
}

Object& Lifecycle::TopOf(Object& object) { return object._parent ? TopOf(*object._parent) : object; }

void Lifecycle::Show(Scene& scene) { scene._top->SetActive(true); }

void Lifecycle::DestroyNow(Scene& scene) {
  if (scene._top) DestroyNow(*scene._top);
  if (scene._templates) DestroyNow(*scene._templates);
}

// Flags change in the whole subtree before any callback runs, and every noted component gets its
// turn to wake before the first is enabled.
void Lifecycle::Refresh(Object& object) {
  const bool shown = object._active && !object._destroyed && (!object._parent || object._parent->_shown);
  if (shown == object._shown) return;

  // Callbacks below may call Refresh again. The inner walk adds its run above this one and cuts it
  // off when done, so first to end stays intact; the vector may reallocate, hence the indexes.
  const size_t first = _noted.size();
  SetShown(object, shown);
  const size_t end = _noted.size();

  if (shown) {
    const auto order = [](const Component* component) { return component->_type->order; };
    const std::span noted = std::span(_noted).subspan(first);
    // One component that has not woken is enough to sort the whole run. The sort is stable: orders
    // 5, 1, 5 become 1, 5, 5, with a parent's 5 still before its child's.
    const bool firstTime = !std::ranges::all_of(noted, &Component::_awake);
    if (firstTime) std::ranges::stable_sort(noted, {}, order);
    for (size_t i = first; i < end; ++i) Wake(*_noted[i]);
  } else {
    for (size_t i = first; i < end; ++i) {
      if (_noted[i]->_hasRoutines) _noted[i]->StopRoutines();
    }
  }
  for (size_t i = first; i < end; ++i) SyncRunning(*_noted[i]);
  _noted.resize(first);
}

void Lifecycle::Refresh(Component& component) {
  Wake(component);
  SyncRunning(component);
}

void Lifecycle::SetShown(Object& object, bool shown) {
  object._shown = shown;
  for (const auto& component : object._components) _noted.push_back(component.get());
  for (Object* child : object._children) {
    if (child->_active && !child->_destroyed) SetShown(*child, shown);
  }
}

void Lifecycle::Wake(Component& component) {
  // An earlier callback in the same walk may have hidden this one; it then wakes when next shown.
  if (component._awake || component._destroyed || !component._object->_shown) return;
  component._awake = true;
  Invoke(component, &Component::OnWake, "OnWake");
}

void Lifecycle::SyncRunning(Component& component) {
  const bool running = component._awake && component._enabled && !component._destroyed && component._object->_shown;
  if (running == component._running) return;

  component._running = running;
  if (!running) {
    Leave(component);
    Invoke(component, &Component::OnDisable, "OnDisable");
    return;
  }
  if (component._started) {
    Join(component);
  } else {
    _unstarted.emplace_back(component);
  }
  Invoke(component, &Component::OnEnable, "OnEnable");
}

void Lifecycle::StartNew() {
  // Starting one component may bring more.
  for (size_t i = 0; i < _unstarted.size(); ++i) {
    Component* component = _unstarted[i].Get();
    // A component switched off and on again before its start is listed twice, and _started stops
    // the second entry. One that is off now is listed again by SyncRunning when next enabled.
    if (!component || !component->_running || component->_started) continue;
    component->_started = true;
    // Before OnStart, so that if OnStart switches the component off, Leave finds its slots to
    // clear.
    Join(*component);
    Invoke(*component, &Component::OnStart, "OnStart");
  }
  _unstarted.clear();
}

void Lifecycle::Join(Component& component) {
  for (int callback = 0; callback < Detail::kCallbackCount; ++callback) {
    if (!component._type->calls[callback]) continue;
    Schedule& schedule = _schedules[callback];
    // inOrder keeps pointers to these lists, which is sound because an unordered_map does not move
    // its elements when it grows.
    CallList& list = schedule.byType[component._type];
    if (!list.type) {
      list.type = component._type;
      schedule.inOrder.push_back(&list);
      schedule.sorted = false;
    }
    component._callSlots[callback] = static_cast<int>(list.components.size());
    list.components.push_back(&component);
  }
}

void Lifecycle::Leave(Component& component) {
  for (int callback = 0; callback < Detail::kCallbackCount; ++callback) {
    const int slot = std::exchange(component._callSlots[callback], -1);
    if (slot < 0) continue;
    CallList& list = _schedules[callback].byType[component._type];
    // Call may be walking this list, and the other components' slots are positions in it, so
    // nothing may shift here.
    list.components[slot] = nullptr;
    list.hasHoles = true;
  }
}

void Lifecycle::Tidy(Detail::Callback callback) {
  Schedule& schedule = _schedules[callback];
  if (!std::exchange(schedule.sorted, true)) {
    // Types of equal order go by name, whichever joined first.
    std::ranges::sort(schedule.inOrder, {}, [](const CallList* list) {
      return std::pair(list->type->order, ReadableName(list->type->info));
    });
  }
  for (CallList* list : schedule.inOrder) {
    if (!std::exchange(list->hasHoles, false)) continue;
    // Closing holes moves components up, so slots are numbered anew: of three with a hole at slot
    // 1, the last goes from 2 to 1. Call does this before its walk, where no index can be thrown
    // off.
    std::erase(list->components, nullptr);
    for (int slot = 0; Component * component : list->components) component->_callSlots[callback] = slot++;
  }
}

void Lifecycle::Call(Detail::Callback callback) {
  StartNew();
  Tidy(callback);
  const auto& [method, name] = kFrameCallbacks[callback];
  const std::vector<CallList*>& lists = _schedules[callback].inOrder;
  // Counts are taken before the callbacks they cover. A component that joins the list being walked
  // waits for the next pass; one that rejoins an existing list further on is still called in this
  // one.
  for (size_t i = 0, listCount = lists.size(); i < listCount; ++i) {
    const std::vector<Component*>& components = lists[i]->components;
    for (size_t slot = 0, count = components.size(); slot < count; ++slot) {
      if (components[slot]) Invoke(*components[slot], method, name);
    }
  }
}

void Lifecycle::Invoke(Component& component, void (Component::*callback)(), std::string_view name) {
  // An exception is logged and goes no further, so the rest of the walk still runs.
  try {
    (component.*callback)();
  } catch (...) {
    Log::CurrentException(
        fmt::format("{}::{} of {}", ReadableName(component._type->info), name, component._object->Path()));
  }
}

void Lifecycle::NoteTagged(Object& object) {
  // Empty Refs are swept out when the list would have to grow: full at 8 with 3 empty, it drops to
  // 5 and adds without reallocating.
  if (_tagged.size() == _tagged.capacity()) std::erase(_tagged, nullptr);
  _tagged.emplace_back(object);
}

Object* Lifecycle::FindWithTag(std::string_view tag) const {
  for (const Ref<Object>& object : _tagged) {
    if (object && object->_shown && object->_tag == tag) return object.Get();
  }
  return nullptr;
}

// Goes through the whole original before CopyTree makes anything, so an uncopyable component
// throws while there is nothing to undo.
void Lifecycle::Reserve(const Object& original, CopyScope& scope) {
  scope.Reserve(original);
  for (const auto& component : original._components) {
    if (!component->_type->copy) {
      throw std::logic_error(
          fmt::format("{} of {} cannot be copied", ReadableName(component->_type->info), original.Path()));
    }
    scope.Reserve(*component);
  }
  for (const Object* child : original._children) Reserve(*child, scope);
}

std::unique_ptr<Object> Lifecycle::CopyTree(const Object& original) {
  // Components go in directly, not by Attach, and the new object starts hidden, so nothing wakes
  // in a half-built tree.
  std::unique_ptr<Object> copy(new Object(original, Object::CopyTag{}));
  if (!copy->_tag.empty()) Get().NoteTagged(*copy);
  for (const auto& component : original._components) {
    Component& added = *copy->_components.emplace_back(component->_type->copy(*component));
    added._object = copy.get();
    added._type = component->_type;
  }
  for (const Object* child : original._children) {
    copy->_children.push_back(CopyTree(*child).release());
    copy->_children.back()->_parent = copy.get();
  }
  return copy;
}

Object& Lifecycle::Copy(const Object& original, Object& parent, const Placement& placement) {
  Object* copy = nullptr;
  {
    CopyScope scope;
    Reserve(original, scope);
    copy = CopyTree(original).release();
  }
  copy->_active = placement.active.value_or(original._active);
  copy->LinkTo(parent);
  // Scene-space poses depend on the parent, so they follow LinkTo. Refresh comes last, and OnWake
  // finds the copy in place.
  if (placement.position) copy->SetPosition(*placement.position);
  if (placement.rotation) copy->SetRotation(*placement.rotation);
  Refresh(*copy);
  return *copy;
}

void Lifecycle::NotifyDestroyed(Component& component) {
  if (std::exchange(component._destroyed, true)) return;
  Get().SyncRunning(component);
  if (component._awake) Invoke(component, &Component::OnDestroy, "OnDestroy");
}

void Lifecycle::Forget(Component& component) {
  component._destroyed = true;
  if (component._hasRoutines) component.StopRoutines();
  component.Untrack();
}

// Works on the subtree as it is now, so components that callbacks added after the walk took its
// notes are covered too.
void Lifecycle::Forget(Object& object) {
  object._destroyed = true;
  for (size_t i = 0; i < object._components.size(); ++i) Forget(*object._components[i]);
  for (size_t i = 0; i < object._children.size(); ++i) Forget(*object._children[i]);
  object.Untrack();
}

void Lifecycle::DestroyNow(Object& object) {
  if (std::exchange(object._destroyed, true)) return;
  // With _destroyed set the subtree counts as hidden, so routines stop and OnDisable runs before
  // the first OnDestroy.
  Refresh(object);

  const size_t first = _noted.size();
  object.ForEachComponent(Search::All, [this](Component& component) { _noted.push_back(&component); });
  for (size_t i = first, end = _noted.size(); i < end; ++i) {
    // A callback may have taken a child to safety.
    if (_noted[i]->_object->IsInside(object)) NotifyDestroyed(*_noted[i]);
  }
  _noted.resize(first);

  // Refs are emptied before Unlink notifies the parent's components. One entry in _destroyed
  // serves the subtree, as an object deletes its children.
  Forget(object);
  object.Unlink();
  _destroyed.emplace_back(&object);
}

void Lifecycle::DestroyNow(Component& component) {
  if (component._destroyed) return;
  NotifyDestroyed(component);
  Forget(component);
  auto& siblings = component._object->_components;
  // Looked up after the callbacks, which may have changed the list.
  const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  _destroyed.push_back(std::move(*place));
  siblings.erase(place);
}

void Lifecycle::EndFrame() {
  // Callbacks and destructors may doom more.
  while (!_doomedComponents.empty() || !_doomedObjects.empty() || !_destroyed.empty()) {
    // Each list is swapped for an empty one before its walk. If one object's OnDestroy dooms
    // another, that lands in the new list and the outer loop goes round again.
    for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
      if (component) DestroyNow(*component);
    }
    for (const Ref<Object>& object : std::exchange(_doomedObjects, {})) {
      if (object) DestroyNow(*object);
    }
    // In order: a component destroyed alone goes before the object that it still points to.
    for (auto& dead : std::exchange(_destroyed, {})) dead.reset();
  }
}

}  // namespace Velmora
