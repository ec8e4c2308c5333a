/*
 * Paints a car by comparing the wanted livery with the one last applied and writing the
 * differences to its materials. A new material list clears _isInitialized; OnFrame then retries
 * until the loaders are done, replaces the renderers' materials with copies and paints with force.
 * After that it compares twice a second, or sooner when TimeCheckColor is set to 0.
 */
#include "vehicles/base/car_colors.h"

#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "vehicles/base/car_base_data.h"
#include "world/load_materials_from_bundle.h"

namespace Velmora {
namespace {

constexpr float kPlainShininess = 0.7f, kChameleonShininess = 0.05f;
constexpr int kClearestTint = 64, kDarkestTint = 230;

bool IsPlain(CarColorType type) { return type == CarColorType::Regular || type == CarColorType::Matte; }

bool IsGlossy(CarColorType type) { return type == CarColorType::Regular || type == CarColorType::Chameleon; }

std::vector<Ref<Renderer>> RenderersOf(const LoadMaterialsFromBundle& loader) {
  if (loader.isSkinnedMeshRenderer)
    return {loader.skinnedMeshRenderer_cubemap.begin(), loader.skinnedMeshRenderer_cubemap.end()};
  return {loader.meshRenderers_cubemap.begin(), loader.meshRenderers_cubemap.end()};
}

}  // namespace

void CarColors::Initialize(const CarBaseData& data) {
  _initial = {data.Color1, data.Color2, data.ColorChameleon, data.TintingColor, data.TypeColor};
  ResetToInitial();
  UpdateMaterials(CarMaterialColors);
}

void CarColors::UpdateMaterials(CarMaterialColorList list) {
  CurrentMaterialColors = std::move(list);
  // The copies belong to the old list; this makes OnFrame take new ones.
  _isInitialized = false;
}

void CarColors::AddMaterialsToDefaults(const CarMaterialColorList& list) {
  // Starts again from the model's own list, so materials of an earlier spoiler do not pile up.
  UpdateMaterials(CarMaterialColors);
  CurrentMaterialColors.insert(CurrentMaterialColors.end(), list.begin(), list.end());
}

void CarColors::OnFrame() {
  if (!_isInitialized) {
    _isInitialized = TryCopyMaterials();
    ApplyColors(true);
  } else if (TimeCheckColor < Time::Now()) {
    ApplyColors(false);
    TimeCheckColor = Time::Now() + ColorCheckInterval;
  }
}

bool CarColors::TryCopyMaterials() {
  const auto isLoaded = [](const CarMaterialColor& entry) { return entry.LoadMaterialsFromBundle->isInit; };
  // Nothing is touched until the last loader is done. An empty list passes and counts as
  // initialized.
  if (!std::ranges::all_of(CurrentMaterialColors, isLoaded)) return false;

  _color1Materials = _color2Materials = _tintingColorMaterials = {};
  for (const CarMaterialColor& entry : CurrentMaterialColors) {
    for (const CarMaterialColorParams& slot : entry.Materials) {
      for (const Ref<Renderer>& renderer : RenderersOf(*entry.LoadMaterialsFromBundle)) {
        std::shared_ptr<Material>& material = renderer->materials.at(slot.Id);
        // The reference writes the copy back into the renderer, so painting it leaves other users
        // of the original unchanged. One copy can go into several of the lists below.
        material = material->Copy();
        if (slot.Color1) _color1Materials.push_back(material);
        if (slot.Color2) _color2Materials.push_back(material);
        if (slot.TintingColor) _tintingColorMaterials.push_back(material);
      }
    }
  }
  return true;
}

void CarColors::ApplyColors(bool force) {
  // Going to a plain type puts the chameleon colour back to its default, since Paint writes it as
  // the specular colour for plain types too.
  if (TypeColor != _previous.TypeColor && IsPlain(TypeColor)) ColorChameleon = CarLivery().ColorChameleon;
  // Paint also writes gloss and specular values, so a change of type or chameleon colour repaints
  // both lists even if Color1 and Color2 are the same.
  const bool all = force || ColorChameleon != _previous.ColorChameleon || TypeColor != _previous.TypeColor;
  if (all || Color1 != _previous.Color1) Paint(_color1Materials, "_CarColor", Color1);
  if (all || Color2 != _previous.Color2) Paint(_color2Materials, "_CarColor2", Color2);

  const Color32 tint = EffectiveTint();
  // Compares the tint after halving and clamping, so a switch of ReduceWindowsTint alone is enough
  // to repaint the windows.
  if (force || tint != _previous.TintingColor) {
    for (const auto& material : _tintingColorMaterials) {
      for (const char* property : {"_CarColor3", "_Color"}) {
        if (material->HasProperty(property)) material->SetColor(property, tint.ToColor());
      }
    }
  }
  // Stores the effective tint, not TintingColor, to match the comparison above.
  _previous = {Color1, Color2, ColorChameleon, tint, TypeColor};
}

void CarColors::Paint(const Materials& materials, const char* property, Color32 color) const {
  for (const auto& material : materials) {
    material->SetColor(property, color.ToColor());
    // Matte shares the shininess of Regular and differs from it by _IsMate2, which is 1 for Matte
    // and 0 for Regular.
    material->SetFloat("_Shininess", IsPlain(TypeColor) ? kPlainShininess : kChameleonShininess);
    material->SetColor("_SpecColor", ColorChameleon.ToColor());
    material->SetFloat("_IsMate2", IsGlossy(TypeColor) ? 0 : 1);
  }
}

Color32 CarColors::EffectiveTint() const {
  Color32 tint = TintingColor;
  // Alpha is halved first, then kept within 64 to 230: 255 becomes 230, or 127 when reduced, and
  // 100 reduced gives 50, which is raised to 64.
  tint.a = static_cast<uint8_t>(std::clamp(tint.a / (ReduceWindowsTint ? 2 : 1), kClearestTint, kDarkestTint));
  return tint;
}

}  // namespace Velmora
