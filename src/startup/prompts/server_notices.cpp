/*
 * Runs two countdowns on the player's HUD, one to a server restart and one to the end of this
 * client version. Build makes both notices hidden, and OnFrame brings each up when it has
 * something to count. The restart runs on seconds that AnnounceRestart sets and each frame lowers,
 * while the other follows an end time kept by the network object.
 */
#include "startup/prompts/server_notices.h"

#include "engine/ui/kit.h"
#include "player/hud/time_formats.h"
#include "player/interval.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/localization.h"
#include "protocol/network.h"
#include "startup/prompts/update_game_panel.h"

namespace Velmora {
namespace {

// Seconds past the announced time, so that the server has gone down before the client looks for it again.
constexpr double kRestartGrace = 3;

ui::Widget<ui::Label> BuildNotice(ui::Node parent, std::string name, ui::Sprite icon, Color color) {
  const auto pill = ui::HudPill(parent, std::move(name)).Tint(color).Hidden();
  ui::Icon(pill, std::move(icon));
  return ui::Text(pill, "Text");
}

}  // namespace

ServerNotices& ServerNotices::Build(Player& player) {
  const Hud& hud = player.playerUI->hud;
  auto& notices = player.playerUI->GetObject().Add<ServerNotices>();
  notices._player = player;
  notices.alarmServerRestartText = BuildNotice(hud.alerts, "ServerRestart", "restart_alt", ui::Theme::kNegative);
  // BuildNotice returns only the label, so the panel to show and hide is looked up from it.
  notices.alarmServerRestartPanel = ui::Around(notices.alarmServerRestartText);
  notices.RestartServerOldVersion_text = BuildNotice(hud.notices, "OldVersion", "system_update", ui::Theme::kHud);
  notices._oldVersionPanel = ui::Around(notices.RestartServerOldVersion_text);
  ui::PrimaryButton(*notices._oldVersionPanel, "Update", Term("Menu/Update"))->OnClick.Subscribe(&player, [&player] {
    player.playerUI->updateGamePanel->UpdateGameCheck();
  });
  return notices;
}

void ServerNotices::AnnounceRestart(int seconds) {
  // A repeated announcement replaces the time left, so the latest one counts.
  isServerRestart = true;
  serverRestartTime = seconds;
}

void ServerNotices::OnFrame() {
  if (isServerRestart) CountDownRestart();
  if (_player->isLoaded && _player->network->restartServerOldVersionTime > 0) CountDownOldVersion();
}

void ServerNotices::CountDownRestart() {
  alarmServerRestartPanel->SetActive(true);
  serverRestartTime -= Time::Delta();
  // The number stops at 1: 2.3 seconds left reads as 3, while 0.4 and -2 both read as 1 through
  // the grace period.
  alarmServerRestartText->SetText(Localization::loc_ServerRebootIn.Text() +
                                  std::to_string(CeilToInt(std::max(serverRestartTime, 1.0))));
  if (serverRestartTime >= -kRestartGrace) return;
  // Cleared before the call, so one announcement restarts the game once.
  isServerRestart = false;
  _player->network->RestartGame();
}

void ServerNotices::CountDownOldVersion() {
  // The text is rebuilt at intervals rather than every frame; the mark set below starts the next
  // interval.
  if (!HasPassed(1, restartServerOldVersionTimeLastTimeChange)) return;
  restartServerOldVersionTimeLastTimeChange = Time::Now();
  // The network object holds a moment on the frame clock, not a duration: an end at 100.2 seen at
  // 40 leaves 61 seconds.
  const int seconds = CeilToInt(_player->network->restartServerOldVersionTime - Time::Now());
  _oldVersionPanel->SetActive(true);
  RestartServerOldVersion_text->SetText(Translate("Game/Old version will be deactivated in") + "<b>" +
                                        GetTimeStringFormatHMS(seconds) + "</b>");
}

}  // namespace Velmora
