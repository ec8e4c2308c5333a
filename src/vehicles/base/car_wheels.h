#pragma once

#include "engine/scene/component.h"
#include "vehicles/base/car_base_data.h"

namespace Velmora {

class Korvel_VehicleController;

// Mounts a set of wheels: at the radius of the factory ones, and with their outer faces where those had theirs.
// On a driven car it moves the physics wheels to do so; on any other, the mounts.
class CarWheels : public Component {
 public:
  void Initialize(CarBaseDataPtr data, Korvel_VehicleController* controller);

  // An unknown id leaves the wheels as they are, with a warning.
  void SetWheels(int id) { ApplyWheelsSet(GetWheelsById(id)); }
  // Null when there is no such set.
  const WheelsSetData* GetWheelsById(int id) const;
  const WheelsSetData* CurrentWheelsSet() const { return _currentSet; }
  // -1 for the factory set, and for none.
  int GetCurrentId() const { return !_currentSet || IsDefaultWheel() ? kDefaultPart : _currentSet->Id; }
  bool IsDefaultId(int id) const;
  bool IsDefaultWheel() const { return _currentSet == GetWheelsById(kDefaultPart); }
  Color32 GetBaseColorById(int id) const;
  Wheel* WheelAt(int corner) const;

  // All zeros stands for the colour that the set comes in.
  void SetColor(Color32 color);
  Color32 RimsColor() const { return _rimsColor; }

  // Back to where they stand for the factory wheels.
  void ResetParents();
  // To where they stand for the mounted ones.
  void RepositionParents();
  // On a car without physics, keeps the wheels on the ground while this object above them is raised or lowered.
  void SetSuspensionReference(Object& bodyParent, Vec3 initialLocalPosition);
  void UpdateSuspensionPosition();

  PerCorner<Ref<Object>> Parents;            // the wheels are made under these
  PerCorner<Ref<Object>> TrackWidthParents;  // each carries its mount

 private:
  struct Mounted {
    Ref<Wheel> wheel;
    float inset = 0;  // metres towards the centre line
  };

  void ApplyWheelsSet(const WheelsSetData* set);
  void Mount(const WheelsSetData& set, int corner);
  void Place(int corner, float inset);
  Vec3 SuspensionOffset(const Object& mount) const;

  CarBaseDataPtr _data;
  Ref<Korvel_VehicleController> _carController;
  const WheelsSetData* _currentSet = nullptr;  // within _data
  Color32 _rimsColor{0, 0, 0, 0};
  PerCorner<Mounted> _mounted;
  std::optional<PerCorner<Vec3>> _snapshot;
  Ref<Object> _suspensionParent;
  Vec3 _initialSuspensionPosition;
};

}  // namespace Velmora
