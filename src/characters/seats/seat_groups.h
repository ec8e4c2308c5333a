#pragma once

#include <span>

#include "characters/catalogue/character_types.h"

namespace Velmora {

class InteriorSeats;
class Object;
class SeatGroup;

// Makes a piece of furniture a seat group, and each of the objects on its cushions a seat. Seat ids go on from
// `firstId`, one per place.
SeatGroup& AddSeatGroup(InteriorSeats& seats, Object& furniture, std::span<Object* const> places, int firstId,
                        SeatPose pose = SeatPose::Sit);

// The seats of a loaded scene: a group for each node "Bench", with a seat for each of its children "Seat", numbered
// in the order of the scene.
InteriorSeats& AddSeatsOfScene(Object& root);

}  // namespace Velmora
