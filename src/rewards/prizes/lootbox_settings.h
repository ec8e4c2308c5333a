#pragma once

#include <utility>
#include <vector>

#include "rewards/prizes/prize_item.h"

namespace Velmora {

// The authored tuning of the prize strip: here, the chance of each rarity among the prizes drawn to fill it.
struct LootboxSettings {
  // The game's own values.
  static const LootboxSettings& Default();

  // The first entry's chance; 0 for a rarity without one.
  float GetRareChance(Prize::RareType rareType) const;

  std::vector<std::pair<Prize::RareType, float>> _rareChances;
};

}  // namespace Velmora
