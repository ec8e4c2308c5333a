#pragma once

#include <memory>
#include <vector>

#include "jobs/catalogue/delivery_task_data.h"
#include "player/delivery_task_state.h"
#include "protocol/wire/feature_codes.h"

namespace Velmora {

class DeliveryTask;
class FinishTruckPoint;
class ObjectPool;
class TargetArea;
class TargetTruckPoint;

// The tow errands: a start area near each task that may be started, the tow truck, the broken-down car at one of the
// task's pick-ups, the stops at the pick-up and the finish, and the reports. The server pays and says when each task
// may be started again (message 126). Its object stands at the world's origin and follows the floating origin; the
// tasks, their points and the markers are its children.
class DeliveryTaskController : public DeliveryTaskState {
 public:
  // Once the player has loaded.
  void Initialize();
  // Message 126: the reward and the time until the task may be started.
  void SetInfo(int id, int reward, double timerSeconds);
  // The offer's start button.
  void StartTask(int id);
  // The HUD's cancel (after the tow truck has gone) and the end: nothing is sent.
  void CancelTask();
  // Null for an id that no task has.
  DeliveryTask* GetTask(int id) const;
  void GetTaskInfo(int id);

  // The pick-up's action: the car is on the truck, and the finish is next.
  void FinishTask();
  // The finish's action.
  void CompliteTask();

  // The car of the regular class of the shop for a pick-up, at an index of `buyCars_Sorting` from
  // `slider_cars_normal_ot` to `slider_cars_normal_do`.
  int RandomRegularCar() const;

  Ref<Player> player;
  const DeliveryTaskData* _deliveryTaskData = &DeliveryTaskData::BuiltIn();
  std::vector<Ref<DeliveryTask>> _tasks;
  Ref<TargetTruckPoint> _targetTruckPoint;
  Ref<FinishTruckPoint> _finishTruckPoint;
  Ref<TargetArea> _startAreaTemplate;
  std::unique_ptr<ObjectPool> _startAreasPool;
  Ref<DeliveryTask> _currentTask;
  std::vector<int> buyCars_Sorting;  // the shop's cars
  int slider_cars_normal_ot = -1, slider_cars_normal_do = -1;

 private:
  void OnFrame() override;
  void OnDestroy() override;
  void ChangePosition(Vec3 difference);
  void CheckPlayerPosition();
  void CreatePlayerCar(DeliveryTask& task);
  void ReleaseStartArea(DeliveryTask& task);

  bool _initialized = false;
  double _nextCheck = 0;
};

}  // namespace Velmora
