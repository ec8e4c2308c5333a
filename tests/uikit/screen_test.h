/*
 * Base for tests that need a laid-out interface but no window. Members are built in order and
 * destroyed in reverse, so the canvas stays below the systems.
 */
#pragma once

#include "engine/input/input_system.h"
#include "engine/render/render_system.h"
#include "engine/services/services_system.h"
#include "engine/ui/inspect.h"
#include "engine/ui/kit.h"
#include "engine/ui/ui_system.h"
#include "support/scene_test.h"

namespace Velmora {

// A canvas of 1280 by 720 without a window.
class ScreenTest : public SceneTest {
 public:
  ServicesSystem services;
  RenderSystem render{{.display = Display::Headless}};
  InputSystem input;
  UiSystem interface;
  ui::Node canvas = ui::ScreenCanvas("Screen", 0);
};

}  // namespace Velmora
