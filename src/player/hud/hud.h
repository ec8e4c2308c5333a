#pragma once

#include "engine/core/ref.h"
#include "engine/ui/fwd.h"
#include "engine/ui/layout_style.h"

namespace Velmora {

// The regions of the HUD. A feature builds its pieces in one of them, and so overlaps nothing:
//
//   +--------------------------------------------------------------+
//   | chat                     toolbar   balances       minimap    |
//   |                           notices                            |
//   | guidance                                             menu    |
//   | toggles                                                      |
//   |                                              ...  actions    |
//   | controls, left          bottomCenter        controls, right  |
//   +--------------------------------------------------------------+
//
//   ui::HudButton(playerUI.hud.menu, "Gestures", "emoji_people");
struct Hud {
  // What a control in a bottom corner may take up, in canvas units from that corner.
  static constexpr float kControlsWidth = 400;
  static constexpr float kControlsHeight = 250;
  static constexpr float kMargin = 16;
  static constexpr float kSmallButton = 48;

  Ref<ui::Element> controls;      // the whole screen, behind the rest: sticks, pedals, the camera's drag area
  Ref<ui::Element> root;          // the whole screen, for a panel that opens over the regions
  Ref<ui::Element> chat;          // a column 380 wide and at most 290 high
  Ref<ui::Element> guidance;      // under the chat, clear of the middle where the guide arrow floats: the route
  Ref<ui::Element> toolbar;       // a row of small buttons
  Ref<ui::Element> balances;      // a row of pills
  Ref<ui::Element> minimap;       // a stack; at most 200 square
  Ref<ui::Element> menu;          // a row of buttons that open something: phone, inventory, gestures
  Ref<ui::Element> toggles;       // a grid of 56-unit switches, six wide: lights, camera, music
  Ref<ui::Element> actions;       // a row of what can be done here and now, growing leftward
  Ref<ui::Element> bottomCenter;  // a column at most 440 wide: dashboard, item slots
  Ref<ui::Element> notices;       // a column of pills: timers, countdowns, warnings
  // Whether what the regions show, the chat and the controls in the corners, covers any of these screen pixels: a label
  // in the world drawn behind their translucent panels would read as written on them.
  bool Covers(const ui::Box& pixels) const;

  // These two are canvases over the phone.
  Ref<ui::Element> windows;  // the whole screen, for ui::Window and ui::Confirmation
  Ref<ui::Element> alerts;   // a column of pills at the top that must always be seen
};

}  // namespace Velmora
