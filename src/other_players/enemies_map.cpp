#include "navigation/map/icon.h"
#include "navigation/map/map.h"
#include "other_players/enemies.h"
#include "player/player.h"
#include "player/player_ui.h"

namespace Velmora {

void Enemies::ShowOnMap(Enemie& record, IconType iconType) {
  if (record.MapIcon || !player || !player->playerUI || !player->playerUI->map) return;
  Map& map = *player->playerUI->map;
  Icon& icon = map.CreateIcon(iconType, {}, -1);
  record.MapIcon = icon;
  // The record outlives the icon: it releases the icon before it goes, and so ends the following.
  map.Follow(icon, [this, &record]() -> std::optional<Vec3> {
    if (!record.isInitPosition || !record.transform || !player) return std::nullopt;
    return player->ToWorld(record.transform->Position());
  });
}

void Enemies::RemoveFromMap(Enemie& record) {
  if (const Ref<Icon> icon = std::exchange(record.MapIcon, nullptr)) icon->Release();
}

}  // namespace Velmora
