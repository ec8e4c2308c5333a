/*
 * Makes a guest's id on the first call of Value, keeps it in Prefs and returns the stored one from
 * then on. Process marks the player as authorised without waiting for anything.
 */
#include "platform/services/unique_id_auth_provider.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/services/prefs.h"

namespace Velmora::Multiplatform {

std::string UniqueUserId::Value() {
  constexpr std::string_view kKey = "UniqueUserId";
  if (!Prefs::Has(kKey)) Prefs::SetString(kKey, Generate());
  return Prefs::GetString(kKey);
}

std::string UniqueUserId::Generate() {
  constexpr int kRange = 1'000'000;
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(Time::Utc().time_since_epoch());
  // Two random numbers follow the seconds, so that ids made within the same second are unlikely to
  // match.
  return fmt::format("{}-{}-{}", static_cast<int32_t>(seconds.count()), Random::Range(0, kRange),
                     Random::Range(0, kRange));
}

Routine UniqueIdAuthProvider::Process() {
  _isAuth = true;
  co_return;
}

}  // namespace Velmora::Multiplatform
