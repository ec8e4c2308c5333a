/*
 * Describes the sea to the render queue as a height, a colour and a set of effects, without adding
 * any mesh of its own.
 */
#include "engine/render/water_surface.h"

#include "engine/render/detail/render_queue.h"

namespace Velmora {
namespace {

constexpr Color kDeep = Color::Hex(0x176f9c);
constexpr float kReach = 1e5f;  // metres

}  // namespace

WaterSurface::WaterSurface(Detail detail) : detail(detail) {
  materials = {Material::Create(Shader::Water, kDeep)};
  castsShadow = false;
}

Bounds WaterSurface::WorldBounds() const {
  // The open sea shows to the horizon from any height.
  return {Vec3(-kReach), Vec3(kReach)};
}

void WaterSurface::Collect(RenderQueue& queue, float) {
  Features features = 0;
  // The tests build on the order of the enum: Glitter passes the first two and gets ripples and
  // glitter, but no foam.
  if (detail >= Detail::Ripples) features |= Feature::kRipples;
  if (detail >= Detail::Glitter) features |= Feature::kGlitter;
  if (detail >= Detail::Surf) features |= Feature::kFoam;
  // The queue holds one sea, so a later water surface replaces an earlier one. The material must
  // stay in slot 0, or at() throws.
  queue.sea = {GetObject().Position().y, materials.at(0)->GetColor("_Color"), features};
}

}  // namespace Velmora
