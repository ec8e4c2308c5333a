#pragma once

#include "engine/core/event.h"
#include "uikit/pair.h"
#include "vehicles/base/car_base_data.h"
#include "vehicles/base/car_colors.h"
#include "vehicles/features/car_features.h"

namespace Velmora {

class CarStaticSpoilerSlot;
class CarWheels;

// One of a model's bodies, with the wheel mounts, spoiler slot and moving parts that belong to it.
class CarBody : public Component, public ICollectible {
 public:
  explicit CarBody(const ICollectible& lot) : ICollectible(lot) {}

  void Initialize(Korvel_VehicleController* controller);
  void DestroyColliders();

  CarMaterialColorList CarMaterialColors;
  CarFeatures Features;
  SpoilerOffer Spoilers;
  bool DisableBaseSpoiler = false;  // its dynamic spoiler is hidden under a static one
  Ref<CarStaticSpoilerSlot> CarTuningSpoiler;
  Ref<Velmora::CarWheels> CarWheels;
};

// Holds the body that a car wears.
class CarBodySlot : public Component {
 public:
  void Initialize(CarBaseDataPtr data) { _data = std::move(data); }

  // The template; null when there is no such body.
  CarBody* GetBodyById(int id) const;
  // An unknown id leaves the body as it is, with a warning.
  void SetBody(int id, Korvel_VehicleController* controller);
  void ApplyBody(const CarBody* original);
  void ClearCurrentBody();

  CarBody* CurrentCarBody() const { return _current.Get(); }
  // -1 for the factory body, and for none.
  int GetCurrentId() const { return !_current || IsDefaultId(_current->Id) ? kDefaultPart : _current->Id; }
  bool IsDefaultId(int id) const;
  // The body's, then those of the spoiler on it.
  CarMaterialColorList GetBodyMaterials() const;

  // After the old body has gone, and again when the new one is there.
  Event<> BodyChanged;
  Ref<Object> _parent;

 private:
  CarBaseDataPtr _data;
  Ref<CarBody> _current;
};

// Moves its object, which carries the seats, to suit the body.
class CarBodySeats : public Component {
 public:
  void OnWake() override;

  Ref<CarBodySlot> _carBody;
  std::vector<Pair<int, Vec3>> _offsets;  // by body id
  Vec3 _defaultOffset;

 private:
  void ApplyOffset();
};

}  // namespace Velmora
