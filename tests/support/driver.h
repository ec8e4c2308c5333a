#pragma once

#include "support/journey.h"

namespace Velmora {

class CarPlayer;
class Korvel_VehicleController;

// Has the server put a vehicle of the catalogue at a world position, and waits until it stands there.
Korvel_VehicleController& ParkCar(Journey& game, int carId, Vec3 position, float heading = 90);
// Gets into the own car with its button, and waits for the engine.
void GetIn(Journey& game);
// Both, with the car in the lane next to where a new account starts.
Korvel_VehicleController& StartDriving(Journey& game, int carId = 1);
// Calls the first car of the garage on the tuning garage's forecourt, gets in, and rolls it into the zone, where the
// action button offers the tuning.
CarPlayer& RollIntoTheTuningGarage(Journey& game);
// The lane points, in world space, of the way with the fewest of them between the lanes nearest the two positions.
std::vector<Vec3> FindRoute(Vec3 from, Vec3 to);
// Follows the lanes with the gamepad to the one nearest that world position, and stops.
void DriveTo(Journey& game, Vec3 destination, double seconds = 900);
// Follows these world positions with the gamepad, and stops after the last. `step` runs every frame of the drive.
// `cornering`: the sideways m/s² that the driver takes bends at; junction turns of a race's lane-to-lane route want
// less than the roads' wide bends.
void DriveAlong(Journey& game, std::vector<Vec3> route, double seconds = 900, const std::function<void()>& step = {},
                float cornering = 3);

}  // namespace Velmora
