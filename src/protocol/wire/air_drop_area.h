#pragma once

namespace Velmora {

// The radius of the area that an air drop's announcement draws on the map, metres. The message carries only the
// area's centre; the crate lies somewhere inside it.
inline constexpr float kAirDropAreaRadius = 150;

}  // namespace Velmora
