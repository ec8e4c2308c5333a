/*
 * Polls the bundle loader for a list of materials and puts each one that has arrived on the chosen
 * renderers, or in the environment's sky. OnFrame asks for the whole list on every attempt and
 * passes what it gets to Assign, until one pass finds them all and isInit ends the polling.
 */
#include "world/load_materials_from_bundle.h"

#include "engine/core/time.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "settings/graphics/bundle_material_loader.h"
#include "world/world.h"

namespace Velmora {
namespace {

constexpr double kAttemptInterval = 0.3;  // seconds

void Fill(Renderer& renderer, int slot, const std::shared_ptr<Material>& material) {
  // A list of one entry grows to three for slot 2, and slot 1 stays empty until its own material
  // arrives.
  if (slot >= std::ssize(renderer.materials)) renderer.materials.resize(slot + 1);
  renderer.materials[slot] = material;
}

}  // namespace

void LoadMaterialsFromBundle::OnFrame() {
  if (isInit || !BundleMaterialLoader::Instance || Time::Now() - lastTime <= kAttemptInterval) return;
  lastTime = Time::Now();
  if (isSkyBox && !World::IsInitialized) return;

  bool complete = true;
  for (int slot = 0; slot < std::ssize(name_materials); ++slot) {
    const auto material = BundleMaterialLoader::Instance->GetMaterial(name_materials[slot], isCubemap, cubemap_name);
    if (material) Assign(slot, material);
    // One missing material keeps the polling going, and the next attempt assigns again those
    // already in place.
    complete = complete && material;
  }
  isInit = complete;
}

void LoadMaterialsFromBundle::Assign(int slot, const std::shared_ptr<Material>& material) {
  // With two or more names the materials go to renderers even when isSkyBox is set.
  if (isSkyBox && name_materials.size() == 1) {
    Render::GetEnvironment().sky = material;
  } else if (isSkinnedMeshRenderer) {
    for (const auto& renderer : skinnedMeshRenderer_cubemap) Fill(*renderer, slot, material);
  } else {
    for (const auto& renderer : meshRenderers_cubemap) {
      Fill(*renderer, slot, material);
      MaterialLoaded(slot, *renderer, material);
    }
  }
}

}  // namespace Velmora
