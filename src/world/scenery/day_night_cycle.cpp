/*
 * Turns the game clock into one number, the share of night from 0 to 1, and blends the skybox and
 * the light by it. In Auto, each frame ticks the clock, derives a sun direction and reads the
 * share from a curve. In the other modes the share is applied once, on waking or when the mode or
 * the daylight override changes.
 */
#include "world/scenery/day_night_cycle.h"

#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/render.h"

namespace Velmora {

void DayNightCycle::OnWake() {
  _time = DayNightTime(_settings);
  // Blending writes to this copy, so the scene's own material keeps its values.
  _skyboxMaterialInstance = _skyboxMaterial->Copy();
  InitialAmbientColor = AmbientColor();
  Render::GetEnvironment().sky = _skyboxMaterialInstance;
  ApplyFixedMode();
}

void DayNightCycle::OnFrame() {
  if (_mode != DayNightCycleMode::Auto) return;
  UpdateTimeOfDay();
  RotateSun();
  UpdateSky();
}

void DayNightCycle::SetMode(DayNightCycleMode mode) {
  _mode = mode;
  ApplyFixedMode();
}

void DayNightCycle::SetForceDayLight(bool force) {
  _forceDayLight = force;
  // In Auto this does nothing, and the next frame's blend picks up the flag.
  ApplyFixedMode();
}

bool DayNightCycle::LightEnabled() const { return _light && _light->IsEnabled(); }

void DayNightCycle::SetLightEnabled(bool enabled) {
  if (_light) _light->SetEnabled(enabled);
}

Color DayNightCycle::AmbientColor() const { return Render::GetEnvironment().ambient; }

void DayNightCycle::SetAmbientColor(Color color) { Render::GetEnvironment().ambient = color; }

// At 0 and 180 degrees, sunrise and sunset, the direction is level and its y is 0, the middle of
// the curve's range.
void DayNightCycle::RotateSun() { _sunDirection = AngleAxis(_time.CalculateSunAngle(), kRight) * kForward; }

void DayNightCycle::UpdateSky() { Lerp(_lightIntensityCurve.Evaluate(_sunDirection.y)); }

// The mode may be set before this has woken.
void DayNightCycle::ApplyFixedMode() {
  if (_skyboxMaterialInstance && _mode != DayNightCycleMode::Auto) Lerp(_mode == DayNightCycleMode::Night ? 1 : 0);
}

void DayNightCycle::Lerp(float night) {
  night = Clamp01(night);
  // A share of 0.5 with a maximum of 0.8 sets the property to 0.4.
  _skyboxMaterialInstance->SetFloat(_skyboxBlendPropertyName, night * _maxSkyboxBlend);
  if (!_light) return;
  const float moon = _forceDayLight ? 0 : night;
  _light->intensity = Velmora::Lerp(_sunIntensity, _moonIntensity, moon);
  _light->color = Velmora::Lerp(_sunColor, _moonColor, moon);
}

}  // namespace Velmora
