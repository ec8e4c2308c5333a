#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace Velmora {

// What the seats need of the registry of other players, which lies above the characters and keeps whose seat is
// whose. The registry is one, and registers itself with the player under this type.
class RemoteSeats : public Component {
 public:
  // False when the registry does not know the player.
  virtual bool SitDownRemote(int playerId, int seatId, bool isOutside) = 0;
  // The seat that the player held, or -1 for none; nothing when the registry does not know the player.
  virtual std::optional<int> GetUpRemote(int playerId, bool isOutside) = 0;
};

}  // namespace Velmora
