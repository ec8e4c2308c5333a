#pragma once

#include "engine/scene/object.h"
#include "engine/services/content_handle.h"
#include "world/world_data/world_data.h"

namespace Velmora {

// The objects of one chunk. They are loaded one after another, and released together.
class WorldObjectGroup {
 public:
  // `host` runs the routine; the records' positions are in `worldParent`'s space; instances go under `groupParent`.
  WorldObjectGroup(Component& host, Object& worldParent, Object& groupParent)
      : _host(host), _worldParent(worldParent), _groupParent(groupParent) {}
  WorldObjectGroup(const WorldObjectGroup&) = delete;

  int ObjectsCount() const { return static_cast<int>(_objects.size()); }
  // An object that failed to load counts too, so that waiting for the world ends.
  int SpawnedObjectsCount() const { return _spawnedObjectsCount; }
  bool AllObjectsSpawned() const { return _spawnedObjectsCount >= ObjectsCount(); }
  bool IsActive() const { return _isActive; }

  void AddObject(WorldObjectData data) { _objects.push_back(std::move(data)); }
  void ClearObjects() { _objects.clear(); }
  void Spawn();
  void Release();

 private:
  Routine SpawnInTurn(std::vector<WorldObjectData> objects);

  Ref<Component> _host;
  Ref<Object> _worldParent;
  Ref<Object> _groupParent;
  std::vector<WorldObjectData> _objects;
  std::vector<InstanceHandle> _handles;
  RoutineHandle _coroutine;
  bool _isActive = false;
  int _spawnedObjectsCount = 0;
};

}  // namespace Velmora
