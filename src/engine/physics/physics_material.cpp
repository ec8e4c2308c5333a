/*
 * Hands out materials from one table for the whole process, filled on demand under a lock; entries
 * stay in it until the program ends.
 */
#include "engine/physics/physics_material.h"

#include <map>
#include <mutex>

namespace Velmora {

std::shared_ptr<const PhysicsMaterial> PhysicsMaterial::Named(const std::string& name) {
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<const PhysicsMaterial>> materials;
  const std::scoped_lock lock(mutex);
  auto& material = materials[name];
  if (!material) material = std::make_shared<PhysicsMaterial>(PhysicsMaterial{.name = name});
  return material;
}

}  // namespace Velmora
