#include "engine/ui/hit_test.h"

#include <ranges>

#include "engine/ui/canvas.h"

namespace Velmora::ui {
namespace {

bool CanBeHit(const Element& element) {
  return element.IsEnabled() && (element.GetPointerMode() == PointerMode::Block || element.Takes(Gesture::Press) ||
                                 element.Takes(Gesture::Drag) || element.Takes(Gesture::Wheel));
}

/// `point` is in the element's frame.
Element* HitInside(Element& element, Vec2 point) {
  if (element.GetPointerMode() == PointerMode::Ignore) return nullptr;
  const Box box = element.LocalBox();
  const bool inside = box.Contains(point);
  if (!inside && element.ClipsChildren()) return nullptr;
  for (Element* child : element.ChildElements() | std::views::reverse) {
    if (Element* hit = HitInside(*child, child->ToParent(box).Undo(point))) return hit;
  }
  return inside && CanBeHit(element) ? &element : nullptr;
}

}  // namespace

Element* HitTest(Vec2 position) {
  const std::vector<Canvas*> canvases = Canvas::AllShown();
  for (Canvas* canvas : canvases | std::views::reverse) {
    if (canvas->GetSpace() != Space::Screen) continue;
    canvas->LayOutNow();
    if (Element* hit = HitInside(*canvas, canvas->ScreenToLocal(position))) return hit;
  }
  return nullptr;
}

Element* TargetOf(Element* hit, Gesture gesture) {
  // A card in a list can be dragged to scroll the list, but a tap on it must not reach what it lies on.
  for (; hit; hit = hit->ParentElement()) {
    if (hit->IsEnabled() && hit->Takes(gesture)) return hit;
    if (gesture == Gesture::Press && hit->GetPointerMode() == PointerMode::Block) break;
  }
  return nullptr;
}

}  // namespace Velmora::ui
