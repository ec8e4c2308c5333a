#pragma once

#include "engine/core/color.h"

namespace Velmora {

class Object;

inline constexpr Color kDoorMarkerColor = Color::Hex(0x35d0ff);

// A ring of light on the ground at the object, which invites the player to step in. The radius and the height of its
// wall of light are in metres; a bold one is for a place that a driver must find from the road.
Object& AddZoneMarker(Object& place, float radius, Color color, float wallHeight = 1.1f, bool bold = false);

// Makes the object a trigger zone for people, with its marker.
void MakeZone(Object& place, float radius = 1.3f, Color color = kDoorMarkerColor);

}  // namespace Velmora
