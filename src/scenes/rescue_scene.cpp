// The ways out for a player who is stuck: the teleport with its countdown, and the call for help from a desert island.

#include "engine/ui/kit.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "vehicles/own_car/teleporter.h"

namespace Velmora {

void BuildRescue(Player& player) {
  const Hud& hud = player.playerUI->hud;
  auto& teleporter = player.playerUI->GetObject().Add<Teleporter>();
  teleporter.player = player;
  player.playerUI->teleporter = teleporter;

  ui::HudButton(hud.toolbar, "Unstick", "support", Hud::kSmallButton)
      ->OnClick.Subscribe(&teleporter, &Teleporter::Teleport);

  const auto countdown = ui::HudPill(hud.alerts, "TeleportCountdown").Hidden();
  teleporter.teleportCanvas = countdown;
  ui::Icon(countdown, "support");
  teleporter.teleportText = ui::Text(countdown, "TeleportText").Grow();
  ui::IconButton(countdown, "Cancel", "close", ui::Theme::kLeastTouchSize)
      ->OnClick.Subscribe(&teleporter, &Teleporter::TeleportCancel);

  const auto sos = ui::HudAction(hud.actions, "SOS", Term("Game/CallForHelp"), "support").Hidden();
  teleporter.sos_button_character = sos;
  sos->OnClick.Subscribe(&teleporter, &Teleporter::SOS_islandDesert);
}

}  // namespace Velmora
