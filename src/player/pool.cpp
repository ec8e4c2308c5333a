/*
 * Hands out copies of template objects and takes them back for reuse instead of destroying them. A
 * request ends in Take, which reuses the slot's oldest free copy or clones the template when none
 * is free. RemovePoolObj switches the copy off and queues it at the back of the slot named by the
 * handle's id, so a caller keeps the handle for as long as it uses the copy.
 */
#include "player/pool.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"

namespace Velmora {

Ref<Pool> Pool::instance() {
  static Ref<Pool> _instance;
  // A failed search is not remembered: while the reference is empty, each call looks for the tag
  // again.
  if (_instance) return _instance;

  const Object* tagged = Object::FindWithTag(kTag);
  _instance = tagged ? tagged->Get<Pool>() : nullptr;
  if (!_instance) Log::Write(LogLevel::Error, tagged ? "_instance == null" : "FindGameObjectWithTag(\"Pool\") == null");
  return _instance;
}

Pool::PoolObjClass Pool::Take(int id, Object& parent, Keep keep) {
  PoolObject& slot = poolPrefabs.at(id);
  if (slot.poolInstances.empty()) {
    Object& copy = Instantiate(*slot.go, {.parent = &parent, .active = true});
    return {copy, copy.Get<AudioSource>(), id};
  }
  const PoolObjClass handle = slot.poolInstances.front();
  slot.poolInstances.pop_front();
  handle.trans->SetParent(&parent, keep);
  handle.trans->SetActive(true);
  return handle;
}

Pool::PoolObjClass Pool::GetPoolObj(int id) { return Take(id, GetObject(), Keep::WorldPose); }

Pool::PoolObjClass Pool::GetPoolObj_AudioSource(int id, bool is2d) {
  const PoolObjClass handle = GetPoolObj(id);
  // Set on every request, since a reused copy still has the blend of its last use.
  handle.audioSource->spatialBlend = is2d ? 0 : 1;
  return handle;
}

void Pool::RemovePoolObj(const PoolObjClass& handle) {
  if (!handle.trans) return;
  poolPrefabs.at(handle.id).poolInstances.push_back(handle);
  handle.trans->SetActive(false);
}

}  // namespace Velmora
