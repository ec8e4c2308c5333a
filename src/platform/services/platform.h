#pragma once

#include <cstdint>

namespace Velmora {

// Where the build is published. Sent to the server as a byte.
enum class Platform : uint8_t { GooglePlay, RuStore, WebPage, VK, YandexGames, IOS };

// Whose identity the player logs in with. Sent to the server as a byte.
enum class AuthType : uint8_t { UniqueId, Google, VelmoraApi, Apple };

}  // namespace Velmora
