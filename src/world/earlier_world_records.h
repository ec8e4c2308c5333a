/*
 * Describes streamed roads, terrain, objects and trees as sets of pieces, where each kind extends
 * a common piece record and a common set record. Only the trees have behaviour: a pool that hands
 * out collider objects by prototype and takes them back. An object in the pool is either parked
 * and inactive or listed as active, and the two methods move it between those lists.
 */
#pragma once

// The records of the world format that WorldData replaced. The game does not read them.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace Velmora {

class Texture;

// What every streamed piece had.
struct StreamedMeshRecord {
  std::string go_name;
  Vec3 pos;
  Vec3 size;
  bool isActive = false;
  bool notLoaded = true;
  Ref<Object> objInst;
};

// What every set of pieces had.
struct StreamedSetRecord {
  Vec3 floatFix;
  std::string name_Data_Folder;
};

struct Roads : StreamedSetRecord {
  struct RoadsMeshClass : StreamedMeshRecord {
    Quat rotation;
  };
  std::vector<RoadsMeshClass> roadMeshes;
};

struct Terrains : StreamedSetRecord {
  struct TerrainMeshClass : StreamedMeshRecord {
    int terr_mat = 0;
  };
  std::vector<TerrainMeshClass> terrainMeshes;
};

struct Objects : StreamedSetRecord {
  struct ObjectsMeshClass : StreamedMeshRecord {
    Quat rotation;
    Vec3 scale;
  };
  std::vector<ObjectsMeshClass> objectMeshes;
};

// Trees, with a pool of colliders for each prototype.
struct Trees : StreamedSetRecord {
  struct TreeInstanceClass {
    int idPrototype = -1;
    Vec3 pos;
    float rot = 0;  // degrees of yaw
    Vec3 scale;
    bool isOk = false;
  };
  struct TreeInstanceClassArray2D {
    std::vector<TreeInstanceClass> treeInstances2;
    std::vector<TreeInstanceClass> treeInstanceClassesTempList;
  };
  struct TreeInstanceActive {
    Ref<Object> go;
    TreeInstanceClass treeInstanceClass;
  };
  struct TreeMeshClass : StreamedMeshRecord {};

  // The id indexes treeColliders and both pool lists, which must already have an entry for it, or
  // at() throws. The prototype is only instantiated when nothing is parked.
  Object& getPoolTree(int id, Vec3 position, float rot, Vec3 scale, Object* parent, const TreeInstanceClass& instance) {
    std::vector<Ref<Object>>& parked = poolInstances.at(id);
    Object& tree = parked.empty() ? Instantiate(*treeColliders.at(id)) : *parked.front();
    // Takes the reused object off the parked list, so that it cannot be handed out twice. A fresh
    // instance is not on the list, and nothing is erased.
    std::erase(parked, Ref(&tree));
    tree.SetParent(parent);
    tree.SetPose(position, AngleAxis(rot, kUp));
    tree.SetLocalScale(scale);
    // Activated only after parent, pose and scale are set, so it does not appear at its former
    // place.
    tree.SetActive(true);
    poolInstancesIsActive.at(id).push_back({tree, instance});
    return tree;
  }

  // The record is taken by value because a caller may pass an element of the very list that is
  // erased from here; a reference to it would no longer name the same tree.
  void removePoolTree(TreeInstanceActive active, int id) {
    std::erase_if(poolInstancesIsActive.at(id), [&](const TreeInstanceActive& other) { return other.go == active.go; });
    poolInstances.at(id).push_back(active.go);
    active.go->SetActive(false);
  }

  std::vector<int> treesCount;
  std::vector<TreeInstanceClassArray2D> treeInstancesTemp;
  std::vector<TreeInstanceClassArray2D> treeInstances;
  std::vector<TreeMeshClass> treeMeshes;
  // By prototype.
  std::vector<Ref<Object>> treeColliders;
  // Parked objects, added at the back and taken from the front, so the one parked longest is
  // reused first.
  std::vector<std::vector<Ref<Object>>> poolInstances;
  std::vector<std::vector<TreeInstanceActive>> poolInstancesIsActive;
};

struct HeightmapCreator {
  Vec3 StartPosition;
  Vec3 Offset;
  std::shared_ptr<Texture> CurrentTexture;
};

struct TestImages {
  std::vector<std::shared_ptr<Texture>> textures;
};

}  // namespace Velmora
