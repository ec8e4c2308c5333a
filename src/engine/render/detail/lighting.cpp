/*
 * Works out the light and sky for one camera. The constructor blends the sky's colours by the hour
 * and derives sun and ambient light from them; GatherLamps comes after it, since lamps that burn
 * only at night are scaled by the night value set there.
 */
#include "engine/render/detail/lighting.h"

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/render.h"

namespace Velmora {
namespace {

// A sun of intensity 1 adds this to the ambient light, so that a face turned to it is just at full brightness.
constexpr float kSunShare = 0.49f;
// What the ground gives back of the light from above.
constexpr Vec3 kBounce(0.98f, 0.84f, 0.70f);
constexpr Vec3 kStudioSun(1, 0.95f, 0.85f);
constexpr Vec3 kOverTheShoulder(-0.45f, 0.7f, -0.55f);
// Lamps come on over this stretch of the way from day to night.
constexpr Vec2 kLightingUp(0.3f, 0.65f);

// Dusk lies in the middle: a night of 0.25 is halfway from day to dusk, and 0.75 halfway from dusk
// to night.
Color SkyColorAt(const Material& sky, const std::string& property, float night) {
  const Color dusk = sky.GetColor(property + "Dusk");
  return night < 0.5f ? Lerp(sky.GetColor(property + "Day"), dusk, night * 2)
                      : Lerp(dusk, sky.GetColor(property + "Night"), night * 2 - 1);
}

const Light* FindSun() {
  const auto found = std::ranges::find(Light::All(), Light::Kind::Sun, &Light::kind);
  return found == Light::All().end() ? nullptr : *found;
}

}  // namespace

Lighting::Lighting(const Camera& camera) {
  static const Environment kDefaults;
  const Environment& environment = camera.studioLight ? kDefaults : Render::GetEnvironment();

  std::optional<Vec3> sunlight;
  if (camera.studioLight) {
    sunlight = kStudioSun;
    // The studio's sun is fixed to the camera and turns with it, so what the camera looks at is
    // lit from the same side at any angle.
    toSun = camera.GetObject().DirectionToWorld(Normalized(kOverTheShoulder));
  } else if (const Light* light = FindSun()) {
    sunlight = light->color.Rgb() * light->intensity;
    toSun = -light->GetObject().Forward();
  }

  const Material& sky = *(environment.sky ? environment.sky : kDefaults.sky);
  const float blend = environment.Night();
  zenith = SkyColorAt(sky, "_Zenith", blend).Rgb();
  horizon = SkyColorAt(sky, "_Horizon", blend).Rgb();
  halo = SkyColorAt(sky, "_Halo", blend).Rgb();
  cloud = SkyColorAt(sky, "_Cloud", blend);
  // With no sun, its own light falls to zero, while the ambient light is multiplied by 1 and keeps
  // its colour.
  sun = sunlight.value_or(Vec3(0)) * SkyColorAt(sky, "_Sunlight", blend).Rgb() * kSunShare;
  ambientAbove = environment.ambient.Rgb() * sunlight.value_or(Vec3(1));
  ambientBelow = ambientAbove * kBounce;
  night = SmoothStep(kLightingUp.x, kLightingUp.y, blend);
}

void Lighting::GatherLamps(const View& view) {
  for (const Light* light : Light::All()) {
    const Object& object = light->GetObject();
    const float intensity = light->intensity * (light->nightOnly ? night : 1);
    if (light->kind == Light::Kind::Sun || intensity <= 0 || !(view.mask & MaskOf(object.Layer()))) continue;

    const Vec3 position = object.Position();
    Bounds reach{position - light->range, position + light->range};
    Vec4 cone(0, 0, 0, 1);
    if (light->kind == Light::Kind::Spot) {
      const float halfAngle = Clamp(light->spotAngle / 2, 1, 90) * kDegToRad;
      const float edge = std::cos(halfAngle);
      // The dot product of this row with a direction from the lamp and 1 is 1 on the axis and 0 at
      // the edge. For a spotAngle of 120 the edge is 0.5 and the row is twice the forward axis
      // with -1: 2 - 1 = 1 ahead, 1 - 1 = 0 at 60 degrees. The clamp to at least 1 degree keeps
      // the divisor above zero.
      cone = Vec4(object.Forward(), -edge) / (1 - edge);
      const float side = light->range * std::sin(halfAngle);
      reach = Bounds{{-side, -side, 0}, {side, side, light->range}}.Transformed(
          ComposeMatrix(position, object.Rotation(), Vec3(1)));
    }
    if (!view.frustum.Touches(reach)) continue;
    const Vec4 place(position - view.position, 1 / Square(light->range));
    lamps.push_back({{place, cone, Vec4(light->color.Rgb() * intensity, 0)}, reach, Length(Vec3(place))});
  }
  // LampRows takes lamps from the front until it is full, so this order decides which are dropped.
  std::ranges::sort(lamps, {}, &Lamp::distance);
}

Vec3 Lighting::Brightness() const { return ambientAbove + sun * std::max(toSun.y, 0.0f); }

}  // namespace Velmora
