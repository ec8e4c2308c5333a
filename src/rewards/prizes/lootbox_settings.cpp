/*
 * Fills in the prize strip's default tuning and answers lookups by rarity and by prize. Default
 * builds tables of pairs, which First later searches for the three rarity getters; each getter has
 * its own fallback for a missing entry. The picture and name getters switch on the prize's kind
 * instead, and turn to a fixed icon or term, the icon catalogue, the inventory or the car
 * catalogue. The two sources passed to Default may be absent: the lookups that need them then give
 * an empty sprite or name.
 */
#include "rewards/prizes/lootbox_settings.h"

#include <algorithm>

#include "engine/services/terms.h"
#include "engine/ui/kit.h"
#include "inventory/inventory.h"
#include "uikit/text/text_convector.h"
#include "vehicles/car_controller.h"

namespace Velmora {
namespace {

// Compares only the first half of each pair, so the earliest of duplicate entries wins. The
// pointer leads into the given vector and holds only while that vector is unchanged, which is why
// the getters copy from it at once.
template <class T>
const T* First(const std::vector<std::pair<Prize::RareType, T>>& pairs, Prize::RareType rareType) {
  const auto found = std::ranges::find(pairs, rareType, &std::pair<Prize::RareType, T>::first);
  return found != pairs.end() ? &found->second : nullptr;
}

}  // namespace

LootboxSettings LootboxSettings::Default(std::shared_ptr<const CarController> carController, Ref<Inventory> inventory) {
  using enum Prize::RareType;
  LootboxSettings settings;
  // Fast at first, then slowing to a stop: the slope at the end is 0.
  settings._animationSpeedCurve = Curve({{.time = 0, .value = 0, .inSlope = 3, .outSlope = 3},
                                         {.time = 0.6f, .value = 0.93f, .inSlope = 0.45f, .outSlope = 0.45f},
                                         {.time = 1, .value = 1, .inSlope = 0, .outSlope = 0}});
  settings._rareColors = {{Common, Color::Hex(0x8E9AAB)},
                          {Rare, Color::Hex(0x4C8DF6)},
                          {Epic, Color::Hex(0xA868F0)},
                          {Legendary, Color::Hex(0xF6B53A)},
                          {Ghostly, Color::Hex(0x5FD9C8)}};
  // Each name completes a file path, so Epic loads pictures/prizes/rare_epic.svg. Deducing
  // std::pair turns the literals into const char*, which gives names of different lengths one
  // element type.
  for (const auto& [rareType, name] : {std::pair{Common, "common"}, std::pair{Rare, "rare"}, std::pair{Epic, "epic"},
                                       std::pair{Legendary, "legendary"}, std::pair{Ghostly, "ghostly"}}) {
    settings._rareSprites.emplace_back(rareType,
                                       ui::Sprite::Load(std::string("pictures/prizes/rare_") + name + ".svg"));
  }
  // Ghostly has no entry: it takes the 2 % that the others leave.
  settings._rareChances = {{Common, 0.55f}, {Rare, 0.27f}, {Epic, 0.12f}, {Legendary, 0.04f}};
  settings._iconCatalog = std::make_shared<const IconCatalog>();
  settings._goldIcon = ui::CurrencySprite(ui::Currency::Money);
  settings._diamondsIcon = ui::CurrencySprite(ui::Currency::Diamonds);
  settings._huntItemsIcon = ui::Sprite::Icon("cake", ui::Theme::kWarning);
  settings._secretIcon = ui::Sprite::Icon("help", kWhite);
  settings._carController = std::move(carController);
  settings._inventory = inventory;
  return settings;
}

// The 0 lets ItemController::RareOfDraw add a rarity without an entry and leave its running bound
// where it was.
float LootboxSettings::GetRareChance(Prize::RareType rareType) const {
  const float* chance = First(_rareChances, rareType);
  return chance ? *chance : 0;
}

ui::Sprite LootboxSettings::GetRareSprite(Prize::RareType rareType) const {
  const ui::Sprite* sprite = First(_rareSprites, rareType);
  return sprite ? *sprite : ui::Sprite();
}

Color LootboxSettings::GetRareColor(Prize::RareType rareType) const {
  const Color* color = First(_rareColors, rareType);
  return color ? *color : kWhite;
}

ui::Sprite LootboxSettings::GetSpritePrizeItem(const Prize::Item& item) const {
  using enum Prize::ItemType;
  switch (item.ItemType) {
    case Moneys: return _goldIcon;
    case Diamonds: return _diamondsIcon;
    case HuntItems: return _huntItemsIcon;
    case Hat:
    case Skin:
    case Car:
    case VipStatus:
    case Boat: return _iconCatalog ? _iconCatalog->GetIconItem(item.ItemType, item.Id) : ui::Sprite();
    case Item: {
      // The id is a signed number from the wire, so a negative one is turned away before the cast
      // to the inventory's enum.
      const ItemData* data =
          _inventory && item.Id >= 0 ? _inventory->GetItemData(static_cast<Velmora::ItemType>(item.Id)) : nullptr;
      return data ? data->Icon() : ui::Sprite();
    }
    case CarBody: {
      // For a body, Id is the car and Value the body. The car must be known before its body is
      // asked for, and an empty path is never handed to Load.
      if (!_carController || !_carController->HasCar(item.Id)) return {};
      const std::string icon = _carController->GetBodyIcon(item.Id, item.Value);
      return icon.empty() ? ui::Sprite() : ui::Sprite::Load(icon);
    }
    // Item::Read casts the kind from a byte without a check, so this also catches numbers that the
    // enum does not name.
    default: return {};
  }
}

// Terms are translated at the call, so the string stays in the language of that moment. VipStatus
// is named by its days, from Value, and not by its level in Id.
std::string LootboxSettings::GetNamePrizeItem(const Prize::Item& item) const {
  using enum Prize::ItemType;
  switch (item.ItemType) {
    case Hat: return Translate(HatName);
    case Skin: return Translate(SkinName);
    case Car: return Translate(CarName);
    case Boat: return Translate(BoatName);
    case HuntItems: return Translate(HuntItemsName);
    case CarBody: return Translate(CarBodyName);
    case VipStatus: return TextConvector::DeclinationOfDays(item.Value);
    case Item: {
      const ItemData* data =
          _inventory && item.Id >= 0 ? _inventory->GetItemData(static_cast<Velmora::ItemType>(item.Id)) : nullptr;
      return data ? data->Name() : std::string();
    }
    default: return {};  // money and diamonds show their amount; no ads shows nothing
  }
}

}  // namespace Velmora
