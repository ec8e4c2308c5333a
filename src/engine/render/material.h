#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/color.h"

namespace Velmora {

class Texture;
struct MaterialData;

// Numbers, colours and textures by name.
class PropertyBlock {
 public:
  bool HasProperty(std::string_view name) const { return Find(name) != nullptr; }

  void SetFloat(std::string_view name, float value) { Set(name, value); }
  void SetColor(std::string_view name, Color value) { Set(name, value); }
  void SetTexture(std::string_view name, std::shared_ptr<Texture> value) { Set(name, std::move(value)); }
  // The fallback answers for a property that is missing or of another kind.
  float GetFloat(std::string_view name, float fallback = 0) const;
  Color GetColor(std::string_view name, Color fallback = kWhite) const;
  Texture* GetTexture(std::string_view name, Texture* fallback = nullptr) const;

 private:
  using Value = std::variant<float, Color, std::shared_ptr<Texture>>;

  const Value* Find(std::string_view name) const;
  void Set(std::string_view name, Value value);

  std::vector<std::pair<std::string, Value>> _values;
};

// What a surface does with light. Each multiplies the vertex colour by the material's colour: "_CarColor2" if it has
// that, else "_CarColor", else "_Color".
enum class Shader {
  Lit,       // matte; "_MainTex", "_Emission"
  Unlit,     // "_MainTex"
  Additive,  // unlit, and only ever brightens; "_MainTex"
  Paint,     // "_Shininess" 0..1, "_IsMate2" 1 for matte, "_SpecColor" the chameleon colour, "_Cube", "_Emission"
  Glass,     // paint that is as opaque as its colour's alpha
  Water,     // for WaterSurface; its colour is that of the deep
  Shade,     // a baked shadow of the sun, in its vertex colours; shown by day where no shadow map reaches
  Backdrop,  // lit land that shows through the haze beyond the far plane, behind everything else
  Sky,       // for Environment::sky; see MakeSky
};

// A shader with its properties. Renderers share it by pointer: take a Copy before changing it for one of them.
class Material : public PropertyBlock {
 public:
  static std::shared_ptr<Material> Create(Shader shader, Color color = kWhite);
  // Unlit and transparent, visible from both sides, and drawn over a surface that it lies on: marks, lines, signs.
  static std::shared_ptr<Material> CreateDecal(Color color = kWhite);
  // Shaders are named in lower case; an unknown one is lit.
  static std::shared_ptr<Material> From(const MaterialData& data, std::shared_ptr<Texture> picture);
  std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

  bool IsBlended() const { return transparent || shader == Shader::Glass || shader == Shader::Additive; }

  std::string name;
  Shader shader = Shader::Lit;
  bool transparent = false;
  bool doubleSided = false;
  bool decal = false;  // wins against a surface at the same depth, and is drawn before other blended things
  Vec2 textureScale{1};
  Vec2 textureOffset;
};

}  // namespace Velmora
