#pragma once

#include <cstdint>

namespace Velmora {

// The first field of the login answer.
enum class LoginResult : int32_t { Failed = 0, Success = 1, OldVersion = 4, Banned = 5, Maintenance = 6 };

}  // namespace Velmora
