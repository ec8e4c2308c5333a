/*
 * Walks one index through a stack's cargos, hiding them on loading and showing them on unloading,
 * while the display on the player's vehicle does the opposite. Initialize rewinds the index for a
 * new run. RemoveObject and AddObject share that index, so a group works in one direction between
 * two rewinds.
 */
#include "jobs/cargo_group.h"

#include "engine/core/log.h"
#include "player/player.h"
#include "vehicles/cargo/transport_cargos.h"
#include "vehicles/driving/korvel_vehicle_controller.h"

namespace Velmora {

void CargoGroup::Initialize(bool objectsActive) {
  for (const Ref<Cargo>& cargo : _cargos) {
    if (!cargo) continue;
    if (objectsActive) {
      cargo->Enable();
    } else {
      cargo->Disable();
    }
  }
  _currentCargoIndex = 0;
}

void CargoGroup::FindTransportCargos(Player& player) {
  if (player.car_Korvel && player.car_Korvel->TransportCargo) _transportCargos = player.car_Korvel->TransportCargo;
}

// A stack moves each of its cargos once; a move beyond that does nothing.
void CargoGroup::RemoveObject(Player& player) {
  FindTransportCargos(player);
  if (_currentCargoIndex >= CargosCount()) return Log::Warning("{} has no cargo left to load", GetObject().Path());
  const Ref<Cargo>& cargo = _cargos[_currentCargoIndex];
  if (cargo) {
    cargo->Disable();
    if (_transportCargos) _transportCargos->ShowCargo(cargo->CargoTypeIndex());
  }
  // A null entry still uses up one move.
  ++_currentCargoIndex;
}

void CargoGroup::AddObject(Player& player) {
  FindTransportCargos(player);
  if (_currentCargoIndex >= CargosCount()) return Log::Warning("{} has no place left to unload", GetObject().Path());
  // With 5 places and the reverse flag, indexes 0, 1 and 2 fill places 4, 3 and 2.
  const int place = _warehouseReverse ? CargosCount() - 1 - _currentCargoIndex : _currentCargoIndex;
  if (const Ref<Cargo>& cargo = _cargos[place]) cargo->Enable();
  if (_transportCargos) _transportCargos->HideCargo();
  ++_currentCargoIndex;
}

}  // namespace Velmora
