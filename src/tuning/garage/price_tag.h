#pragma once

#include "engine/ui/fwd.h"
#include "engine/ui/kit/widget.h"
#include "protocol/wire/currencies.h"

namespace Velmora {

// A price with the picture of its currency, which may change: money, diamonds or metal.
struct PriceTag {
  static PriceTag Make(ui::Node parent, const std::string& name, float textSize = ui::Theme::kHeadingSize);
  static ui::Sprite CurrencyIcon(PriceType currency);

  // In digit groups of the interface's culture.
  void Set(PriceType currency, int price) const;
  void SetColor(Color color) const;

  Ref<ui::Image> icon;
  Ref<ui::Label> text;
};

}  // namespace Velmora
