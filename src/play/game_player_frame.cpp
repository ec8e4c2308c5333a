// What the player does every frame and every fixed step.

#include "engine/core/time.h"
#include "places/interiors/interior_changer.h"
#include "play/game_player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "settings/game_settings.h"
#include "startup/core.h"
#include "uikit/loading_screen.h"
#include "world/gps_points_game.h"
#include "world/world.h"

namespace Velmora {

void GamePlayer::OnFixedStep() {
  if (_gps) _gps->Process();
  if (arrival.IsPending()) SettleAfterWait();
  if (!isLoaded) return;
  SendReports();
  CheckForFalls();
}

void GamePlayer::OnFrame() {
  if (_loadingScreen->IsActive() && !_interiorChanger->IsLoading()) {
    _loadingScreen->SetProgressText(std::to_string(world->SpawnedObjectsCount()) + " / " +
                                    std::to_string(world->ObjectsCount()));
  }
  WatchFrameRate();
  if (const Ref<Object> place = GetTransformPlayer()) {
    Core::Instance()->audioListener->SetPose(place->Position(), place->Rotation());
  }
  FollowWithOrigin();
  OnUpdate();
  IsTeleporting = false;
}

void GamePlayer::WatchFrameRate() {
  GameSettings& settings = GameSettings::Instance();
  const int level = static_cast<int>(settings.GetGraphicType());
  const bool aimsAt60 = settings.GetFPSLimit() != FPSLimit::Limit30;

  if (!World::IsInitialized || playerUI->isMobile() || arrival.isTaxi || arrival.isExitCarDelivery) {
    _frameRate.Pause();
  } else if (const std::optional<int> mean = _frameRate.CountFrame(Time::Now())) {
    network->Send(ServerAction::SendFPS, PacketWriteRequest().addInt(*mean).addInt(level).addInt(aimsAt60 ? 60 : 30));
  }

  if (!settings.AutoGraphic()) return;
  if (const int step = _frameRate.AdviseGraphics(level, aimsAt60)) {
    settings.SetGraphic(static_cast<GraphicType>(level + step));
  }
}

}  // namespace Velmora
