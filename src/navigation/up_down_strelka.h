#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Velmora {

// A first-time hint: an arrow that bobs up and down over what a newcomer should go to, such as a job site or the
// booster's pick-up. Once the player has opened a job's work window the hints are no longer needed, and all of them
// but the booster's hide for the rest of the run.
class UpDownStrelka : public Component {
 public:
  // Metres above where it stands, at the bottom and at the top of a bob; radians a second.
  float posStart = 0;
  float posEnd = 1;
  float speed = 2;
  bool isBooster = false;  // the booster's hint, which stays

  // Set once the first work window has opened, or at start when the stored key says it did before.
  static bool disableStrelka;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
  bool HidesItself();

  Vec3 startPos{0};  // local
};

}  // namespace Velmora
