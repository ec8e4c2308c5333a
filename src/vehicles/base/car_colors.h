#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "protocol/wire/tuning_type.h"

namespace Velmora {

struct CarBaseData;
class LoadMaterialsFromBundle;
class Material;

// What one material slot is painted with.
struct CarMaterialColorParams {
  int Id = -1;
  bool Color1 = false;
  bool Color2 = false;
  bool TintingColor = false;
};

// The paintable slots of the renderers that one loader fills.
struct CarMaterialColor {
  Ref<Velmora::LoadMaterialsFromBundle> LoadMaterialsFromBundle;
  std::vector<CarMaterialColorParams> Materials;
};
using CarMaterialColorList = std::vector<CarMaterialColor>;

// Everything that a paint shop decides.
struct CarLivery {
  Color32 Color1;
  Color32 Color2;
  Color32 ColorChameleon{0, 0, 0, 255};
  Color32 TintingColor{17, 17, 17, 255};
  CarColorType TypeColor = CarColorType::Regular;

  bool operator==(const CarLivery&) const = default;
};

// Paints one car, on its own copies of the materials. Set the colours; they show within half a second, or in the next
// frame once TimeCheckColor is set to 0.
class CarColors : public Component, public CarLivery {
 public:
  // After the loaders, so that a shared material is never drawn unpainted.
  static constexpr CallOrder kOrder = CallOrder::Late;
  static constexpr double ColorCheckInterval = 0.5;  // seconds

  void Initialize(const CarBaseData& data);
  void UpdateMaterials(CarMaterialColorList list);
  void AddMaterialsToDefaults(const CarMaterialColorList& list);
  void ResetToInitial() { static_cast<CarLivery&>(*this) = _initial; }

  bool HasColor1Materials() const { return !_color1Materials.empty(); }
  bool HasColor2Materials() const { return !_color2Materials.empty(); }
  bool HasWindowMaterials() const { return !_tintingColorMaterials.empty(); }
  const std::vector<std::shared_ptr<Material>>& TintingColorMaterials() const { return _tintingColorMaterials; }

  void OnFrame() override;

  CarMaterialColorList CarMaterialColors;  // the model's own, where it has no bodies
  double TimeCheckColor = 0;               // on the frame clock
  bool ReduceWindowsTint = false;          // while the view is from inside

 private:
  using Materials = std::vector<std::shared_ptr<Material>>;

  bool TryCopyMaterials();
  void ApplyColors(bool force);
  void Paint(const Materials& materials, const char* property, Color32 color) const;
  Color32 EffectiveTint() const;

  CarMaterialColorList CurrentMaterialColors;
  bool _isInitialized = false;
  Materials _color1Materials;
  Materials _color2Materials;
  Materials _tintingColorMaterials;
  CarLivery _previous;  // as last applied
  CarLivery _initial;
};

}  // namespace Velmora
