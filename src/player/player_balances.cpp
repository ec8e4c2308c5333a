// Taking the server's word on what the player has.

#include "platform/analytics/ad_placements.h"
#include "platform/services/multi.h"
#include "player/hud/money_booster.h"
#include "player/player.h"
#include "player/player_ui.h"

namespace Velmora {

void Player::UpdateMoney(int value) {
  // Stored before the HUD is told, since that call carries no amount.
  money = value;
  playerUI->UpdateMoney();
}

void Player::UpdateDiamonds(int value) {
  diamonds = value;
  playerUI->UpdateDiamonds();
}

void Player::UpdateLevel(int value) {
  level = value;
  playerUI->UpdateLevel();
  // Sent on every update, even when the level is the same.
  Multi::Instance().leaderboard->SetScore(level);
}

void Player::UpdateExp(int value) {
  exp = value;
  playerUI->UpdateExp();
}

void Player::UpdateResources(int wood, int stone, int boards, int blocks, int scrapmetal, int metal) {
  // The order must match ResourceType, whose values index this array.
  resources = {wood, stone, boards, blocks, scrapmetal, metal};
  playerUI->UpdateWorkResources();
  playerUI->OnBalancesChanged();
}

void Player::GetReward(int type) {
  // Only the money booster has something to start; other types are ignored here.
  if (type == static_cast<int>(RewardType::MoneyBooster)) playerUI->moneyBooster->Start();
}

}  // namespace Velmora
