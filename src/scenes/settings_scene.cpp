/*
 * Puts the settings on a tab of the phone, registers them as a screen and adds a toolbar button
 * that opens them through PlayerUI; the phone must exist first, since the tab is added to it.
 */
#include "engine/ui/kit.h"
#include "player/phone/phone.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "settings/window/settings_popup.h"

namespace Velmora {

void BuildSettings(Player& player) {
  PlayerUI& playerUI = *player.playerUI;
  const ui::PageParts page = playerUI.phone->AddTab(PhoneTab::Settings, "Settings", Term("Settings/Title"), "settings");
  playerUI.AddScreen(SettingsPopup::Build(page, player));
  ui::HudButton(playerUI.hud.toolbar, "OpenSettings", "settings", Hud::kSmallButton)
      ->OnClick.Subscribe(&playerUI, &PlayerUI::OpenSettings);
}

}  // namespace Velmora
