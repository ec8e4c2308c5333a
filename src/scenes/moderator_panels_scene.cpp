#include "engine/ui/kit.h"
#include "player/player.h"
#include "social/admin/admin_panel.h"
#include "social/admin/moderator_panels.h"

namespace Velmora {

// The server's figures and the moderators' panels, on the administrator's page under its tools.
void BuildModeratorPanels(Player& player) {
  const Ref<UI::Admin::AdminPanel> admin = player.Find<UI::Admin::AdminPanel>();
  if (!admin) return;
  Object& page = admin->GetObject();
  const Object* tools = page.FindDescendant("Tools");
  if (!tools || !tools->Parent()) return;
  player.Register(UI::Admin::AdminModeratorsPanels::Build(player, page, ui::Node(*tools->Parent())));
}

}  // namespace Velmora
