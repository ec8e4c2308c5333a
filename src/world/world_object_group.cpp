/*
 * Spawns a group's records one at a time in a routine and frees them together. `_isActive` guards
 * Spawn and Release, so repeated calls do nothing. Records added after Spawn wait for the next
 * one, because the routine walks its own copy.
 */
#include "world/world_object_group.h"

#include "engine/services/content.h"

namespace Velmora {

void WorldObjectGroup::Spawn() {
  if (_isActive) return;
  _coroutine = _host->StartRoutine(SpawnInTurn(_objects));
  _isActive = true;
}

void WorldObjectGroup::Release() {
  if (!_isActive) return;
  // Stopped first, or the routine could go on adding handles.
  _coroutine.Stop();
  for (InstanceHandle& handle : _handles) handle.Release();
  _handles.clear();
  _spawnedObjectsCount = 0;
  _isActive = false;
}

Routine WorldObjectGroup::SpawnInTurn(std::vector<WorldObjectData> objects) {
  for (const WorldObjectData& data : objects) {
    const Vec3 position = _worldParent->PointToWorld(data.Position());
    const Quat rotation = _worldParent->Rotation() * data.Rotation();
    // Taken now, since the origin may shift while the object loads.
    const Vec3 localPosition = _groupParent->PointToLocal(position);
    const Quat localRotation = Inverse(_groupParent->Rotation()) * rotation;

    const InstanceHandle handle = Content::Instantiate(data.Address, {_groupParent.Get(), position, rotation});
    // Stored before the wait, so that Release can also free the instance still loading.
    _handles.push_back(handle);
    co_await handle;
    if (const Ref<Object> instance = handle.Instance()) {
      instance->SetLocalPose(localPosition, localRotation);
      instance->SetLocalScale(data.Scale());
    }
    ++_spawnedObjectsCount;
  }
}

}  // namespace Velmora
