/*
 * Works out colour, angle and scale afresh from the clock in each frame, so no progress is stored.
 */
#include "uikit/widgets/flash_color.h"

#include "engine/core/time.h"
#include "engine/ui/image.h"

namespace Velmora {
namespace {

// The absolute value keeps the result within 0 to 1 and doubles the beat: at speed 2 a pulse lasts
// about 1.57 seconds.
float Pulse(float speed, float phase) { return static_cast<float>(std::abs(std::sin(Time::Now() * speed + phase))); }

}  // namespace

void FlashColor::OnFrame() {
  image->SetColor(Lerp(colorStart, colorEnd, Pulse(speed, sdvig)));
  if (!isMigalka) return;
  rectTransformMigalka->SetAngle(static_cast<float>(std::fmod(Time::Now() * speedRotationMigalka, 360)));
  rectTransformMigalka->SetScale(Lerp(1, scaleMigalka, Pulse(speedScaleMigalka, sdvigScaleMigalka)));
}

}  // namespace Velmora
