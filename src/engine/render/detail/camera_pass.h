#pragma once

#include <span>

#include "engine/render/detail/painter.h"
#include "engine/render/detail/shadow_map.h"

namespace Velmora {

// A draw list that stands in the scene.
struct WorldList {
  const DrawList* list;
  Mat4 localToWorld;
  int layer;
  bool depthTest;
};

// Draws what one camera sees: the shadow map, opaque things from near to far, the backdrop and the sky in what is left,
// the sea, and blended things from far to near.
class CameraPass {
 public:
  explicit CameraPass(Painter& painter);

  // A rehearsal also draws into one pixel whatever in the scene the camera may come to need, in every likely light.
  void Draw(const Camera& camera, const Surface& surface, std::span<const WorldList> lists, bool rehearse = false);

 private:
  struct Uniforms;

  void Upload(const Uniforms& uniforms) const;
  // Draws everything on the island into one pixel with each variant that it may come to need; see Painter::Rehearse.
  void Rehearse(const View& view, const Lighting& lighting, bool hasSky, bool mayShadow);
  void DrawShadows(View view, const Lighting& lighting, Uniforms& uniforms);
  void DrawShadowTile(View view, const ShadowMap::Fit& fit, int tile, Uniforms& uniforms);
  void DrawBackground(const Mat4& projection, const Lighting& lighting, const Uniforms& uniforms);
  void DrawSea(const Camera& camera, const Surface& surface);
  void DrawLists(std::span<const WorldList> lists, const Mat4& viewProjection);

  Painter& _painter;
  RenderQueue _queue;
  RenderQueue _everything;  // of a rehearsal
  GlName _uniforms{GlName::Kind::Buffer};
  std::shared_ptr<Texture> _noise;
  std::unique_ptr<ShadowMap> _shadowMap;
  std::unique_ptr<RenderTarget> _depthCopy;
};

}  // namespace Velmora
