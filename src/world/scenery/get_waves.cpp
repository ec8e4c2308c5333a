/*
 * Adds two sine swells to the height of the player's water, and sets its object to that height
 * every frame. The swell depends on nothing but the place and the clock, so no wave state is kept
 * between frames.
 */
#include "world/scenery/get_waves.h"

#include "engine/core/time.h"
#include "player/player.h"

namespace Velmora {
namespace {

constexpr float kWaveUnit = 10'000;  // metres

struct Wave {
  float direction;   // half turns from +x towards +z
  float amplitude;   // metres
  float wavelength;  // crest to trough, in kWaveUnit
  float speed;       // radians a second

  float HeightAt(Vec3 position) const {
    // A direction of 0.25 is 45 degrees, halfway between +x and +z.
    const float along = (position.x * std::cos(kPi * direction) + position.z * std::sin(kPi * direction)) / kWaveUnit;
    // Half a cycle spans `wavelength` units: 10 of them are 100 km, so nearby points rise almost
    // together.
    return static_cast<float>(std::sin(kPi * along / wavelength + Time::Now() * speed)) * amplitude;
  }
};

// The periods are about 25 s and 6.3 s, and together the waves stay within 0.22 m of the calm
// level.
constexpr Wave kWave1{0.5f, 0.12f, 10, 0.25f};
constexpr Wave kWave2{0.25f, 0.1f, 10, 1};

}  // namespace

float GetWaves::GetWaveHeight(Vec3 worldPosition) {
  const Ref<Player> player = Player::instance();
  const float level = player && player->water ? player->water->Position().y : 0;
  return level + kWave1.HeightAt(worldPosition) + kWave2.HeightAt(worldPosition);
}

void GetWaves::OnFrame() {
  const Vec3 position = GetObject().Position();
  GetObject().SetPosition({position.x, GetWaveHeight(position), position.z});
}

}  // namespace Velmora
