/*
 * Loads materials by address in the background and hands out one shared instance of each. A caller
 * polls GetMaterial, which starts Load on the first miss and returns null until that routine has
 * filled the cache.
 */
#include "settings/graphics/bundle_material_loader.h"

#include "engine/render/material.h"
#include "engine/services/content.h"

namespace Velmora {

BundleMaterialLoader::BundleMaterialLoader(std::shared_ptr<Texture> cubemapCars)
    : _cubemapCars(std::move(cubemapCars)) {}

void BundleMaterialLoader::OnWake() {
  // A second loader removes itself, so Instance and its cache stay with the first.
  if (Instance) {
    Destroy(*this);
    return;
  }
  Instance = this;
  KeepAcrossScenes(GetObject());
}

// A material with the cars' reflections is another copy than one without, and each is kept apart.
std::shared_ptr<Material> BundleMaterialLoader::GetMaterial(const std::string& name, bool isCubemap,
                                                            const std::string& cubemap_name) {
  const std::string key = isCubemap ? name + "#" + cubemap_name : name;
  if (const auto found = _materials.find(key); found != _materials.end()) return found->second;
  // The insert succeeds once for a key, so polling does not start a second load. After a failure
  // the key stays in the set.
  if (_materialsInProcess.insert(key).second) StartRoutine(Load(name, isCubemap, cubemap_name));
  return nullptr;
}

Routine BundleMaterialLoader::Load(std::string name, bool isCubemap, std::string cubemap_name) {
  const AssetHandle<Material> load = Content::Load<Material>(name);
  co_await load;
  // The content loader has logged the address and the reason.
  if (!load.Succeeded()) co_return;

  std::shared_ptr<Material> material = load.Value();
  const std::string key = isCubemap ? name + "#" + cubemap_name : name;
  if (isCubemap) {
    // The texture goes onto a copy, so the loaded material itself keeps its own.
    material = material->Copy();
    if (material->HasProperty(cubemap_name)) material->SetTexture(cubemap_name, _cubemapCars);
  }
  _materialsInProcess.erase(key);
  _materials.emplace(key, std::move(material));
}

}  // namespace Velmora
