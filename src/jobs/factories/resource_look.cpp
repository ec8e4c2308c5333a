/*
 * Turns a slider's position into a whole amount: with 10 to choose from, 0.55 gives floor(5.5) =
 * 5, and 0 gives 1, as does an empty stock.
 */
#include "jobs/factories/resource_look.h"

#include <algorithm>
#include <cmath>

#include "protocol/wire/game_rules.h"

namespace Velmora {

int ResourceDialogAmount(float sliderValue, int held) {
  const int most = std::clamp(held, 0, kMostResourcesAtOnce);
  const int amount = static_cast<int>(std::floor(std::clamp(sliderValue, 0.0f, 1.0f) * static_cast<float>(most)));
  return amount < 2 ? 1 : amount;
}

}  // namespace Velmora
