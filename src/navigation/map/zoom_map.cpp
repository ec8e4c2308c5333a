/*
 * Scales the map's content between the map's own smallest scale and _maxZoom while the full map is
 * open. Wheel events and two-finger pinches both end in Zoom, which raises OnChangeZoom even when
 * the limits leave the scale as it was. The surface must be set before the component wakes.
 */
#include "navigation/map/zoom_map.h"

#include <array>

#include "engine/input/input.h"
#include "engine/ui/element.h"
#include "navigation/map/map.h"

namespace Velmora {

void ZoomMap::OnWake() {
  _surface->Pointer().OnWheel.Subscribe(this, [this](const ui::PointerEvent& event) {
    if (map->IsFullMap() && event.wheel != 0) Zoom(event.wheel * _wheelStep, event.position);
  });
}

float ZoomMap::CurrentZoom() const { return _content->GetObject().LocalScale().x; }

float ZoomMap::ZoomProgress() const {
  const float least = map->MapScale();
  if (_maxZoom == least) return 0;
  return Clamp01((CurrentZoom() - _maxZoom) / (least - _maxZoom));
}

void ZoomMap::Zoom(float increment, Vec2 screenPosition) {
  const float zoom = std::clamp(CurrentZoom() + increment, map->MapScale(), _maxZoom);
  const Vec2 before = _content->ScreenToLocal(screenPosition);
  _content->GetObject().SetLocalScale({zoom, zoom, 1});
  const Vec2 after = _content->ScreenToLocal(screenPosition);
  // Undoes the drift of the point under the cursor. From zoom 0.5 to 1, with the cursor 100 units
  // from the pivot, the local point goes from 200 to 100; moving the content by -100 brings 200
  // back under the cursor.
  _content->SetPosition(_content->Position() + (after - before) * zoom);
  OnChangeZoom();
}

void ZoomMap::OnFrame() {
  if (!map->IsFullMap()) return;
  // A finger that has just lifted is no longer part of the pinch.
  std::array<const Pointer*, 2> touches{};
  size_t count = 0;
  for (const Pointer& touch : Input::Touches()) {
    // Counts beyond the two it stores, so a third finger makes the count 3 and ends the pinch.
    if (touch.IsDown() && count++ < touches.size()) touches[count - 1] = &touch;
  }
  if (count != 2) {
    _initialDistance = -1;
    return;
  }
  const float distance = glm::distance(touches[0]->position, touches[1]->position);
  const bool began = touches[0]->phase == PointerPhase::Began || touches[1]->phase == PointerPhase::Began;
  // A new pinch starts with no change; the check for a new touch also covers a finger replaced
  // between frames, where the distance would jump.
  const float previous = _initialDistance < 0 || began ? distance : _initialDistance;
  _initialDistance = distance;
  // The speed applies twice: 40 pixels give 40 * 0.05 * 0.05 = 0.1, as much as one notch of the
  // wheel.
  Zoom(_zoomSpeed * ((distance - previous) * _zoomSpeed), (touches[0]->position + touches[1]->position) * 0.5f);
}

}  // namespace Velmora
