/*
 * Offers a tow errand in a popup and passes the player's choice on to the controller. Build
 * creates the window hidden, Initialize wires its buttons, and ShowWithId fills in the reward and
 * opens it. ShowWithId also stores the id that StartTask later sends on, so it has to run first.
 * Reward keeps its value after the window hides, because the errands' HUD widget reads it from
 * here.
 */
#include "jobs/delivery_tasks/delivery_task_view.h"

#include <cmath>

#include "economy/vip/vip_controller.h"
#include "engine/ui/kit.h"
#include "jobs/delivery_tasks/delivery_task.h"
#include "jobs/delivery_tasks/delivery_task_controller.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "vehicles/car_controller.h"

namespace Velmora {

// The cast drops the fraction: a reward of 150 at a multiplier of 1.25 is 187.5 and shows as 187.
int DeliveryTaskView::ShownReward(int reward, float salaryMultiplier) {
  return static_cast<int>(static_cast<float>(reward) * salaryMultiplier);
}

DeliveryTaskView& DeliveryTaskView::Build(Player& player, DeliveryTaskController& controller) {
  const auto window = ui::Window(player.playerUI->hud.windows, "DeliveryTask", Term("Delivery/Title"), 560);
  auto& view = window.root.Hidden().Add<DeliveryTaskView>();
  view._player = player;
  view._controller = controller;
  const auto body = ui::Row(window, "Body").Gap(16).Across(ui::Align::Center);
  view._truckIcon = ui::Picture(body, "Truck").Size(176, 100);
  view._truckIcon->fit = ui::Sprite::Fit::Contain;
  const auto words = ui::Column(body).Gap(10).Grow();
  ui::Text(words, "Offer", Term("Delivery/Offer"));
  const auto reward = ui::Row(words, "Reward").Gap(12);
  ui::Text(reward, "Caption", Term("Delivery/Reward")).Muted();
  view._rewardText = ui::Amount(reward, "Money", ui::CurrencySprite(ui::Currency::Money));
  view._cancelButton = ui::SecondaryButton(window.footer, "Cancel", Term("Delivery/Cancel"), "close");
  view._startButton = ui::PrimaryButton(window.footer, "Start", Term("Delivery/Start"), "local_shipping");
  view._closeButton = window.close;
  return view;
}

void DeliveryTaskView::Initialize() {
  _cancelButton->OnClick.Subscribe(this, [this] { Hide(); });
  _closeButton->OnClick.Subscribe(this, [this] { Hide(); });
  _startButton->OnClick.Subscribe(this, &DeliveryTaskView::StartTask);
  CarController& cars = *_player->carController;
  const int truck = _controller->_deliveryTaskData->_workCarId;
  // The spec is read only for a car that HasCar confirms; otherwise the picture stays without a
  // sprite.
  if (cars.HasCar(truck)) _truckIcon->SetSprite(ui::Sprite::Load(cars.GetCarSpec(truck).Icon));
}

void DeliveryTaskView::ShowWithId(int id) {
  const DeliveryTask* task = _controller->GetTask(id);
  // An unknown id changes nothing: the window, the stored id and Reward stay as they were.
  if (!task) return;
  _currentId = id;
  Reward = ShownReward(task->Reward, _player->VipController ? _player->VipController->GetSalaryMultiplier() : 1.0f);
  _rewardText->SetText(std::to_string(Reward));
  Show();
}

void DeliveryTaskView::StartTask() {
  _controller->StartTask(_currentId);
  Hide();
}

}  // namespace Velmora
