#include "engine/render/detail/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Velmora {
namespace {

// A sphere this far ahead and this wide, in shadow distances, holds what a camera sees within that distance.
constexpr float kCenterAhead = 0.5f;
constexpr float kRadius = 0.85f;
constexpr float kCasterReach = 70;  // metres towards the sun in which a roof still casts its shadow

}  // namespace

ShadowMap::ShadowMap(int resolution, int tiles) : _resolution(resolution), _tiles(tiles) {
  BindTexture(kShadowUnit, _depth);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, resolution * tiles, resolution);
  SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
}

void ShadowMap::SetViewport(int tile) const { glViewport(tile * _resolution, 0, _resolution, _resolution); }

ShadowMap::Fit ShadowMap::Cover(Vec3 cameraPosition, Vec3 cameraForward, Vec3 toSun, float distance) const {
  const float radius = distance * kRadius;
  const float texel = 2 * radius / static_cast<float>(_resolution);
  const Mat3 toLight = glm::mat3_cast(Inverse(LookRotation(-toSun, std::abs(toSun.y) > 0.99f ? kForward : kUp)));

  // Snapped in double precision: far from the origin a float is coarser than a fraction of a texel.
  const glm::dvec3 camera = glm::dmat3(toLight) * glm::dvec3(cameraPosition);
  const glm::dvec3 ahead = camera + glm::dvec3(toLight * cameraForward * (distance * kCenterAhead));
  const Vec3 center(glm::floor(ahead / double{texel}) * double{texel} - camera);
  const Mat4 projection = glm::ortho(center.x - radius, center.x + radius, center.y - radius, center.y + radius,
                                     center.z - radius - kCasterReach, center.z + radius);
  return {projection * Mat4(toLight), texel};
}

}  // namespace Velmora
