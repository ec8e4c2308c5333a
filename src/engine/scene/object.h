#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Velmora {

// One bit for each of the 32 layers.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;
constexpr LayerMask MaskOf(std::integral auto... layers) { return (0u | ... | (1u << layers)); }

// Which pose stays the same when an object changes parent.
enum class Keep { WorldPose, LocalPose };
// Whether a search enters objects that are switched off. The object it starts from is always searched.
enum class Search { ActiveOnly, All };

// A node of the scene tree: a name, a pose, children and components. The tree owns it; hold it by Ref<Object>.
//
// Whatever is added to a shown object wakes at once. To wire things first, build them in a scene's builder, in a
// template, or under an object that is switched off.
class Object final : public Tracked {
 public:
  Object(const Object&) = delete;
  ~Object() override;

  // A new root object in the main scene, or in the scene being built.
  static Object& Create(std::string name);
  // A new root that never comes alive and that no search finds: build it, then copy it with Instantiate.
  // It goes with the main scene unless it is given to KeepAcrossScenes or Destroy.
  static Object& CreateTemplate(std::string name);
  // A new last child at the local origin, on this object's layer.
  Object& CreateChild(std::string name, Vec3 localPosition = {});
  // The first shown object with the tag, or null.
  static Object* FindWithTag(std::string_view tag);

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  // "Root/Child/Name".
  std::string Path() const;
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag);
  // 0..31.
  int Layer() const { return _layer; }
  void SetLayer(int layer);
  void SetLayerOfTree(int layer);

  // The object's own switch.
  bool IsActive() const { return _active; }
  void SetActive(bool active);
  // Active, with every ancestor, in a live scene.
  bool IsShown() const { return _shown; }

  // Null for a root.
  Object* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
  Object& Root();
  // Null makes it a root of the scene it is in.
  void SetParent(Object* parent, Keep keep = Keep::WorldPose);
  // Not valid after children are added, moved or destroyed at once.
  std::span<Object* const> Children() const { return _children; }
  int SiblingIndex() const;
  // Held within range, so a large index makes it last.
  void SetSiblingIndex(int index);
  // True for the object itself, too.
  bool IsInside(const Object& ancestor) const;
  // By a path of names, "Body/Wheels"; active or not; null when there is none.
  Object* Find(std::string_view path) const;
  // The first object of that name at any depth below; active or not.
  Object* FindDescendant(std::string_view name) const;

  Vec3 LocalPosition() const { return _localPosition; }
  Quat LocalRotation() const { return _localRotation; }
  Vec3 LocalEuler() const { return ToEuler(_localRotation); }
  Vec3 LocalScale() const { return _localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale);
  void SetLocalPose(Vec3 position, Quat rotation);

  // In scene space.
  const Mat4& WorldMatrix() const {
    if (_poseStale) UpdatePose();
    return _worldMatrix;
  }
  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  Quat Rotation() const {
    if (_poseStale) UpdatePose();
    return _worldRotation;
  }
  Vec3 Euler() const { return ToEuler(Rotation()); }
  // Exact unless a rotated object lies under an unevenly scaled one.
  Vec3 WorldScale() const;
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  void SetPose(Vec3 position, Quat rotation);
  void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
  // About the object's own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(_localRotation * FromEuler(degrees)); }
  void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }

  Vec3 PointToWorld(Vec3 local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
  Vec3 PointToLocal(Vec3 world) const;
  // Directions turn but are not scaled.
  Vec3 DirectionToWorld(Vec3 local) const { return Rotation() * local; }
  Vec3 DirectionToLocal(Vec3 world) const { return Inverse(Rotation()) * world; }

  template <class T, class... Args>
  T& Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Attach(std::unique_ptr<Component>(static_cast<Component*>(component)), Detail::kComponentType<T>);
    return *component;
  }
  // The first component that is a T, which may be a base class or an interface; null when there is none.
  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  // Throws when there is none.
  template <class T>
  T& Require() const {
    T* found = Get<T>();
    if (!found) ThrowMissing(typeid(T));
    return *found;
  }
  // On this object or its nearest ancestor.
  template <class T>
  T* GetInParents() const {
    for (const Object* object = this; object; object = object->_parent) {
      if (T* found = object->Get<T>()) return found;
    }
    return nullptr;
  }
  // On this object or below it, depth first.
  template <class T>
  T* GetInChildren(Search search = Search::ActiveOnly) const {
    if (T* found = Get<T>()) return found;
    for (const Object* child : _children) {
      if (search == Search::ActiveOnly && !child->_active) continue;
      if (T* found = child->GetInChildren<T>(search)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
    std::vector<T*> all;
    ForEachComponent(search, [&all](Component& component) {
      if (T* found = dynamic_cast<T*>(&component)) all.push_back(found);
    });
    return all;
  }
  std::span<const std::unique_ptr<Component>> Components() const { return _components; }

 private:
  friend class Lifecycle;

  explicit Object(std::string name);
  void Attach(std::unique_ptr<Component> component, const Detail::ComponentType& type);
  void ForEachComponent(Search search, const std::function<void(Component&)>& visit) const;
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;
  void LinkTo(Object& parent);
  void Unlink();
  void NotifyTreeChanged(bool descendantsToo);
  void MarkMoved();
  void UpdatePose() const;

  struct CopyTag {};
  Object(const Object& original, CopyTag);

  mutable Mat4 _worldMatrix;
  mutable Quat _worldRotation;
  Vec3 _localPosition;
  Quat _localRotation;
  Vec3 _localScale{1};
  mutable bool _poseStale = true;  // then so are all descendants'
  bool _active = true;
  bool _shown = false;
  bool _watchesMoves = false;
  bool _destroyed = false;
  uint8_t _layer = 0;
  Object* _parent = nullptr;       // a root's is its scene's hidden top object
  std::vector<Object*> _children;  // owned
  std::vector<std::unique_ptr<Component>> _components;
  std::string _name;
  std::string _tag;
};

// Where and how a copy starts. The pose is in scene space; without one the copy keeps the original's local pose.
struct Placement {
  Object* parent = nullptr;
  std::optional<Vec3> position;
  std::optional<Quat> rotation;
  std::optional<bool> active;  // false: set its fields, then switch it on
};

// Copies an object with its children and components. Refs inside the copy point into the copy.
Object& Instantiate(const Object& original, const Placement& placement = {});
// The same for the object of a component; returns that component's copy.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, const Placement& placement = {}) {
  return Instantiate(original.GetObject(), placement).template Require<T>();
}

// At the end of the frame. Until then it runs as before.
void Destroy(Object& object);
void Destroy(Component& component);
// At once. Refs to it are empty on return; its memory stays until the end of the frame, so a caller may be its own.
void DestroyNow(Object& object);
void DestroyNow(Component& component);

// The object becomes a root that survives scene changes. A template stays a template.
void KeepAcrossScenes(Object& object);

}  // namespace Velmora
