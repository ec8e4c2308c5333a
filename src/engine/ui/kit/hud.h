#pragma once

#include "engine/ui/kit/widget.h"
#include "engine/ui/widgets/button.h"

// Pieces that stand on the scene: white on translucent dark. Any other piece turns light inside them.
namespace Velmora::ui {

/// A rounded column. Pointers pass through it.
Widget<Image> HudPanel(Node parent, std::string name);
/// A row with round ends, for a balance, a timer or a short notice.
Widget<Image> HudPill(Node parent, std::string name);
/// Round, with an icon; accent while it is selected.
Widget<Button> HudButton(Node parent, std::string name, Sprite icon, float size = 64);
/// An accent pill with an icon and words, for what the player can do here and now.
Widget<Button> HudAction(Node parent, std::string name, Words words, Sprite icon);
/// Words under a `HudButton`, which take no room.
Widget<Label> HudCaption(Node button, Words words);
/// A key cap at a button's top left corner. Returns the cap.
Node KeyHint(Node button, std::string key);

}  // namespace Velmora::ui
