#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Velmora {

class Material;
class MeshRenderer;
class SkinnedMeshRenderer;

// Gives renderers, or the sky, their materials from the BundleMaterialLoader as those arrive.
class LoadMaterialsFromBundle : public Component {
 public:
  bool isCubemap = false;
  std::string cubemap_name = "_Cube";
  std::vector<std::string> name_materials;  // addresses, by material slot
  std::vector<Ref<MeshRenderer>> meshRenderers_cubemap;
  bool isSkinnedMeshRenderer = false;  // fill the list below instead
  std::vector<Ref<SkinnedMeshRenderer>> skinnedMeshRenderer_cubemap;
  bool isInit = false;  // every material is in place
  bool isSkyBox = false;

  // For each mesh renderer that receives a material, with the slot. Until `isInit` it may repeat.
  Event<int, MeshRenderer&, const std::shared_ptr<Material>&> MaterialLoaded;

 private:
  void OnFrame() override;
  void Assign(int slot, const std::shared_ptr<Material>& material);

  double lastTime = 0;  // of the last attempt, on the frame clock
};

}  // namespace Velmora
