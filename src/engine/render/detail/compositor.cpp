/*
 * Puts a frame together in a fixed order. Draw empties the lists and counters of the last frame,
 * lets the collect callbacks fill them again, draws cameras with a target texture, then the
 * screen's cameras, and last the overlays in pixel coordinates. Lists are kept as pointers, so
 * they must live until Draw returns. Capture and Prepare both run through Draw, one with a target
 * of its own and the other with the rehearsal flag set.
 */
#include "engine/render/detail/compositor.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/detail/gpu_resources.h"
#include "engine/render/screen.h"

namespace Velmora {

void Compositor::Draw(const Surface& screen) {
  _painter.stats = {};
  _overlays.clear();
  _worldLists.clear();
  Render::OnCollect()();

  const std::vector<Camera*> cameras = Camera::All();
  for (const Camera* camera : cameras) {
    if (camera->target) DrawIntoTexture(*camera);
  }
  // The main camera paints over every screen camera before it.
  const auto main = std::ranges::find(cameras, Camera::Main());
  if (main != cameras.end()) {
    DrawScene({main, cameras.end()}, screen);
  } else {
    // Without a main camera nothing else clears the screen, and the overlays would land on an old
    // picture.
    screen.Bind();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  screen.Bind();
  const Vec2 size = Screen::Size();
  const Mat4 pixelsToClip = glm::ortho(0.0f, size.x, 0.0f, size.y);
  for (const DrawList* list : _overlays) _painter.DrawFlat(*list, pixelsToClip, false);
}

ImageData Compositor::Capture(Int2 size) {
  const RenderTarget target(size, false);
  Draw(target.GetSurface());
  return target.Read();
}

bool Compositor::Prepare(const Surface& screen, std::optional<std::chrono::steady_clock::duration> budget) {
  // The difference in count covers the rehearsal and the frame drawn with it, so
  // ShadersBuiltInPlay leaves out both.
  const int before = ShaderCount();
  _rehearse = true;
  // Each program is drawn once in a rehearsal, which a budget may spread over frames.
  if (!_painter.rehearsalCut) _painter.ForgetRehearsal();
  _painter.rehearsalBudget = budget;
  _painter.rehearsalCut = false;
  Draw(screen);
  _rehearse = false;
  _prepared += ShaderCount() - before;
  return !_painter.rehearsalCut;
}

void Compositor::DrawIntoTexture(const Camera& camera) {
  GpuTexture& gpu = GpuTexture::Of(*camera.target);
  if (!gpu.resolved) return;
  const Surface shown = gpu.resolved->GetSurface();
  Surface surface = RenderTarget::Fit(gpu.multisampled, shown.size, true).GetSurface();
  surface.topRowFirst = true;
  _pass.Draw(camera, surface, _worldLists);
  surface.CopyTo(shown);
}

void Compositor::DrawScene(std::span<Camera* const> cameras, const Surface& screen) {
  const RenderQuality& quality = Render::Quality();
  // At least one pixel each way: a scale of 0.5 on a side of 1 pixel would otherwise truncate to
  // 0.
  const Int2 size = glm::max(Int2(Vec2(screen.size) * quality.renderScale), 1);
  const bool direct = size == screen.size && quality.edges == EdgeSmoothing::None && !cameras.front()->depthTexture;
  if (direct) _scene.reset();
  Surface surface =
      direct ? screen : RenderTarget::Fit(_scene, size, quality.edges == EdgeSmoothing::Multisample).GetSurface();
  for (const Camera* camera : cameras) _pass.Draw(*camera, surface, _worldLists, _rehearse && camera == cameras[0]);

  if (surface.multisampled) {
    // Samples resolve only into the same format, which the window need not have.
    const Surface resolved = RenderTarget::Fit(_resolved, size).GetSurface();
    surface.CopyTo(resolved);
    surface = resolved;
  }
  if (quality.edges == EdgeSmoothing::Filter && size == screen.size) {
    screen.Bind();
    // Smoothing by filter rules out drawing directly, so _scene is set here.
    _painter.DrawSmoothed(_scene->ColorTexture());
  } else if (!direct) {
    surface.CopyTo(screen);
  }
}

}  // namespace Velmora
