/*
 * Maps each price type to its sprite: the two currencies share the kit's sprites, while metal has
 * its own picture.
 */
#include "uikit/icons/price_sprite.h"

#include "engine/ui/kit/text.h"

namespace Velmora {

ui::Sprite PriceSprite(PriceType type) {
  switch (type) {
    case PriceType::Moneys: return ui::CurrencySprite(Currency::Money);
    case PriceType::Diamonds: return ui::CurrencySprite(Currency::Diamonds);
    case PriceType::Metal: return ui::Sprite::Load("pictures/metal.svg");
    default: return {};
  }
}

}  // namespace Velmora
