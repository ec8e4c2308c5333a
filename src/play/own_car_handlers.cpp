// The player's own car: its arrival, and getting in and out.

#include "engine/core/log.h"
#include "other_players/enemies.h"
#include "places/interiors/interior_changer.h"
#include "player/delivery_task_state.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/handlers/handler.h"
#include "protocol/network.h"
#include "vehicles/car_player.h"
#include "vehicles/catalogue/tuning_data.h"
#include "vehicles/own_car/car_access.h"
#include "vehicles/passengers/passengers_panel.h"

namespace Velmora {
namespace {

// The reads must keep this order, since TuningData::Parse takes its part of the packet between the
// car id and the two vectors.
void getSpawnCar(Network& network, PacketReadRequest& packet) {
  const int carId = packet.getInt();
  const TuningData tuning = TuningData::Parse(packet);
  const Vec3 position = packet.getVec3();
  const Vec3 rotation = packet.getVec3();
  // The tow truck of a running tow errand stays.
  if (IsDeliveryTaskLaunched(*network.player)) return;
  network.player->carAccess->_SpawnCar(carId, tuning, position, rotation);
}

// An interior, entered or still loading, is left first whichever way the message goes. Then the
// flag decides: true gets in, false gets out, and RemoveCarAfterSale runs only after that exit.
void getEnterExitCar(Network& network, PacketReadRequest& packet) {
  InteriorChanger& interiors = *network.player->_interiorChanger;
  if (interiors.IsInsideOrLoading()) interiors.Exit();
  CarAccess& access = *network.player->carAccess;
  if (packet.getBool()) return access._EnterCar();
  access._ExitCar();
  access.RemoveCarAfterSale();
}

void getEnterExitCarDelivery(Network& network, PacketReadRequest&) { network.player->carAccess->_ExitCarDelivery(); }

// Seat 0 is the driver's; the message lists the passenger seats from 1. A seat that the car or the panel lacks is read
// and skipped.
void getEnterCarEnemy(Network& network, PacketReadRequest& packet) {
  Player& player = *network.player;
  PassengersPanel& panel = *player.playerUI->panelPlayersCar;
  const int count = packet.getShort();
  panel.Clear();
  const Ref<CarPlayer>& car = player.carPlayer;
  // Passenger seats that both the car and the panel have, without the driver's place. A car with 5
  // places and a panel of 3 rows give 3; no car gives 0.
  const int seats = car ? std::min(static_cast<int>(car->playersPlaces.size()) - 1, panel.Rows()) : 0;
  if (count < 0 || count > seats) Log::Warning("A passenger list of {} seats for a car of {}", count, seats);
  Enemies& registry = *player.enemies;
  for (int seat = 1; seat <= count; ++seat) {
    const int userId = packet.getInt();
    const bool fits = seat <= seats;
    if (userId == -1) {
      // `fits` also proves that there is a car: without one `seats` is 0, while `seat` starts at
      // 1. An empty seat carries nothing after its -1, so the next read is the next seat's user
      // id.
      if (fits) registry.ClearPassenger(*car, seat);
      continue;
    }
    const int skin = packet.getInt();
    const int hat = packet.getInt();
    const std::string name = packet.getString();
    std::string clan = packet.getString();
    // The message holds this second string only when the clan is not empty; reading it regardless
    // would shift every later field.
    if (!clan.empty()) clan += " [" + packet.getString() + "]";
    std::array<int, 3> tops{};
    for (int& place : tops) place = packet.getInt();
    // Ends the whole handler, so ShowSeats is not reached. Empty seats alone do not lead here.
    if (!car) return Log::Error("Passengers for a car that is not there");
    // Skipped only now, after the entry's last field, so that the next seat is read from its own
    // start.
    if (!fits) continue;
    registry.ApplyPassenger(*car, seat, userId, skin, hat, name, clan, tops);
    panel.SetPassenger(seat, name);
  }
  panel.ShowSeats(std::min(count, seats), network.startName);
}

}  // namespace

std::vector<Handler> OwnCarHandlers() {
  return {VELMORA_HANDLER(getSpawnCar, NamedBound), VELMORA_HANDLER(getEnterExitCar, NamedBound),
          VELMORA_HANDLER(getEnterExitCarDelivery, NamedBound), VELMORA_HANDLER(getEnterCarEnemy, NamedLoaded)};
}

}  // namespace Velmora
