// The life of the screens, and the phone.

#include "player/player_ui.h"

#include "characters/movement/character_input.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "platform/services/multi.h"
#include "player/phone/phone.h"
#include "player/player.h"
#include "protocol/network.h"
#include "uikit/popup.h"
#include "uikit/tabs/mobile_tab_group.h"

namespace Velmora {

void PlayerUI::AddScreen(Popup& screen) { _screens.push_back(screen); }

void PlayerUI::OnWake() {
  Terms::OnLanguageChanged().Subscribe(this, &PlayerUI::RedrawBalances);
  phone->_mobileTabGroup->Initialize();
  for (const Ref<Popup>& screen : _screens) Guarded("initialising a screen", [&] { screen->Initialize(); });
}

void PlayerUI::OnDestroy() {
  if (phone) phone->_mobileTabGroup->Dispose();
  for (const Ref<Popup>& screen : _screens) {
    if (screen) screen->Dispose();
  }
}

void PlayerUI::OpenMobile() {
  if (isMobile || !player->isLoaded) return;
  const Network& network = *player->network;
  phone->ShowPlayer(network.startName, network.userId, network.ServerName);

  player->EngineCarOnOff(false);
  player->characterInput->SetIsAFK(true);
  openMobileCamera = player->cameraActive_Camera();
  if (openMobileCamera) openMobileCamera->SetEnabled(false);
  isMobile = true;
  Player::isCursorLock = false;
  phone->mobile_objects_main->SetActive(true);
  phone->mobileCanvas->SetActive(true);
  OnMobileOpened();
}

void PlayerUI::CloseMobile() {
  phone->mobileCanvas->SetActive(false);
  if (isMobile && openMobileCamera) openMobileCamera->SetEnabled(true);
  if (isMobile) Player::isCursorLock = true;
  isMobile = false;
  if (player->characterInput) player->characterInput->SetIsAFK(false);
  player->EngineCarOnOff(true);
  OnMobileClosed();
}

void PlayerUI::OpenSettings() {
  OpenMobile();
  if (isMobile) phone->Select(PhoneTab::Settings);
}

void PlayerUI::ChangeInterface(bool value) {
  for (const Ref<ui::Canvas>& canvas : canvases) canvas->SetEnabled(value);
}

void PlayerUI::EnterExitGooglePlay() {
  Multi::Instance().auth->SetIsGuest(player->network->isGooglePlayAuthenticate);
  player->network->RestartGame();
}

}  // namespace Velmora
