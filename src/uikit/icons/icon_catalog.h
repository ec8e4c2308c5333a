#pragma once

#include <string>

#include "engine/ui/sprite.h"
#include "protocol/wire/prize_item_type.h"
#include "uikit/pair.h"

namespace Velmora {

// Pictures by key, with one for every other key.
struct SpriteCatalog {
  // The built-in pictures in a folder, each under its file's name.
  static SpriteCatalog OfFolder(const std::string& folder, ui::Sprite defaultSprite);

  ui::Sprite GetSprite(std::string_view key) const;

  std::vector<Pair<std::string, ui::Sprite>> _sprites;
  ui::Sprite _defaultSprite;
};

// The picture of anything that can be won, given or traded.
class IconCatalog {
 public:
  IconCatalog();

  // Empty for a kind that has no picture here.
  ui::Sprite GetIconItem(Prize::ItemType itemType, int id) const;

 private:
  SpriteCatalog _carIconCatalog;
  SpriteCatalog _hatIconCatalog;
  SpriteCatalog _skinIconCatalog;
  SpriteCatalog _vipStatusIconCatalog;
  ui::Sprite _goldIcon;
  ui::Sprite _diamondsIcon;
  ui::Sprite _huntItemsIcon;
};

}  // namespace Velmora
