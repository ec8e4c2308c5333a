/*
 * Shows the one water object that fits the graphics level and hides the others, from index 0 below
 * Bad up to 3 from Normal on.
 */
#include "play/game_player.h"
#include "settings/game_settings.h"

namespace Velmora {

void GamePlayer::SetWater() {
  const GraphicType level = GameSettings::Instance().GetGraphicType();
  const size_t shown = level < GraphicType::Bad      ? 0
                       : level < GraphicType::Medium ? 1
                       : level < GraphicType::Normal ? 2
                                                     : 3;
  for (size_t i = 0; i < waters.size(); ++i) waters[i]->SetActive(i == shown);
}

}  // namespace Velmora
