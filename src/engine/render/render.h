#pragma once

#include <optional>

#include "engine/assets/model_data.h"
#include "engine/core/event.h"

namespace Velmora {

struct DrawList;
struct Environment;

enum class EdgeSmoothing {
  None,
  Filter,       // a pass over the finished picture; only at a render scale of 1
  Multisample,  // finer, and several times the cost without a GPU
};

// What is traded for speed.
struct RenderQuality {
  float renderScale = 1;  // the scene's resolution over the screen's; the interface keeps the screen's
  EdgeSmoothing edges = EdgeSmoothing::None;
  int shadowResolution = 1024;
  float shadowDistance = 0;           // metres; 0 for no shadow map
  float shadowNearDistance = 0;       // metres covered again, finer, by a second tile of the map; 0 for none
  float shadowSoftness = 0;           // texels over which a shadow's edge fades; 0 for one filtered sample
  float terrainPixelError = 80;       // in fiftieths of a pixel
  float terrainBaseMapDistance = 75;  // metres within which the ground is mottled
  float detailBias = 1;               // multiplies the distances at which levels of detail change
};

// What the last frame drew, over all its cameras and passes.
struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
};

// Drawing, as game code sees it. The settings go back to their defaults with each RenderSystem.
namespace Render {

RenderQuality& Quality();
Environment& GetEnvironment();
const RenderStats& Stats();

// Raised before a frame is really drawn: never when headless, and once more for a capture.
Event<>& OnCollect();
// For OnCollect's listeners; the list is borrowed until that frame is drawn. Overlays are drawn in the order given.
void DrawOverlay(const DrawList& list);
void DrawInWorld(const DrawList& list, const Mat4& localToWorld, int layer, bool depthTest = true);

// Draws a frame that is not shown, and with it, into one pixel, what the running renderers are likely to need by day
// and by night at the current quality, so that the driver builds those programs now and no frame in play waits for
// one. Meant for a loading step: it takes about as long as a few frames.
void Prepare();
// Prepare before the next frame is drawn, when all that follows from a change of quality has changed with it: the
// stall then falls in that frame, under the change that the user made, and not in the frames of play after it. With a
// budget in milliseconds, each frame prepares for about that long and leaves the rest to the frames after it.
void PrepareNextFrame(std::optional<double> budgetMs = std::nullopt);
// Until the preparation that PrepareNextFrame asked for has ended.
bool IsPreparing();
// The shader variants built since the graphics context was made; 0 when headless.
int ShaderCount();
// Of those, the ones that a frame built as it was drawn, not Prepare: each is a stall in play after loading.
int ShadersBuiltInPlay();

// Draws the frame again at a multiple of the screen's size, or the largest that the driver allows. Black when headless.
ImageData Capture(int factor = 1);

// The floating origin: everything in the scene has moved by -shift, and particles in the air follow.
void ShiftOrigin(Vec3 shift);
Event<Vec3>& OnOriginShifted();

}  // namespace Render

}  // namespace Velmora
