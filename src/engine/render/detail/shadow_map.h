#pragma once

#include "engine/render/detail/render_target.h"

namespace Velmora {

// The depth of the scene near the camera, as the sun sees it: in one tile, or in two side by side, of which the second
// covers a shorter way ahead at the same resolution, so that what stands near is finer.
class ShadowMap {
 public:
  // Where the sun looks, for points relative to the camera.
  struct Fit {
    Mat4 toClip;
    float texel = 0;  // metres
  };

  ShadowMap(int resolution, int tiles);

  // Covers `distance` metres of the camera's view, and moves in whole texels so that edges do not crawl.
  Fit Cover(Vec3 cameraPosition, Vec3 cameraForward, Vec3 toSun, float distance) const;
  int Resolution() const { return _resolution; }  // of a tile
  int Tiles() const { return _tiles; }
  Surface GetSurface() const { return {_framebuffer, Int2(_resolution * _tiles, _resolution)}; }
  // Draws into one tile of the bound surface.
  void SetViewport(int tile) const;
  GLuint DepthTexture() const { return _depth; }

 private:
  int _resolution;
  int _tiles;
  GlName _framebuffer{GlName::Kind::Framebuffer};
  GlName _depth{GlName::Kind::Texture};
};

}  // namespace Velmora
