#pragma once

#include <string>

#include "engine/core/format.h"
#include "engine/services/terms.h"
#include "engine/ui/kit/layout.h"
#include "places/housing/housing.h"
#include "uikit/lists/scroll_list.h"
#include "uikit/text/text_convector.h"

// The flats, their buildings and their screens.
namespace Velmora::Homes {

// What several housing screens share: a scrolled list at most `height` tall, and its pooled rows made from `prefab`.
inline ui::Scrolled ScrolledList(ui::Node parent, std::string name, float height) {
  const ui::Scrolled scroll = ui::Scroll(parent, std::move(name)).Gap(8);
  scroll.view.MaxHeight(height);
  return scroll;
}
inline ScrollList& ListOf(ScrollElementView& prefab, const ui::Scrolled& scroll) {
  auto& list = scroll.view.Add<ScrollList>();
  list._parent = scroll.content;
  list._elementPrefab = prefab;
  return list;
}

// The texts that several housing screens share.
struct HousingTexts {
  // The owner's clan and nickname as the server sent them, or the developer's name for a flat without an owner.
  static std::string Owner(const Flat& flat) {
    return flat.HasOwner ? TextConvector::ClanAndNickname(flat.OwnerClanTag, flat.OwnerNickname)
                         : Translate("Housing/Developer");
  }
  // Digits in groups of three; red when the player's money falls short.
  static std::string GoldPrice(int price, bool affordable) {
    static const Culture kSpaces{.groupSeparator = " "};
    const std::string text = FormatNumber(price, "n0", kSpaces);
    return affordable ? text : TextConvector::Colored(TextConvector::HaventMoneyColor, text);
  }
};

}  // namespace Velmora::Homes
