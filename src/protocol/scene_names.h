/*
 * Names the scenes that are loaded by name, in one place.
 */
#pragma once

namespace Velmora {

inline constexpr const char* kStartScene = "Init";
inline constexpr const char* kGameScene = "Game Scene";
inline constexpr const char* kRestartScene = "RestartGame";

}  // namespace Velmora
