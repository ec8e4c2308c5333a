#pragma once

#include "engine/core/routine.h"
#include "engine/scene/object.h"

namespace Velmora {

class PacketReadRequest;
class InteriorSeats;
class Player;
class Seat;

// The local player's side of sitting down: the request, the server's grant, staying on the cushion and getting up. It
// also frees the seats that other players leave.
class SeatsController : public Component {
 public:
  static constexpr CallOrder kOrder = CallOrder::Late;

  explicit SeatsController(Player& player);

  // Asks the server; nothing changes here until it grants the seat.
  void SitDown(Seat& seat);
  // Tells the server, and stands up at once where the player sat down, if the seat had been granted.
  void GetUp();
  bool IsSitting() const;
  // Gives the character back to the controls.
  void ResetInputs();
  // Once the character of a new skin is ready, locks it to the seat again.
  Routine ChangeSkinBlockInputs();

  // The seats message, behind its sub-operation byte.
  void SitDown(PacketReadRequest& packet);
  void RemotePlayerSitDown(PacketReadRequest& packet);
  void RemotePlayerGetUp(PacketReadRequest& packet);
  // Another player has left its seat, or the world: frees it in the outdoor set or in the current interior's. A player
  // whom the registry does not know is ignored.
  void GetUp(int playerId, bool isOutside);
  // The outdoor seats, or those of the interior that the player is in; null for an interior that is not loaded.
  InteriorSeats* SeatsOf(bool isOutside) const;

  Vec3 lastPosition;  // scene space: where the character stood when it sat down
  Ref<Seat> currentSeat;

 private:
  void OnFrame() override;
  void BlockInputs();
  void PinToSeat();

  Ref<Player> _player;
};

}  // namespace Velmora
