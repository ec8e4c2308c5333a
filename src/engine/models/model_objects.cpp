/*
 * Builds scene objects from a prepared Model. Instantiate makes and places a root, and BuildInto
 * fills it in two passes: first an object for each node, then renderers and colliders. The passes
 * are separate because a skin may name joints anywhere in the node list. Object i belongs to node
 * i throughout.
 */
#include "engine/animation/animator.h"
#include "engine/models/model.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/terrain.h"

namespace Velmora {

Object& Model::Instantiate(const Placement& placement) const {
  // Built while switched off, so that everything wakes together and in its place.
  Object& root = Object::Create(_name);
  root.SetActive(false);
  // Comes before the position and rotation: a later change of parent that keeps the local pose
  // could carry the root away from them.
  root.SetParent(placement.parent, Keep::LocalPose);
  if (placement.position) root.SetPosition(*placement.position);
  if (placement.rotation) root.SetRotation(*placement.rotation);
  BuildInto(root);
  root.SetActive(placement.active.value_or(true));
  return root;
}

void Model::BuildInto(Object& root) const {
  std::vector<Object*> objects;
  for (const Node& node : _nodes) {
    const NodeData& data = node.data;
    // Parents must stand before their children in _nodes, since a parent's object is looked up in
    // the list built so far. A negative parent means the root.
    Object& object = (data.parent < 0 ? root : *objects[data.parent]).CreateChild(data.name);
    object.SetLocalPose(data.position, data.rotation);
    object.SetLocalScale(data.scale);
    object.SetLayer(data.layer);
    object.SetTag(data.tag);
    object.SetActive(data.active);
    objects.push_back(&object);
  }
  // Added before the renderers, because a skinned one fetches the Animator from the root.
  if (_clips) root.Add<Animator>().SetClips(_clips);
  for (size_t i = 0; i < _nodes.size(); ++i) {
    if (_nodes[i].data.mesh >= 0) AddRenderer(_nodes[i], *objects[i], objects, root);
    AddColliders(_nodes[i], *objects[i]);
  }
}

// Terrain takes precedence over a skin, and a skin over a plain mesh. The settings after the
// choice are common to all three.
void Model::AddRenderer(const Node& node, Object& object, std::span<Object* const> objects, Object& root) const {
  const std::shared_ptr<Mesh>& mesh = _meshes[node.data.mesh];
  Renderer* renderer = nullptr;
  if (node.terrain) {
    renderer = &object.Add<Terrain>(node.terrain);
  } else if (node.data.skin >= 0) {
    const Skin& skin = _skins[node.data.skin];
    auto& skinned = object.Add<SkinnedMeshRenderer>();
    skinned.mesh = mesh;
    skinned.inverseBindMatrices = skin.inverseBindMatrices;
    skinned.animator = root.Get<Animator>();
    // Joints are node indices, resolved to the objects of this copy, so that each copy moves its
    // own bones.
    for (const int joint : skin.joints) skinned.bones.emplace_back(objects[joint]);
    renderer = &skinned;
  } else {
    renderer = &object.Add<MeshRenderer>(mesh, nullptr);
  }

  // Leaves exactly one entry for each part, in the mesh's order, whatever the renderer started
  // with. A part without a material gets null.
  renderer->materials.clear();
  for (const MeshData::Part& part : mesh->Data().parts) {
    renderer->materials.push_back(part.material < 0 ? nullptr : _materials[part.material]);
  }
  renderer->castsShadow = node.data.castsShadow;
  renderer->nearDistance = node.data.nearDistance;
  renderer->farDistance = node.data.farDistance;
  renderer->detailBounds = node.detailBounds;
}

void Model::AddColliders(const Node& node, Object& object) const {
  // Without a name the collider's material is left alone, so a new collider goes on reporting the
  // plain one.
  const auto setMaterial = [](Collider& collider, const std::string& name) {
    if (!name.empty()) collider.SetMaterial(PhysicsMaterial::Named(name));
  };
  const auto add = [&](const ColliderData& data) -> Collider& {
    switch (data.shape) {
      case ColliderData::Shape::Sphere: return object.Add<SphereCollider>(data.radius, data.center);
      case ColliderData::Shape::Capsule: return object.Add<CapsuleCollider>(data.radius, data.height, data.center);
      // PrepareNode made this shape when the model was constructed.
      case ColliderData::Shape::Mesh: return object.Add<MeshCollider>(_shapes[data.mesh], data.center);
      default: return object.Add<BoxCollider>(data.size, data.center);
    }
  };

  // The ground is added besides the colliders that the node lists.
  if (node.ground) setMaterial(object.Add<MeshCollider>(node.ground), node.data.terrain->material);
  for (const ColliderData& data : node.data.colliders) setMaterial(add(data).SetTrigger(data.trigger), data.material);
}

}  // namespace Velmora
