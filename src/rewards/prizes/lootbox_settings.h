#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/sprite.h"
#include "rewards/prizes/prize_item.h"
#include "uikit/icons/icon_catalog.h"

namespace Velmora {

class CarController;
class Inventory;

// The authored tuning of the prize strip: its geometry and timing, the rarities' colours, backgrounds and chances, and
// the pictures and names of the prizes.
struct LootboxSettings {
  // The game's own values. The car catalogue and the inventory give the bodies' and the items' pictures and names.
  static LootboxSettings Default(std::shared_ptr<const CarController> carController = {},
                                 Ref<Inventory> inventory = {});

  // The first entry's chance; 0 for a rarity without one.
  float GetRareChance(Prize::RareType rareType) const;
  // None for a rarity without one.
  ui::Sprite GetRareSprite(Prize::RareType rareType) const;
  // A rarity without a colour is an authoring fault: white.
  Color GetRareColor(Prize::RareType rareType) const;
  // None for a kind without a picture.
  ui::Sprite GetSpritePrizeItem(const Prize::Item& item) const;
  // Money and diamonds have none: their amount is shown instead.
  std::string GetNamePrizeItem(const Prize::Item& item) const;

  int _startCellsCount = 9;
  float _cellSize = 150;                       // interface units
  float _cellsSpacing = 10;                    // between cells
  int _indexOffset = -2;                       // steps from the strip's origin to the first cell
  Vec2 _scrollDurationRange{5, 7};             // seconds
  std::pair<int, int> _endCellsRange{30, 40};  // the cell that a spin stops on; the high end is left out
  Curve _animationSpeedCurve;                  // progress over the spin's normalised time
  std::vector<std::pair<Prize::RareType, Color>> _rareColors;
  std::vector<std::pair<Prize::RareType, ui::Sprite>> _rareSprites;
  std::vector<std::pair<Prize::RareType, float>> _rareChances;
  std::shared_ptr<const IconCatalog> _iconCatalog;
  ui::Sprite _goldIcon, _diamondsIcon, _huntItemsIcon, _secretIcon;
  std::string CarName = "Lootbox/ItemType/Car";
  std::string BoatName = "Lootbox/ItemType/Vehicle";
  std::string HatName = "Lootbox/ItemType/Hat";
  std::string SkinName = "Lootbox/ItemType/Skin";
  std::string HuntItemsName = "Halloween/Candies";
  std::string CarBodyName = "Tuning/BodyKit";

  std::shared_ptr<const CarController> _carController;
  Ref<Inventory> _inventory;

  float Step() const { return _cellSize + _cellsSpacing; }
};

}  // namespace Velmora
