#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "jobs/catalogue/work_catalogue.h"
#include "navigation/map/map_icons_datas.h"

namespace Velmora {

class BillboardFX;
class Icon;
class RigidBody;
class LegacyInteractionArea;
class WorkOneTime_GameObject;

// A pick-up point of a one-time work, with what the game keeps of it while it runs.
struct WorkOneTimePoint : MyTransform {
  bool isDisabled = false;  // done, or being done
  bool isActive = false;    // an object stands at it
  Ref<WorkOneTime_GameObject> go;
  Ref<Icon> rectTransformMiniMap;  // its icon on the map; none for a big chest
};

// The object that stands at a pick-up point while the player is near: a scrap pile, a pallet or a chest, with the area
// in which the HUD's action button offers the errand.
class WorkOneTime_GameObject : public Component {
 public:
  // Moves it through its body when it has one.
  void SetPosition(Vec3 position);
  // Relative to its parent: with a body, to the parent's rotation times `rotation`.
  void SetLocalRotation(Quat rotation);

  Ref<BillboardFX> billboardFX;                               // the sparkle over it, which faces the player
  Ref<LegacyInteractionArea> checkColliderBotEventEnter_Bot;  // offers the errand

 private:
  RigidBody* Body();

  Ref<RigidBody> _rigidbody;
  bool _isRigidbodyLooked = false;
};

// One kind of errand: its points on the island, its drop points and the templates of its objects.
class WorkOneTime : public Component {
 public:
  explicit WorkOneTime(const WorkOneTimeSite& site);

  int id = -1;
  IconType _mapIcon = IconType::None;
  std::string title;    // "Work/" + title
  std::string zadanie;  // "Work/" + zadanie
  std::vector<WorkOneTimePoint> workPoints;
  std::vector<MyTransform> warehousePoints;
  // The object of a point, and that of the chest points priced at least WorkOneTimeKind::kBigChestPrice.
  Ref<Object> prefab;
  Ref<Object> prefab2;
  std::vector<Ref<WorkOneTime_GameObject>> poolObjects;  // free, of each template
  std::vector<Ref<WorkOneTime_GameObject>> poolObjects_2;

  // Whether a point takes the second template.
  bool UsesSecondTemplate(const MyTransform& point) const {
    return id == WorkOneTimeKind::kChest && point.price >= WorkOneTimeKind::kBigChestPrice;
  }
  // Available again, its icon shown; its object comes back when the world streams it.
  void EnablePoint(int point);
  // Done or in progress: its object and icon hide.
  void DisablePoint(int point);
};

}  // namespace Velmora
