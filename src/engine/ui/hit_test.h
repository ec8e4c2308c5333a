#pragma once

#include "engine/ui/element.h"

namespace Velmora::ui {

/// The frontmost element that a pointer at these screen pixels hits; null when it reaches the scene.
Element* HitTest(Vec2 position);

/// The element that a gesture on `hit` goes to; null when none takes it.
Element* TargetOf(Element* hit, Gesture gesture);

}  // namespace Velmora::ui
