#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Velmora {

class Collider;

// A job or service site of the island: its id and title, whether it must be built first, and its zone. A tuning
// garage is such a site with `isTuning` set: driving into its zone offers the garage, which hears the two events.
class Work : public Component {
 public:
  // Every live site; the first with the id, or null.
  static Work* Find(int id);
  static const std::vector<Ref<Work>>& worksList();

  int id = -1;
  std::string title;  // the title is the term "Work/" + title
  int professionId = -1;
  bool isBuild = false;     // must be built before it works
  bool isBuild_Ok = false;  // has been built
  bool isTuning = false;
  // Where a car stands inside, where the camera looks from, and where the car comes out again. Local.
  Ref<Object> pier_spawn_pos;
  Ref<Object> pier_camera_pos;
  Ref<Object> pier_spawn_pos_star;

  // When the player's own car comes into the zone with its first collider, and leaves it with its last.
  Event<Work&> OnOwnCarEntered;
  Event<> OnOwnCarLeft;

 private:
  void OnWake() override;
  void OnDestroy() override;
  void OnZoneEnter(Collider& other);
  void OnZoneExit(Collider& other);

  int _carCollidersInside = 0;  // of the player's own car
};

}  // namespace Velmora
