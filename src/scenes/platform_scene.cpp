/*
 * Builds the frame monitor, the no-ads notice, the update panel and the sign-in popup and keeps
 * each on the player or its PlayerUI. The review window is linked by its subscription to
 * OnMobileClosed instead.
 */
#include "engine/ui/kit.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "startup/console/frame_monitor.h"
#include "startup/prompts/review_window.h"
#include "startup/prompts/update_game_panel.h"
#include "startup/prompts/yandex_auth_popup.h"

namespace Velmora {
namespace {

Object& BuildNoAdsNotice(Player& player) {
  const auto canvas = ui::ScreenCanvas("NoAdsNotice", ui::Order::kNotices).Hidden();
  const auto notice =
      ui::Confirmation(canvas, "Notice", Term("Ads/NoneTitle"), Term("Ads/None"), Term("Common/OK"), "tv_off");
  notice.cancel.Hidden();
  // The handler finds the notice through PlayerUI when clicked, so it relies on
  // BuildPlatformScreens having stored the returned canvas in canvasWebGLNoAds.
  notice.confirm->OnClick.Subscribe(&player, [&player] { player.playerUI->canvasWebGLNoAds->SetActive(false); });
  return canvas.GetObject();
}

}  // namespace

// The screens that concern the platform rather than the game.
void BuildPlatformScreens(Player& player) {
  player.fpsMonitorGo = FrameMonitor::Build();
  PlayerUI& playerUI = *player.playerUI;
  playerUI.canvasWebGLNoAds = BuildNoAdsNotice(player);
  playerUI.updateGamePanel = UpdateGamePanel::Build();
  playerUI._yandexAuthPopup = YandexAuthPopup::Build();
  playerUI.OnMobileClosed.Subscribe(&ReviewWindow::Build(player), &ReviewWindow::ReviewEnable);
}

}  // namespace Velmora
