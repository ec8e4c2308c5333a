/*
 * Ties the interface to the frame. The constructor subscribes pointer routing, tweens and layout
 * to phases of the loop, and Draw to the renderer's collection. Draw paints every shown canvas
 * through PaintTree: those on the screen share one overlay list, while each one in the world fills
 * a list of its own. The lists and the glyph atlas stay in State from frame to frame.
 */
#include "engine/ui/ui_system.h"

#include <deque>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/render.h"
#include "engine/scene/loop.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/tween.h"

namespace Velmora {
namespace {

using namespace ui;

// Pixels per unit at which a canvas in the world is painted, however far or near it is.
constexpr float kCoarsestWorldScale = 0.15f;
constexpr float kFinestWorldScale = 3;

/// The painter is already in the element's frame.
void PaintTree(Element& element, Painter& painter) {
  const Box box = element.LocalBox();
  // Only an element that clips may be skipped for lying outside, because the children of others
  // can reach beyond its box.
  if (element.Opacity() <= 0 || (element.ClipsChildren() && painter.IsClippedAway(box))) return;
  painter.Tint(1, element.Opacity());
  if (element.IsEnabled()) element.Paint(painter);

  // Saved after Paint, so whatever Paint leaves in the painter holds for the children: this is how
  // a pressed button shrinks its label with it.
  const Painter::State own = painter.Save();
  if (element.ClipsChildren()) painter.Clip(box, element.CornerRadius());
  const Painter::State inside = painter.Save();
  for (Element* child : element.ChildElements()) {
    const Affine toParent = child->ToParent(box);
    // A child scaled to nothing is skipped with all that it holds.
    if (toParent.Scale() > 0) {
      painter.Place(toParent);
      PaintTree(*child, painter);
    }
    painter.Restore(inside);
  }
  // Lifts the clip, so that PaintOverChildren is not cut by the element's own box.
  painter.Restore(own);
  if (element.IsEnabled()) element.PaintOverChildren(painter);
}

/// How many of the screen's pixels a unit of a canvas in the world covers.
float WorldCanvasScale(const Canvas& canvas) {
  const Camera* camera = Camera::Main();
  if (!camera) return 1;
  const Object& object = canvas.GetObject();
  // The near plane is the least distance, which keeps the division below from growing without
  // bound as the camera comes close.
  const float distance = std::max(Distance(object.Position(), camera->GetObject().Position()), camera->nearClipPlane);
  // Screen height over the height in view at that distance: 1080 pixels, 60 degrees and 5 metres
  // give about 187 pixels per metre.
  const float pixelsPerMetre = camera->PixelSize().y / (2 * distance * std::tan(camera->fieldOfView * kDegToRad / 2));
  return Clamp(pixelsPerMetre * canvas.metresPerUnit * object.WorldScale().y, kCoarsestWorldScale, kFinestWorldScale);
}

void LayOutAll() {
  for (Canvas* canvas : Canvas::AllShown()) canvas->LayOutNow();
}

void RetranslateAll() {
  for (const Object* root : Scenes::AllRoots()) {
    for (Label* label : root->GetAllInChildren<Label>(Search::All)) label->Retranslate();
  }
}

}  // namespace

struct UiSystem::State {
  PointerRouter router;
  std::optional<GlyphAtlas> atlas;  ///< Made by the first frame that is drawn.
  // A deque keeps references valid while it grows at the end; Draw holds the overlay's list while
  // adding others.
  std::deque<DrawList> lists;       ///< The screen's, then one for each canvas in the world.

  DrawList& EmptyList(size_t index) {
    DrawList& list = index < lists.size() ? lists[index] : lists.emplace_back();
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();
    return list;
  }
};

UiSystem::UiSystem() : _state(std::make_unique<State>()) {
  Loop::On(Phase::Pointers).Subscribe(this, [this] { _state->router.Route(); });
  Loop::On(Phase::Tweens).Subscribe(this, [] { Tween::AdvanceAll(Time::Delta()); });
  Loop::On(Phase::Layout).Subscribe(this, LayOutAll);
  Terms::OnLanguageChanged().Subscribe(this, RetranslateAll);
  Render::OnCollect().Subscribe(this, &UiSystem::Draw);
}

// The running list is global and would outlast this object with its callbacks.
UiSystem::~UiSystem() { Tween::KillAll(); }

void UiSystem::Draw() {
  if (!_state->atlas) _state->atlas.emplace();
  size_t used = 0;
  DrawList& overlay = _state->EmptyList(used++);
  for (Canvas* canvas : Canvas::AllShown()) {
    // Lays out again to pick up changes made since the layout phase.
    canvas->LayOutNow();
    if (canvas->GetSpace() == Space::Screen) {
      Painter painter(overlay, *_state->atlas, Canvas::ScreenScale(), true);
      painter.Place(canvas->ToScreen());
      painter.Clip(canvas->LocalBox().Grown(1));
      PaintTree(*canvas, painter);
      continue;
    }
    const float scale = WorldCanvasScale(*canvas);
    DrawList& list = _state->EmptyList(used++);
    Painter painter(list, *_state->atlas, scale, false);
    painter.Place({{scale, 0}, {0, scale}});
    PaintTree(*canvas, painter);
    const Object& object = canvas->GetObject();
    // Divides out the scale used for painting, so that it alters the detail and not the size: at
    // scale 2 and 0.01 metres per unit, 100 units become 200 pixels of 0.005, still 1 metre.
    const Mat4 toWorld = object.WorldMatrix() * ComposeMatrix({}, {}, Vec3(canvas->metresPerUnit / scale));
    if (!list.indices.empty()) Render::DrawInWorld(list, toWorld, object.Layer(), canvas->hiddenByScenery);
  }
  // Sent once, after the loop, because all screen canvases add to it.
  if (!overlay.indices.empty()) Render::DrawOverlay(overlay);
}

}  // namespace Velmora
