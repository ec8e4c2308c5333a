#pragma once

#include <chrono>
#include <optional>

#include "engine/render/detail/camera_pass.h"

namespace Velmora {

// Puts a frame together: cameras into their textures, cameras onto the screen, then the overlays.
class Compositor {
 public:
  void Draw(const Surface& screen);
  ImageData Capture(Int2 size);
  // Draws a frame, and with it rehearses what the scene may need; see CameraPass::Rehearse. False when the rehearsal
  // had drawn for its budget with more to rehearse.
  bool Prepare(const Surface& screen, std::optional<std::chrono::steady_clock::duration> budget = std::nullopt);

  void AddOverlay(const DrawList& list) { _overlays.push_back(&list); }
  void AddWorldList(const WorldList& list) { _worldLists.push_back(list); }
  const RenderStats& Stats() const { return _painter.stats; }
  int ShaderCount() const { return _painter.ShaderCount(); }
  // Those built outside Prepare.
  int ShadersBuiltInPlay() const { return ShaderCount() - _prepared; }

 private:
  void DrawIntoTexture(const Camera& camera);
  void DrawScene(std::span<Camera* const> cameras, const Surface& screen);

  Painter _painter;
  CameraPass _pass{_painter};
  std::vector<const DrawList*> _overlays;
  std::vector<WorldList> _worldLists;
  std::unique_ptr<RenderTarget> _scene;     // when it cannot be drawn straight onto the screen
  std::unique_ptr<RenderTarget> _resolved;  // when it is multisampled
  bool _rehearse = false;
  int _prepared = 0;  // shader variants built by Prepare
};

}  // namespace Velmora
