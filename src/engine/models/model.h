#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/model_data.h"
#include "engine/scene/object.h"
#include "engine/services/content_kind.h"

namespace Velmora {

class AnimationSet;
class CollisionShape;
class Material;
class Mesh;
struct TerrainGeometry;

// A model made ready for the scene. Its copies share meshes, materials, collision shapes and clips, so making one
// only creates objects: one for each node, with its renderer and colliders, under a root that has the Animator if
// there are clips.
class Model : public Blueprint {
 public:
  // By its path in the built-in assets, "models/cars/1.glb". Throws when it is missing or broken.
  static std::shared_ptr<Model> BuiltIn(const std::string& path);

  // Does the heavy work, on any thread. Throws for what cannot be drawn or collided with.
  Model(std::string name, ModelData data);

  Object& Instantiate(const Placement& placement = {}) const override;
  // Makes an existing object the root.
  void BuildInto(Object& root) const;

  const std::vector<std::shared_ptr<Material>>& Materials() const { return _materials; }
  // Null without clips.
  const std::shared_ptr<const AnimationSet>& Clips() const { return _clips; }

 private:
  struct Node {
    NodeData data;
    Bounds detailBounds;
    std::shared_ptr<const TerrainGeometry> terrain;
    std::shared_ptr<const CollisionShape> ground;  // of the terrain
  };
  struct Skin {
    std::vector<int> joints;
    std::shared_ptr<const std::vector<Mat4>> inverseBindMatrices;
  };

  void PrepareNode(NodeData data);
  void PairDetailLevels();
  void AddRenderer(const Node& node, Object& object, std::span<Object* const> objects, Object& root) const;
  void AddColliders(const Node& node, Object& object) const;

  std::string _name;
  std::vector<Node> _nodes;
  std::vector<std::shared_ptr<Mesh>> _meshes;
  std::vector<std::shared_ptr<const CollisionShape>> _shapes;  // by mesh; null for those that nothing collides with
  std::vector<std::shared_ptr<Material>> _materials;
  std::vector<Skin> _skins;
  std::shared_ptr<const AnimationSet> _clips;
};

}  // namespace Velmora
