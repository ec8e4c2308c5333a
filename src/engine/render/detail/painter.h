#pragma once

#include "engine/render/detail/lighting.h"
#include "engine/render/render.h"

namespace Velmora {

struct DrawList;

// Turns draw items and draw lists into GL calls, and counts them.
class Painter {
 public:
  Painter();

  // Sets which way front faces turn on the surface that is bound.
  void SetTopRowFirst(bool topRowFirst) { _topRowFirst = topRowFirst; }

  void DrawSurface(const DrawItem& item, const RenderQueue& queue, const Lighting& lighting);
  void DrawDepth(const DrawItem& item, const RenderQueue& queue);
  void DrawSky(const Mat4& clipToDirection, Features features, const Lighting& lighting);
  void DrawSea(const RenderQueue& queue, Features features);
  // Copies a texture of the bound surface's size.
  void DrawSmoothed(GLuint scene);
  void DrawFlat(const DrawList& list, const Mat4& toClip, bool depthTest);

  RenderStats stats;

 private:
  enum class Blend { Opaque, Over, Add };

  void SetState(Blend blend, bool cull, bool depthTest = true, bool decal = false);
  void Submit(const Program& program, const DrawItem& item, const RenderQueue& queue);
  void CoverSurface();
  void DrawTriangles(uint32_t firstIndex, uint32_t indexCount);

  ShaderLibrary _shaders;
  GlName _noVertices{GlName::Kind::VertexArray};
  GlName _flatArray{GlName::Kind::VertexArray};
  GlName _flatVertices{GlName::Kind::Buffer};
  GlName _flatIndices{GlName::Kind::Buffer};
  bool _topRowFirst = false;
};

}  // namespace Velmora
