#pragma once

#include "engine/scene/component.h"
#include "vehicles/base/car_base_data.h"

namespace Velmora {

class CarBodySlot;
class CarColors;
class CarStaticSpoilerSlot;
class CarTuningSuspension;
class CarWheels;
class Korvel_VehicleController;
struct TuningData;

// The root of a car's looks: body, wheels, paint, spoiler and ride height. Each of its parts may be missing; what is
// asked of a missing one does nothing, or answers with a neutral value. An id of -1 names the factory's part.
class CarBase : public Component {
 public:
  explicit CarBase(CarBaseDataPtr data) : _data(std::move(data)) {}

  // Once, when the car wakes. Another player's car has no controller.
  void Initialize(Korvel_VehicleController* controller);
  // Shows everything of a record that can be seen. A part that the model does not have is logged, and the factory's
  // is shown in its place.
  void ApplyLooks(const TuningData& record);

  // The new body has no wheels and no spoiler until they are set.
  void SetBody(int bodyId, bool destroyColliders);
  void SetWheels(int id);
  void SetSpoiler(int id);
  void SetRimsColor(Color32 color);
  void SetSuspension(int id);
  void ResetColors();
  // After the tuning has written the controller.
  void UpdateBaseProperties();

  // Tries a part on. A wheel set that the player does not own comes in its own colour.
  void SetCollectible(TuningType tuningType, int tuningId, bool isBought = false);
  // Null when there is no such part.
  const ICollectible* GetCollectible(TuningType tuningType, int tuningId) const;
  const ICollectible* GetDefaultCollectible(TuningType tuningType) const {
    return GetCollectible(tuningType, kDefaultPart);
  }
  const ICollectible* GetCurrentCollectible(TuningType tuningType) const;
  bool IsDefaultCollectible(TuningType tuningType, int tuningId) const;

  // What the model comes with, and what is on offer for it.
  const CarBaseData& Data() const { return *_data; }
  bool HasWheelTuning() const { return _data->HasWheels(); }
  bool HasBodyTuning() const { return _data->HasBodies(); }
  bool HasSuspensionTuning() const { return _data->Suspension.has_value(); }
  bool HasWheels() const { return static_cast<bool>(_carWheels); }
  bool HasTuningSpoiler() const { return static_cast<bool>(carStaticSpoilerSlot); }
  // Those that fit the present body.
  std::vector<Ref<StaticSpoiler>> AvailableTuningSpoilers() const;
  std::pair<int, int> GetSuspensionMinMaxIds() const;

  CarBody* CurrentCarBody() const;
  // The paint, to read and to write; null on a model that cannot be painted.
  CarColors* Colors() const;
  int GetBodyId() const;
  int GetWheelsId() const;
  int GetSpoilerId() const;
  int CurrentSuspension() const;
  bool IsStaticSpoiler() const;
  bool IsDefaultWheel() const;
  Color32 RimsColor() const;
  Color32 GetWheelBaseColor(int id) const;
  // By Corner; empty without a wheels component.
  std::vector<Ref<Object>> GetAllWheelParents() const;

  void OnEnable() override;

  Ref<CarWheels> _carWheels;  // this and the spoiler slot are the current body's, on a model with bodies
  Ref<CarStaticSpoilerSlot> carStaticSpoilerSlot;
  Ref<CarBodySlot> _carBody;
  Ref<CarColors> _carColors;
  Ref<CarTuningSuspension> _carTuningSuspension;

 private:
  int OfferedOrDefault(TuningType tuningType, int tuningId) const;
  void ApplyPaint(const TuningData& record);
  void InitializeWheels();
  Routine FitWheels();
  void UpdateWheelColliders();

  CarBaseDataPtr _data;
  Ref<Korvel_VehicleController> _carController;
  bool _fittingWheels = false;
};

}  // namespace Velmora
