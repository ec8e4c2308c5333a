#pragma once

#include "engine/render/detail/render_target.h"

namespace Velmora {

// The depth of the scene near the camera, as the sun sees it.
class ShadowMap {
 public:
  // Where the sun looks, for points relative to the camera.
  struct Fit {
    Mat4 toClip;
    float texel = 0;  // metres
  };

  explicit ShadowMap(int resolution);

  // Covers `distance` metres of the camera's view, and moves in whole texels so that edges do not crawl.
  Fit Cover(Vec3 cameraPosition, Vec3 cameraForward, Vec3 toSun, float distance) const;
  int Resolution() const { return _resolution; }
  Surface GetSurface() const { return {_framebuffer, Int2(_resolution)}; }
  GLuint DepthTexture() const { return _depth; }

 private:
  int _resolution;
  GlName _framebuffer{GlName::Kind::Framebuffer};
  GlName _depth{GlName::Kind::Texture};
};

}  // namespace Velmora
