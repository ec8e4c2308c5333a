/*
 * Gives the current interior's seats, or the world's when the changer, the interior or its seats
 * are missing.
 */
#include "characters/seats/seat.h"
#include "places/interiors/interior.h"
#include "places/interiors/interior_changer.h"
#include "play/game_player.h"

namespace Velmora {

InteriorSeats& GamePlayer::CurrentSeats() const {
  const Ref<Interior> interior = _interiorChanger ? _interiorChanger->GetInterior() : nullptr;
  return interior && interior->Seats ? *interior->Seats : *_worldSeats;
}

}  // namespace Velmora
