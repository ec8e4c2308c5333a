/*
 * Builds and rearranges the scene tree and tells components about the changes. LinkTo and Unlink
 * keep _parent and _children in step and notify the parent's components. SetActive, SetParent and
 * Attach end in Lifecycle's Refresh, so components wake or stop only once the tree is settled. A
 * root hangs from its scene's hidden top object, so Parent() is null where _parent is not: Path
 * and Root stop at the first, while IsInside climbs by the second.
 */
#include "engine/scene/object.h"

#include <fmt/core.h>

#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_stack.h"

namespace Velmora {

Object::Object(std::string name) : _name(std::move(name)) {}

// Leaves out the links, the components and _shown, so a copy starts detached and hidden;
// Lifecycle::CopyTree adds the rest.
Object::Object(const Object& original, CopyTag)
    : Tracked(original),
      _localPosition(original._localPosition),
      _localRotation(original._localRotation),
      _localScale(original._localScale),
      _active(original._active),
      _watchesMoves(original._watchesMoves),
      _layer(original._layer),
      _name(original._name),
      _tag(original._tag) {}

Object::~Object() {
  for (Object* child : std::exchange(_children, {})) delete child;
  // One by one, so that a destructor finds its remaining siblings in a sound list.
  while (!_components.empty()) {
    const std::unique_ptr<Component> last = std::move(_components.back());
    _components.pop_back();
  }
}

Object& Object::Create(std::string name) { return SceneStack::Get().ParentOfNewRoots().CreateChild(std::move(name)); }

Object& Object::CreateTemplate(std::string name) {
  return SceneStack::Get().ParentOfNewTemplates().CreateChild(std::move(name));
}

Object& Object::CreateChild(std::string name, Vec3 localPosition) {
  Object& child = *new Object(std::move(name));
  child._localPosition = localPosition;
  child._layer = _layer;
  // Taken over without a Refresh, because a new object has no components to wake.
  child._shown = _shown;
  child.LinkTo(*this);
  return child;
}

Object* Object::FindWithTag(std::string_view tag) { return Lifecycle::Get().FindWithTag(tag); }

// Stops below the hidden top: Wheels in Body in the root Car gives "Car/Body/Wheels".
std::string Object::Path() const { return Parent() ? _parent->Path() + "/" + _name : _name; }

void Object::SetTag(std::string tag) {
  // Noted only on going from no tag to some tag. On later changes it is listed already, and the
  // search compares the present tag.
  if (_tag.empty() && !tag.empty()) Lifecycle::Get().NoteTagged(*this);
  _tag = std::move(tag);
}

void Object::SetLayer(int layer) {
  // Checked before the cast to uint8_t, which would turn 256 into 0. LayerMask has 32 bits, so 31
  // is the last to pass.
  if (layer < 0 || layer >= std::numeric_limits<LayerMask>::digits) {
    throw std::out_of_range(fmt::format("There is no layer {}", layer));
  }
  if (std::exchange(_layer, static_cast<uint8_t>(layer)) == layer) return;
  for (const auto& component : _components) component->OnLayerChanged();
}

void Object::SetLayerOfTree(int layer) {
  SetLayer(layer);
  for (Object* child : _children) child->SetLayerOfTree(layer);
}

void Object::SetActive(bool active) {
  if (std::exchange(_active, active) == active) return;
  if (_parent) _parent->NotifyTreeChanged(false);
  Lifecycle::Get().Refresh(*this);
}

Object& Object::Root() { return Parent() ? _parent->Root() : *this; }

void Object::SetParent(Object* parent, Keep keep) {
  if (!parent) parent = &Lifecycle::TopOf(*this);
  if (parent == _parent || _destroyed) return;
  // A cycle would leave the recursive walks without an end. Thrown before anything has changed.
  if (parent->IsInside(*this)) throw std::invalid_argument(fmt::format("{} cannot go inside itself", Path()));

  if (keep == Keep::WorldPose) {
    const Vec3 parentScale = parent->WorldScale();
    const bool invertible = parentScale.x != 0 && parentScale.y != 0 && parentScale.z != 0;
    if (invertible) {
      // World values are read before the fields are written. Unrotated at x 10, under a parent at
      // x 4 with scale 2, local x becomes 3 and a world scale of 1 becomes 0.5. A parent scale of
      // 0 on an axis cannot be divided out, so the local pose stays then.
      const Vec3 position = parent->PointToLocal(Position());
      const Quat rotation = glm::normalize(Inverse(parent->Rotation()) * Rotation());
      _localScale = WorldScale() / parentScale;
      _localPosition = position;
      _localRotation = rotation;
    }
  }
  Unlink();
  LinkTo(*parent);
  MarkMoved();
  NotifyTreeChanged(true);
  // Last, so that whatever wakes or stops here finds the new parent and pose in place.
  Lifecycle::Get().Refresh(*this);
}

// The object must have no parent yet: this does not take it out of an old list.
void Object::LinkTo(Object& parent) {
  _parent = &parent;
  parent._children.push_back(this);
  parent.NotifyTreeChanged(false);
}

void Object::Unlink() {
  if (!_parent) return;
  std::erase(_parent->_children, this);
  std::exchange(_parent, nullptr)->NotifyTreeChanged(false);
}

// Calls components directly, not through Lifecycle::Invoke, so an exception reaches whoever
// changed the tree.
void Object::NotifyTreeChanged(bool descendantsToo) {
  for (const auto& component : _components) component->OnTreeChanged();
  if (!descendantsToo) return;
  for (Object* child : _children) child->NotifyTreeChanged(true);
}

int Object::SiblingIndex() const {
  return _parent ? static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin()) : 0;
}

void Object::SetSiblingIndex(int index) {
  if (!_parent) return;
  std::vector<Object*>& siblings = _parent->_children;
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (siblings[index] == this) return;
  // The index counts after removal: moving the first of four to 2 erases it, then inserts it
  // behind the two that moved up, so it ends at 2.
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + index, this);
  _parent->NotifyTreeChanged(false);
}

bool Object::IsInside(const Object& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

Object* Object::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Object* child : _children) {
    if (child->_name != path.substr(0, slash)) continue;
    // For "Body/Wheels", a first Body without Wheels does not end the search; a second child named
    // Body is tried too.
    if (Object* found = slash == path.npos ? child : child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Object* Object::FindDescendant(std::string_view name) const {
  for (Object* child : _children) {
    // Depth first: a match below the first child wins over the second child itself.
    if (Object* found = child->_name == name ? child : child->FindDescendant(name)) return found;
  }
  return nullptr;
}

void Object::Attach(std::unique_ptr<Component> component, const Detail::ComponentType& type) {
  Component& added = *_components.emplace_back(std::move(component));
  added._object = this;
  added._type = &type;
  _watchesMoves |= type.watchesMoves;
  // After _object and _type are set, since waking reads both.
  Lifecycle::Get().Refresh(added);
}

// The visitor must not change the tree while the lists are walked; Lifecycle::DestroyNow just
// takes notes in it.
void Object::ForEachComponent(Search search, const std::function<void(Component&)>& visit) const {
  for (const auto& component : _components) visit(*component);
  for (const Object* child : _children) {
    if (search == Search::All || child->_active) child->ForEachComponent(search, visit);
  }
}

void Object::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(fmt::format("{} has no {}", Path(), ReadableName(type)));
}

Object& Instantiate(const Object& original, const Placement& placement) {
  Object& parent = placement.parent ? *placement.parent : SceneStack::Get().ParentOfNewRoots();
  return Lifecycle::Get().Copy(original, parent, placement);
}

// Queues a Ref, so an object destroyed before the frame ends is passed over.
void Destroy(Object& object) { Lifecycle::Get().DestroyLater(object); }
void Destroy(Component& component) { Lifecycle::Get().DestroyLater(component); }
void DestroyNow(Object& object) { Lifecycle::Get().DestroyNow(object); }
void DestroyNow(Component& component) { Lifecycle::Get().DestroyNow(component); }
void KeepAcrossScenes(Object& object) { SceneStack::Get().Keep(object); }

}  // namespace Velmora
