// The clans: the controller of the shown clan's boosters and businesses, and the phone's clan tab.

#include "economy/business/ui_business.h"
#include "engine/ui/kit.h"
#include "player/phone/phone.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "social/clans/clan_boosters.h"
#include "social/clans/clan_controller.h"
#include "social/clans/ui_clan.h"
#include "social/clans/ui_clan_views.h"

namespace Velmora {

void BuildClans(Player& player) {
  PlayerUI& playerUI = *player.playerUI;
  auto& controller = player.GetObject().CreateChild("ClanController").Add<Clans::ClanController>();
  controller.player = player;
  player.Register(controller);
  Clans::UI_Clan& window = Clans::UI_Clan::Build(playerUI);
  player.Register(window);
  // The clan's businesses point the way as the businesses page does.
  Clans::CurrentBoostersView& businesses = *window.views->currentBoosters;
  businesses.describeJobSite = [](int id, std::string& text, ui::Sprite& icon) {
    return UI_Business::Describe(kBusinessJobSite, id, text, icon);
  };
  businesses.gps = [&player](int id, int type) {
    if (const Ref<UI_Business> page = player.Find<UI_Business>()) page->GPS_Mobile(id, type);
  };
}

}  // namespace Velmora
