#pragma once

#include "vehicles/base/car_base_data.h"
#include "vehicles/base/car_colors.h"
#include "vehicles/features/car_feature_data.h"

namespace Velmora {

// A fixed wing from the tuning shop.
class StaticSpoiler : public Component, public ICollectible {
 public:
  explicit StaticSpoiler(const ICollectible& lot) : ICollectible(lot) {}

  CarMaterialColorList CarMaterialColors;
  std::optional<Velmora::SpoilerData> SpoilerData;  // without it, the wing is only for show
};

// Where one spoiler sits that does not fit the usual mount.
struct SpoilerMountOverride {
  Ref<StaticSpoiler> Spoiler;
  Ref<Object> MountPoint;  // the usual one when empty
  Vec3 LocalPositionOffset;
};

// Holds a car's static spoiler, and lets it work on the physics at speed.
class CarStaticSpoilerSlot : public Component {
 public:
  void Initialize(SpoilerOffer offer, Korvel_VehicleController* car);

  // Null when there is no such spoiler.
  StaticSpoiler* GetSpoilerById(int id) const;
  // An unknown id leaves the slot empty.
  void SetSpoiler(int id) { ApplySpoiler(GetSpoilerById(id)); }
  void ApplySpoiler(const StaticSpoiler* original);
  void ClearCurrentSpoiler();

  StaticSpoiler* CurrentSpoiler() const { return _current.Get(); }
  const std::vector<Ref<StaticSpoiler>>& AvailableSpoilers() const { return _offer.AvailableTuningSpoilers; }
  // -1 for the factory spoiler, and for none.
  int GetCurrentId() const { return !_current || IsDefaultId(_current->Id) ? kDefaultPart : _current->Id; }
  bool IsDefaultId(int id) const { return _offer.DefaultTuningSpoiler && _offer.DefaultTuningSpoiler->Id == id; }
  CarMaterialColorList GetMaterials() const { return _current ? _current->CarMaterialColors : CarMaterialColorList(); }
  void UpdateBaseProperties();

  void OnFrame() override;
  void OnDestroy() override { ApplyPhysics(false); }

  Ref<Object> _parent;
  std::vector<SpoilerMountOverride> _mountOverrides;

 private:
  bool HasPhysics() const;
  void ApplyPhysics(bool enabled);

  SpoilerOffer _offer;
  Ref<Korvel_VehicleController> _car;
  BaseProperties _baseProperties;
  Ref<StaticSpoiler> _current;
};

}  // namespace Velmora
