// The game scene's player as a whole: what it owns, and the camera that it sees through.

#include "play/game_player.h"

#include "engine/render/camera.h"
#include "platform/analytics/roulette_bet.h"
#include "protocol/network.h"
#include "tuning/tuning_controller.h"
#include "vehicles/cameras/korvel_camera.h"
#include "vehicles/own_car/car_access.h"

namespace Velmora {

GamePlayer::GamePlayer() { TuningController = std::make_shared<Velmora::TuningController>(); }

Ref<Camera> GamePlayer::cameraActive_Camera() const {
  if (quests && quests->isQuest && quests->isCutscene && quests->camera) return quests->camera;
  const bool isRiding = carAccess->enterCarId >= 0;  // in another player's car
  return InCar() || isRiding ? carAccess->camera_Korvel->GetCamera() : ThirdPerson_Camera;
}

void GamePlayer::OnRuletteBetRequested(const RouletteBet& bet) {
  network->MakeRouletteBet(static_cast<int>(bet.Type), bet.Index, bet.MoneyAmount);
}

void GamePlayer::OnRuletteCancelBetRequested() { network->CancelRouletteBet(); }

}  // namespace Velmora
