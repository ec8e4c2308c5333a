// The player's own car: its arrival, and getting in and out.

#include "places/interiors/interior_changer.h"
#include "player/player.h"
#include "protocol/handlers/handler.h"
#include "protocol/network.h"
#include "tuning/tuning_data.h"
#include "vehicles/own_car/car_access.h"

namespace Velmora {
namespace {

// The packet is a sequence, so each value is read into its own local: C++ leaves the evaluation
// order of call arguments open, and reading inside the call could mix up the fields.
void getSpawnCar(Network& network, PacketReadRequest& packet) {
  const int carId = packet.getInt();
  const TuningData tuning = TuningData::Parse(packet);
  const Vec3 position = packet.getVec3();
  const Vec3 rotation = packet.getVec3();
  network.player->carAccess->_SpawnCar(carId, tuning, position, rotation);
}

void getEnterExitCar(Network& network, PacketReadRequest& packet) {
  InteriorChanger& interiors = *network.player->_interiorChanger;
  // Leaving the interior comes before the flag is read, so it happens on getting in and on getting
  // out alike, even while the interior is still loading.
  if (interiors.IsInsideOrLoading()) interiors.Exit();
  CarAccess& access = *network.player->carAccess;
  if (packet.getBool()) return access._EnterCar();
  access._ExitCar();
  // Reached only on getting out, since getting in has already returned.
  access.RemoveCarAfterSale();
}

void getEnterExitCarDelivery(Network& network, PacketReadRequest&) { network.player->carAccess->_ExitCarDelivery(); }

}  // namespace

std::vector<Handler> OwnCarHandlers() {
  return {VELMORA_HANDLER(getSpawnCar, NamedBound), VELMORA_HANDLER(getEnterExitCar, NamedBound),
          VELMORA_HANDLER(getEnterExitCarDelivery, NamedBound)};
}

}  // namespace Velmora
