#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <tuple>
#include <vector>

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
  // Draws each item, the sky and the sea into one pixel with every set of features that it may come to need as the
  // camera moves and the hours pass, so that the driver builds their programs now and not in the middle of play.
  void Rehearse(const RenderQueue& everything, const Lighting& lighting, bool hasSky);
  int ShaderCount() const { return _shaders.Count(); }
  void DrawDepth(const DrawItem& item, const RenderQueue& queue);
  void DrawSky(const Mat4& clipToDirection, Features features, const Lighting& lighting);
  void DrawSea(const RenderQueue& queue, Features features);
  // Copies a texture of the bound surface's size.
  void DrawSmoothed(GLuint scene);
  void DrawFlat(const DrawList& list, const Mat4& toClip, bool depthTest);

  RenderStats stats;
  // Rehearse stops drawing what is new to it once it has drawn for this long, and says so; the next picks up where it
  // stopped, unless the rehearsal is forgotten first. Each draws one new thing at least, so that a frame that is slow
  // before its rehearsal begins still moves it on.
  std::optional<std::chrono::steady_clock::duration> rehearsalBudget;
  bool rehearsalCut = false;
  void ForgetRehearsal() { _rehearsed.clear(); }

 private:
  enum class Blend { Opaque, Over, Add };

  // Each lamp is three rows of Lighting::Lamp.
  void Paint(const DrawItem& item, const RenderQueue& queue, std::span<const std::array<Vec4, 3>> lamps,
             Features features);
  void SetState(Blend blend, bool cull, bool depthTest = true, bool decal = false);
  void Submit(const Program& program, const DrawItem& item, const RenderQueue& queue);
  void CoverSurface();
  void DrawTriangles(uint32_t firstIndex, uint32_t indexCount);

  // A vehicle's paint and glass, with and without their reflection, at a height in scene space, for Rehearse:
  // vehicles come and go at any time.
  std::vector<DrawItem> GlossyStandIns(float height);

  // What the driver builds its own code for: the program, the state of the draw and the streams of the mesh.
  using RehearsalKey = std::tuple<ProgramKind, Features, int, int>;

  ShaderLibrary _shaders;
  std::set<RehearsalKey> _rehearsed;
  std::vector<std::shared_ptr<Material>> _glossyStandIns;
  std::shared_ptr<Mesh> _glossyStandInMesh;
  GlName _noVertices{GlName::Kind::VertexArray};
  GlName _flatArray{GlName::Kind::VertexArray};
  GlName _flatVertices{GlName::Kind::Buffer};
  GlName _flatIndices{GlName::Kind::Buffer};
  bool _topRowFirst = false;
};

}  // namespace Velmora
