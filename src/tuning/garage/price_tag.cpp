/*
 * Pairs a currency's picture with an amount, so that one price can change currency without new
 * widgets.
 */
#include "tuning/garage/price_tag.h"

#include "engine/core/format.h"
#include "engine/ui/kit.h"

namespace Velmora {

ui::Sprite PriceTag::CurrencyIcon(PriceType currency) {
  switch (currency) {
    case PriceType::Diamonds: return ui::CurrencySprite(ui::Currency::Diamonds);
    case PriceType::Metal: return ui::Sprite::Load("pictures/metal.svg");
    // A currency without a case of its own also gets the picture of money.
    default: return ui::CurrencySprite(ui::Currency::Money);
  }
}

PriceTag PriceTag::Make(ui::Node parent, const std::string& name, float textSize) {
  const auto label = ui::Price(parent, name, ui::Currency::Money, textSize);
  ui::Element& row = *label->ParentElement();
  // The icon is taken as the row's first child, so this relies on the order in which ui::Price
  // builds the row.
  return {row.GetObject().Children().front()->Require<ui::Image>(), label};
}

void PriceTag::Set(PriceType currency, int price) const {
  icon->SetSprite(CurrencyIcon(currency));
  text->SetText(Format("{0:n0}", price));
}

void PriceTag::SetColor(Color color) const { text->SetColor(color); }

}  // namespace Velmora
