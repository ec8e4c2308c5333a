/*
 * Bobs an object relative to its local position at waking, until the shared flag deactivates it,
 * the booster's excepted.
 */
#include "navigation/up_down_strelka.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace Velmora {

bool UpDownStrelka::disableStrelka = false;

void UpDownStrelka::OnWake() { startPos = GetObject().LocalPosition(); }

void UpDownStrelka::OnStart() { HidesItself(); }

bool UpDownStrelka::HidesItself() {
  if (!disableStrelka || isBooster) return false;
  GetObject().SetActive(false);
  return true;
}

void UpDownStrelka::OnFrame() {
  if (HidesItself()) return;
  // The absolute sine peaks once every pi / speed seconds: at speed 2, a bob takes about 1.57 s.
  const float rise = std::min(std::abs(static_cast<float>(std::sin(Time::Now() * speed))), 1.0f);
  GetObject().SetLocalPosition({startPos.x, startPos.y + posStart + (posEnd - posStart) * rise, startPos.z});
}

}  // namespace Velmora
