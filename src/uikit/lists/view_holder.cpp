/*
 * Pairs a row's object with its interface element and tests that element's box against the whole
 * screen.
 */
#include "uikit/lists/view_holder.h"

#include "engine/render/screen.h"
#include "engine/ui/element.h"

namespace Velmora {

ViewHolder::ViewHolder(Object& view) : itemView(view), rectTransform(view.Require<ui::Element>()) {}

bool ViewHolder::IsHidden() const { return !rectTransform->ScreenBox().Overlaps({Vec2(0), Vec2(Screen::Size())}); }

}  // namespace Velmora
