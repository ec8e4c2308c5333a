#pragma once

#include "world/world_object_group.h"

namespace Velmora {

// A square of the ground plane, centred on its object, whose contents are streamed together.
class WorldChunk : public Component {
 public:
  WorldChunk(int x, int z, float size) : X(x), Z(z), Size(size) {}

  void CreateGroup(Object& worldParent) {
    _objectsGroup = std::make_unique<WorldObjectGroup>(*this, worldParent, GetObject());
  }
  void AddObjectData(WorldObjectData data) { _objectsGroup->AddObject(std::move(data)); }

  int ObjectsCount() const { return _objectsGroup->ObjectsCount(); }
  int SpawnedObjectsCount() const { return _objectsGroup->SpawnedObjectsCount(); }
  bool IsSpawned() const { return _objectsGroup->IsActive(); }
  bool IsFullySpawned() const { return _objectsGroup->AllObjectsSpawned(); }

  void Spawn() { _objectsGroup->Spawn(); }
  void Release() { _objectsGroup->Release(); }

  // The squared distance over the ground from a scene position to the square; 0 inside it.
  float GetEdgeSquareDistance(Vec3 position) const;

  void OnDestroy() override { Release(); }

  const int X;
  const int Z;
  const float Size;  // metres

 private:
  std::unique_ptr<WorldObjectGroup> _objectsGroup;
};

}  // namespace Velmora
