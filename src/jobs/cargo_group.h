#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Velmora {

class Cargo;
class Player;
class TransportCargos;

// A stack of cargo standing at a site, taken from the scene's pool: the start stack is emptied onto the work vehicle
// one cargo at a time, and an end stack filled from it.
class CargoGroup : public Component {
 public:
  std::vector<Ref<Cargo>> _cargos;  // in order
  bool _warehouseReverse = false;   // filling takes the places from the last to the first
  Ref<Object> _greenPoint;          // where the vehicle stops to load or unload here

  int CargosCount() const { return static_cast<int>(_cargos.size()); }
  Object& GreenPoint() const { return _greenPoint ? *_greenPoint : GetObject(); }
  int CurrentCargoIndex() const { return _currentCargoIndex; }

  // Every cargo shown or hidden; no cargo has moved yet.
  void Initialize(bool objectsActive);
  // Loading: the next cargo leaves the stack and shows on the player's vehicle.
  void RemoveObject(Player& player);
  // Unloading: the next place of the stack fills and the vehicle's cargo goes.
  void AddObject(Player& player);

 private:
  // The display on the player's vehicle, when it has a load object; else the one found before.
  void FindTransportCargos(Player& player);

  int _currentCargoIndex = 0;
  Ref<TransportCargos> _transportCargos;
};

}  // namespace Velmora
