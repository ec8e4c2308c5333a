#pragma once

#include "engine/core/math.h"

// The window, or what stands for it where there is none. Sizes are in pixels, as pointers are.
namespace Velmora::Screen {

Int2 Size();
inline int Width() { return Size().x; }
inline int Height() { return Size().y; }
void Resize(Int2 size);

bool IsFullScreen();
void SetFullScreen(bool fullScreen);

}  // namespace Velmora::Screen
