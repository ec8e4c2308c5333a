/*
 * Finds the picture for a prize from its type and id. Folders are read once, when the catalog is
 * constructed, and later lookups search the loaded lists in memory. Currencies and hunt items have
 * one fixed sprite each and ignore the id.
 */
#include "uikit/icons/icon_catalog.h"

#include "engine/services/built_in.h"
#include "engine/ui/kit/text.h"

namespace Velmora {

SpriteCatalog SpriteCatalog::OfFolder(const std::string& folder, ui::Sprite defaultSprite) {
  SpriteCatalog catalog{._defaultSprite = std::move(defaultSprite)};
  std::error_code missing;
  // With the error code, a folder that cannot be opened gives an empty range instead of an
  // exception, and every key then gets the default sprite.
  for (const auto& file : std::filesystem::directory_iterator(BuiltIn::Path(folder), missing)) {
    if (!file.is_regular_file()) continue;
    // The key is the file name without its extension, so "12.png" answers to id 12.
    catalog._sprites.push_back({file.path().stem(), ui::Sprite::Load(folder / file.path().filename())});
  }
  return catalog;
}

ui::Sprite SpriteCatalog::GetSprite(std::string_view key) const {
  const auto found = std::ranges::find(_sprites, key, &Pair<std::string, ui::Sprite>::Key);
  return found != _sprites.end() ? found->Value : _defaultSprite;
}

// The VIP catalog gets no sprites, so every VIP id falls through to its gold star.
IconCatalog::IconCatalog()
    : _carIconCatalog(SpriteCatalog::OfFolder("pictures/cars", "directions_car")),
      _hatIconCatalog(SpriteCatalog::OfFolder("icons/hats", "checkroom")),
      _skinIconCatalog(SpriteCatalog::OfFolder("icons/skins", "person")),
      _vipStatusIconCatalog{._defaultSprite = ui::Sprite::Icon("stars", ui::Theme::kGold)},
      _goldIcon(ui::CurrencySprite(Currency::Money)),
      _diamondsIcon(ui::CurrencySprite(Currency::Diamonds)),
      _huntItemsIcon(ui::Sprite::Icon("cake", ui::Theme::kWarning)) {}

ui::Sprite IconCatalog::GetIconItem(Prize::ItemType itemType, int id) const {
  using enum Prize::ItemType;
  const std::string key = std::to_string(id);
  switch (itemType) {
    case Moneys: return _goldIcon;
    case Diamonds: return _diamondsIcon;
    case HuntItems: return _huntItemsIcon;
    case Hat: return _hatIconCatalog.GetSprite(key);
    case Skin: return _skinIconCatalog.GetSprite(key);
    // Cars and boats share one folder, and so one range of ids.
    case Car:
    case Boat: return _carIconCatalog.GetSprite(key);
    case VipStatus: return _vipStatusIconCatalog.GetSprite(key);
    default: return {};
  }
}

}  // namespace Velmora
