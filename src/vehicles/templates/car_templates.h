#pragma once

#include "engine/core/ref.h"

namespace Velmora {

class CarPlayer;
struct CarSpec;
class EnemyCar;
class ObjectPool;

// The two originals that a vehicle's copies are made from.
struct CarTemplates {
  Ref<CarPlayer> PlayerCar;
  Ref<EnemyCar> RemoteCar;
};

// From the vehicle's model, whose nodes docs/vehicles.md names. Throws when it is missing or lacks one of them.
CarTemplates BuildCarTemplates(const CarSpec& spec, ObjectPool& remoteAudioSources);

}  // namespace Velmora
