#pragma once

#include "engine/core/color.h"

namespace Velmora {

class Object;

inline constexpr Color kDoorMarkerColor = Color::Hex(0x35d0ff);

// A ring of light on the ground at the object, which invites the player to step in. The radius is in metres.
Object& AddZoneMarker(Object& place, float radius, Color color);

// Makes the object a trigger zone for people, with its marker.
void MakeZone(Object& place, float radius = 1.3f, Color color = kDoorMarkerColor);

}  // namespace Velmora
