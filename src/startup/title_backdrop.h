#pragma once

#include <string>

#include "engine/ui/kit/widget.h"

namespace Velmora {

// The game's picture and name, which the screens before the game share.
struct TitleBackdrop {
  ui::Node screen;
  ui::Node status;  // a centred column at the bottom, which grows upwards
};

TitleBackdrop BuildTitleBackdrop(std::string canvasName);

}  // namespace Velmora
