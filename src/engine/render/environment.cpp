/*
 * Builds the default sky material, whose colours are stored in threes, by day, at dusk and at
 * night, beside one number that places the sky between them.
 */
#include "engine/render/environment.h"

namespace Velmora {

std::shared_ptr<Material> Environment::MakeSky() {
  auto sky = Material::Create(Shader::Sky);
  const auto set = [&](const std::string& property, Color day, Color dusk, Color night) {
    sky->SetColor(property + "Day", day);
    sky->SetColor(property + "Dusk", dusk);
    sky->SetColor(property + "Night", night);
  };
  set("_Zenith", Color::Hex(0x3584e0), Color::Hex(0x44528f), Color::Hex(0x060b22));
  set("_Horizon", Color::Hex(0xc4e2f4), Color::Hex(0xf2ab84), Color::Hex(0x243256));
  set("_Halo", Color::Hex(0x302812), Color::Hex(0x482408), Color::Hex(0x0a0e16));
  set("_Cloud", Color::Hex(0xffffff, 0.41f), Color::Hex(0xffc4a8, 0.41f), Color::Hex(0x2c3858, 0.36f));
  set("_Sunlight", {1.04f, 1, 0.86f}, {1.75f, 1.05f, 0.5f}, kWhite);
  // The sky starts by day; Environment::Night reads this property back, clamped to 0..1.
  sky->SetFloat(kNightProperty, 0);
  return sky;
}

}  // namespace Velmora
