#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/scene/component.h"

namespace Velmora {

class Material;
class Texture;

// The process-wide cache of materials that are loaded by address. Nothing is ever evicted.
class BundleMaterialLoader : public Component {
 public:
  static inline Ref<BundleMaterialLoader> Instance;

  explicit BundleMaterialLoader(std::shared_ptr<Texture> cubemapCars = nullptr);

  // Null until the material has arrived, and for ever when its load failed. The first request for an address starts
  // the load, and decides whether the material gets the cars' reflections in its texture `cubemap_name`.
  std::shared_ptr<Material> GetMaterial(const std::string& name, bool isCubemap, const std::string& cubemap_name);

 private:
  void OnWake() override;
  Routine Load(std::string name, bool isCubemap, std::string cubemap_name);

  std::shared_ptr<Texture> _cubemapCars;
  std::map<std::string, std::shared_ptr<Material>> _materials;
  std::set<std::string> _materialsInProcess;  // under way, or failed
};

}  // namespace Velmora
