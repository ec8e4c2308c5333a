#pragma once

#include "player/player_ui.h"

namespace Velmora {

// The game scene's screen controller, with what reaches into the features.
class GamePlayerUI final : public PlayerUI {
 public:
  void OpenMobile() override;
  void CloseMobile() override;
  void OpenCarMarket(UI::Market::CarMarket::LotSortingType lotSortingType, bool fromWorker) override;
  void EnterExitGooglePlay() override;
  void SendLocation() override;

  // game_player_ui_profile.cpp
  void RefreshProfile() override;
  void OnSkinSelectorViewSkinChanged(int skin) override;
  void OnSkinSelectorViewSelectRequested(int skin) override;

 private:
  Ref<Camera> openMobileCamera;  // switched off while the phone is open
};

}  // namespace Velmora
