#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace Velmora {

class Work;

// The part of Player that says which job the player is doing. The job sites write it (jobs/); every feature that must
// not start during a job reads `isWork`.
struct PlayerWork {
  Ref<Work> currentWork;     // the site
  int currentWorkTask = -1;  // index in the site's tasks, -1 none
  bool isWork = false;
  int workCount = 0;                    // cycles done in this job
  int workMoney = 0;                    // earned so far; for a resource task the resource amount
  int currentWorkPos = -1;              // index of the current position
  std::vector<int> currentWorkPosList;  // the three spots of a planting cycle
  int currentWorkPosList_index = -1;
  float workStartTime = 0;    // game time at which the job timer restarted
  bool isOkDelivery = false;  // an arrival is being processed
  float booster_time = 0;     // game time at which the booster pick-up shows, 0 none
  bool isBooster = false;     // a booster runs
  int workResourceId = -1;    // the ResourceType that the running task pays in, -1 for money or no job
};

// The part of PlayerUI that says which one-time errand runs: its kind (the index of the one-time work) and point.
struct PlayerWorkOneTime {
  bool isWorkOneTime = false;
  int workOneTime_id_1 = -1;
  int workOneTime_id_2 = -1;
};

}  // namespace Velmora
