/*
 * Gives the car delivery cycles their shared helpers: tests on profession and task numbers, pooled
 * marker objects, HUD waypoints and the vehicle's speed. An object obtained with Take goes back
 * through Return, and RandomObject picks the slot to take.
 */
#include "jobs/delivery_markers.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "navigation/map/map.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "player/pool.h"

namespace Velmora::Delivery {

bool IsLoaderTask(const Work& work, const WorkTask& task) { return work.professionId == 16 && task.id == 1; }
bool IsForklift(const Work& work) { return work.professionId == 17; }
bool IsFactory(const Work& work) { return work.professionId >= 6 && work.professionId <= 9; }

InstanceObjectWork Take(int slot, Vec3 localPosition, Quat rotation) {
  const Ref<Pool> pool = Pool::instance();
  // A negative slot, one past the end and one without a prefab are all stopped here, before they
  // can index the list. A fallback of -1 from RandomObject therefore ends as an empty handle.
  if (!pool || slot < 0 || slot >= std::ssize(pool->poolPrefabs) || !pool->poolPrefabs[slot].go) {
    Log::Error("The pool has no slot {}", slot);
    return {};
  }
  InstanceObjectWork object{.obj = pool->GetPoolObj(slot)};
  object.obj.trans->SetPose(localPosition, rotation);
  return object;
}

void Return(std::optional<InstanceObjectWork>& object) {
  if (!object) return;
  if (const Ref<Pool> pool = Pool::instance()) pool->RemovePoolObj(object->obj);
  // The handle is cleared even when the pool is gone, so a second Return does nothing.
  object.reset();
}

int RandomObject(const WorkTask& task, int fallback) {
  return task.gameObjectIds.empty() ? fallback : Random::Shared().Pick(task.gameObjectIds);
}

void ShowGreen(Player& player, Vec3 localPosition, bool withRoute) {
  if (player.playerUI && player.playerUI->map)
    player.playerUI->map->SetActive_GreenWaypoint(true, localPosition, withRoute);
}

void ShowYellow(Player& player, Vec3 localPosition, bool withRoute) {
  if (player.playerUI && player.playerUI->map) {
    player.playerUI->map->SetActive_YellowWaypoint(true, localPosition, withRoute);
  }
}

// Metres per second become km/h: 10 m/s gives 36. Without a vehicle body the speed is 0.
float SpeedKmh(const Player& player) { return player.rigid ? Length(player.rigid->Velocity()) * 3.6f : 0; }

}  // namespace Velmora::Delivery
