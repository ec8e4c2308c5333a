#include "rewards/prizes/lootbox_settings.h"

#include <algorithm>

namespace Velmora {

const LootboxSettings& LootboxSettings::Default() {
  using enum Prize::RareType;
  // Ghostly has no entry: it takes the 2 % that the others leave.
  static const LootboxSettings settings{
      ._rareChances = {{Common, 0.55f}, {Rare, 0.27f}, {Epic, 0.12f}, {Legendary, 0.04f}},
  };
  return settings;
}

float LootboxSettings::GetRareChance(Prize::RareType rareType) const {
  const auto found = std::ranges::find(_rareChances, rareType, &std::pair<Prize::RareType, float>::first);
  return found != _rareChances.end() ? found->second : 0;
}

}  // namespace Velmora
