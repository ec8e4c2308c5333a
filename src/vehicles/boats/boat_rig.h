#pragma once

namespace Velmora {

class Korvel_VehicleController;
struct VehicleParts;

// The boat's half of RigVehicle: propeller, buoyancy and foam.
void RigBoat(Korvel_VehicleController& boat, const VehicleParts& parts);

}  // namespace Velmora
