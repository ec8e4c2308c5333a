// What the player does every frame and every fixed step.

#include "engine/core/time.h"
#include "engine/render/render.h"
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
  // Until the world data has said how many objects there are, there is nothing to count.
  if (_loadingScreen->IsActive() && !_interiorChanger->IsLoading() && world->ObjectsCount() > 0) {
    _loadingScreen->SetProgressText(std::to_string(world->SpawnedObjectsCount()) + " / " +
                                    std::to_string(world->ObjectsCount()));
  }
  WatchFrameRate();
  if (const Ref<Object> place = GetTransformPlayer()) {
    Core::Instance()->audioListener->SetPose(place->Position(), place->Rotation());
  }
  FollowWithOrigin();
  // The keyboard lesson of the quest ends with the first drive.
  if (IsQuestRunning(*this) && quests->isWSAD && InCar() && speed > 5) quests->OK_WSAD();
  OnUpdate();
  IsTeleporting = false;
}

void GamePlayer::WatchFrameRate() {
  GameSettings& settings = GameSettings::Instance();
  const int level = static_cast<int>(settings.GetGraphicType());
  const bool aimsAt60 = settings.GetFPSLimit() != FPSLimit::Limit30;

  // The frames that prepare a preset's shaders, slow for a moment after each change of preset, are left out as those
  // behind a menu are: counted, they would make the automatic preset step down from a level that is fast enough.
  if (!World::IsInitialized || playerUI->isMobile() || arrival.isTaxi || arrival.isExitCarDelivery ||
      Render::IsPreparing()) {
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
