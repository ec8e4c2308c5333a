#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Velmora {

// A place of a tow errand, in world coordinates.
struct DeliveryTaskPlace {
  Vec3 position{0};
  float heading = 0;  // degrees
};

// Where a broken-down car may wait: the car stands at `place`, and the marker at which the tow truck stops at `marker`.
struct DeliveryTaskTarget {
  DeliveryTaskPlace place;
  Vec3 marker{0};
};

// One tow errand: the tow truck comes at the start, a car waits at one of the pick-ups, and it is left at the finish.
struct DeliveryTaskEntry {
  int id = -1;  // the server's
  int reward = 0;
  DeliveryTaskPlace startPoint;
  std::vector<DeliveryTaskTarget> targetPoints;
  DeliveryTaskPlace finishPoint;
};

// The tow errands of the island: data/delivery_tasks.json, which the client and the stand-in server both read.
struct DeliveryTaskData {
  static const DeliveryTaskData& BuiltIn();
  // Throws for a malformed text, a task id used twice, a reward below 1, a cooldown or check interval of 0 or less.
  static DeliveryTaskData Parse(std::string_view json);

  // Null for an id that no task has.
  const DeliveryTaskEntry* Task(int id) const;

  int _workCarId = -1;                       // the tow truck, in the car catalogue
  float _timeOffsetCheckPlayerPosition = 1;  // seconds between the checks of the player's distance to the starts
  double cooldownSeconds = 600;              // after a task is done, until it is offered again
  float reachMetres = 15;                    // how near the finish the server believes a report
  std::string _taskName, _targetTaskDescription, _finishTaskDescription;  // terms of the HUD widget
  std::vector<DeliveryTaskEntry> tasks;
};

}  // namespace Velmora
