#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Velmora {

// What the lower libraries (the own car, the phone, the reports, the map) need of the street races, which lie above
// them. The races register themselves with the player under this type, and the screen controller holds them as
// `PlayerUI::races`.
class RaceState : public Component {
 public:
  // Room statuses.
  static constexpr int kGrid = 2;   // the cars stand on their slots for the countdown
  static constexpr int kStart = 3;  // they are released

  bool inRace = false;       // the player is in a room
  bool inRaceReady = false;  // the room has reached the grid or the start: the car reports carry its velocities
  int status = -1;           // the room's, as last received

  // At the grid: the car is held, and getting in means the own car with its control off.
  bool AtGrid() const { return inRace && status == kGrid; }
  // From the grid on: the car may not be left.
  bool PastWaiting() const { return inRace && status >= kGrid; }

  // Leaves the room, and gives the car back.
  virtual void ExitRace() = 0;
  // The shown checkpoint, in the scene; none before the grid and after the last.
  virtual std::optional<Vec3> CurrentWaypointPosition() const = 0;
};

}  // namespace Velmora
