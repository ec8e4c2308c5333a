#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/scenes.h"

namespace Velmora {

// Internal to engine/scene: wakes, enables, calls and destroys components. One exists for as long as the Loop does.
//
// Any callback may change the tree. So a walk first notes the components and then calls them, checking each as it
// comes to it, and nothing is deleted before the end of the frame.
class Lifecycle {
 public:
  Lifecycle();
  ~Lifecycle();
  static Lifecycle& Get();

  // Makes the hidden parents of a scene's roots and templates.
  static void Prepare(Scene& scene);
  static Object& Top(const Scene& scene) { return *scene._top; }
  static Object& Templates(const Scene& scene) { return *scene._templates; }
  // The hidden parent at the top of the object's tree.
  static Object& TopOf(Object& object);
  void Show(Scene& scene);
  void DestroyNow(Scene& scene);

  // Brings the shown flags of a subtree, and its components, in line with its switches.
  void Refresh(Object& object);
  void Refresh(Component& component);
  Object& Copy(const Object& original, Object& parent, const Placement& placement);

  void NoteTagged(Object& object);
  Object* FindWithTag(std::string_view tag) const;

  void StartNew();
  void Call(Detail::Callback callback);

  void DestroyLater(Object& object) { _doomedObjects.emplace_back(object); }
  void DestroyLater(Component& component) { _doomedComponents.emplace_back(component); }
  void DestroyNow(Object& object);
  void DestroyNow(Component& component);
  // Only outside any callback.
  void EndFrame();

 private:
  // The running components of one type that have one callback. Leaving makes a hole, closed before the next pass.
  struct CallList {
    const Detail::ComponentType* type = nullptr;
    std::vector<Component*> components;
    bool hasHoles = false;
  };
  struct Schedule {
    std::unordered_map<const Detail::ComponentType*, CallList> byType;
    std::vector<CallList*> inOrder;
    bool sorted = true;
  };

  void SetShown(Object& object, bool shown);
  void Wake(Component& component);
  void SyncRunning(Component& component);
  void Join(Component& component);
  void Leave(Component& component);
  void Tidy(Detail::Callback callback);
  static void Invoke(Component& component, void (Component::*callback)(), std::string_view name);
  static void NotifyDestroyed(Component& component);
  static void Forget(Component& component);
  static void Forget(Object& object);
  static void Reserve(const Object& original, CopyScope& scope);
  static std::unique_ptr<Object> CopyTree(const Object& original);

  Schedule _schedules[Detail::kCallbackCount];
  std::vector<Component*> _noted;  // a stack: each walk in progress owns a run of it
  std::vector<Ref<Component>> _unstarted;
  std::vector<Ref<Object>> _tagged;
  std::vector<Ref<Object>> _doomedObjects;
  std::vector<Ref<Component>> _doomedComponents;
  std::vector<std::unique_ptr<Tracked>> _destroyed;
};

// The class's name as it is written, for the log.
std::string ReadableName(const std::type_info& type);

}  // namespace Velmora
