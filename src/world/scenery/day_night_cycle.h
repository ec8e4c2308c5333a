#pragma once

#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "settings/setting_types.h"
#include "world/scenery/day_night_time.h"

namespace Velmora {

class Light;
class Material;

// Blends the sky and the sun's light between day and night, by the clock or as the player has fixed it.
class DayNightCycle : public Component {
 public:
  // Day and Night show at once, Auto in the next frame.
  void SetMode(DayNightCycleMode mode);
  // Advances the clock only.
  void UpdateTimeOfDay() { _time.Tick(); }

  // For interiors. Forced daylight holds the light at day, while the sky goes on as before.
  bool ForceDayLight() const { return _forceDayLight; }
  void SetForceDayLight(bool force);
  bool LightEnabled() const;
  void SetLightEnabled(bool enabled);
  Color AmbientColor() const;
  void SetAmbientColor(Color color);

  Color InitialAmbientColor;  // the scene's, when this woke

  // Set by the scene.
  DayNightTimeSettings _settings;
  Ref<Light> _light;
  float _sunIntensity = 1;
  float _moonIntensity = 0.5f;
  Color _sunColor;
  Color _moonColor;
  Curve _lightIntensityCurve;  // from -1 at noon to 1 at midnight, to the share of night
  std::shared_ptr<Material> _skyboxMaterial;
  float _maxSkyboxBlend = 1;
  std::string _skyboxBlendPropertyName;

 private:
  void OnWake() override;
  void OnFrame() override;
  void RotateSun();
  void UpdateSky();
  void ApplyFixedMode();
  void Lerp(float night);

  DayNightCycleMode _mode = DayNightCycleMode::Auto;
  bool _forceDayLight = false;
  DayNightTime _time{{}};
  std::shared_ptr<Material> _skyboxMaterialInstance;
  Vec3 _sunDirection;  // the way a sun that followed the clock would shine; the light itself never turns
};

}  // namespace Velmora
