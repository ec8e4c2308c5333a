// Money, diamonds, level and experience on the HUD and the phone.

#include "engine/ui/label.h"
#include "engine/ui/theme.h"
#include "engine/ui/widgets/slider.h"
#include "platform/services/multi.h"
#include "player/hud/change_pop_up.h"
#include "player/hud/resource_sprites.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/wire/game_rules.h"

namespace Velmora {
namespace {

// Of a greater leap, only the last levels are reported.
constexpr int64_t kMostLevelUpsReported = 100;

std::string Grouped(double amount) { return FormatNumber(amount, "n0"); }

// `shown` is the balance last announced. The pop-up gets the difference and `shown` then catches
// up, so a second call with the same value shows nothing: 500 shown and 650 now gives 150 once.
// The subtraction is done in 64 bits because the difference of two ints may not fit an int.
void ShowChange(ChangePopUp& popUp, int value, int& shown) {
  if (value != shown) popUp.ShowDifference(int64_t{value} - shown);
  shown = value;
}

}  // namespace

void PlayerUI::UpdateMoney() {
  balances.moneyText->SetText(Grouped(player->money));
  balances.moneyTextMobile->SetText(Grouped(player->money));
  ShowChange(*balances.addMoneys, player->money, player->money_star);
  // Raised on each call, even when the amount is the same, as after a change of language.
  OnBalancesChanged();
}

void PlayerUI::UpdateDiamonds() {
  ShowChange(*balances.addDiamonds, player->diamonds, player->diamonds_star);
  balances.diamondsText->SetText(Grouped(player->diamonds));
  balances.diamondsTextMobile->SetText(Grouped(player->diamonds));
  OnBalancesChanged();
}

// Only the resource of the running job can bring up a pop-up. Its amount is the balance plus what
// the job has earned so far: a balance of 40, 3 mined and 42 shown gives a pop-up of 1.
void PlayerUI::UpdateWorkResources() {
  for (int type = 0; type < kResourceTypeCount; ++type) {
    int& shown = player->resources_star[type];
    if (!player->isWork || type != player->workResourceId) {
      // The other resources catch up silently, so a later job starts counting from the true
      // balance.
      shown = player->resources[type];
      continue;
    }
    const int mined = player->resources[type] + player->workMoney;
    if (mined == shown) continue;
    balances.addResources->SetIcon(ResourceSprite(static_cast<ResourceType>(type)));
    balances.addResources->ShowDifference(int64_t{mined} - shown);
    shown = mined;
  }
}

// `value` is the amount given away, as a positive number; the minus sign is part of the text.
void PlayerUI::DegreaseResource(ResourceType type, int value) {
  if (value == 0) return;
  balances.addResources->SetIcon(ResourceSprite(type));
  balances.addResources->Show(Format("- {0}", Grouped(value)), ui::Theme::kHudNegative);
}

void PlayerUI::UpdateLevel() {
  // The exchange returns the level last shown and stores the new one in a single step, so a
  // repeated call gains 0 and shows no pop-up.
  const int64_t gained = int64_t{player->level} - std::exchange(player->level_star, player->level);
  if (gained != 0) balances.addLevel->Show("+ " + std::to_string(gained) + Translate("Game/Level"));
  balances.mobile_level->SetText(Translate("Game/PlayerCard_Level") + std::to_string(player->level));
}

void PlayerUI::UpdateExp() {
  // Multiplied as doubles, which a high level cannot overflow as it could an int.
  const double needed = player->level * double{kExperiencePerLevel};
  balances.mobile_exp->SetText(Translate("Game/PlayerCard_exp") + Grouped(player->exp) +
                               Translate("Game/PlayerCard_exp_2") + Grouped(needed) + " ]");
  // At level 0 nothing is needed, and the bar stays empty instead of dividing by zero.
  balances.mobile_exp_slider->SetValue(needed > 0 ? static_cast<float>(player->exp / needed) : 0);
}

void PlayerUI::getAddExp(int level, int exp, int exp_add, int exp_clan_add) {
  if (exp_add > 0) {
    balances.addExp->Show("+ " + Grouped(exp_add) + Translate("Game/AddExp"));
    // Runs before UpdateLevel, while the player still has the old level. Going from 4 to 6 reports
    // 5 and 6; going from 4 to 500 starts at 400 and reports 401 to 500. A level that has not
    // risen reports nothing.
    for (int64_t passed = std::max<int64_t>(player->level, level - kMostLevelUpsReported); passed < level; ++passed) {
      Multi::Instance().analytics->ReportEvent("level_up", {{"level", static_cast<int>(passed + 1)}});
    }
    if (level != player->level) player->UpdateLevel(level);
    player->UpdateExp(exp);
  }
  getAddExpClan(exp_clan_add);
}

void PlayerUI::getAddExpClan(int exp_clan_add) {
  if (exp_clan_add > 0) balances.addExpClan->Show("+ " + Grouped(exp_clan_add) + Translate("Game/AddExpClan"));
}

// Digits are grouped by the language, too.
void PlayerUI::RedrawBalances() {
  // With unchanged balances these calls only rewrite the texts, because the pop-ups depend on a
  // difference from the amounts last shown.
  UpdateMoney();
  UpdateDiamonds();
  UpdateLevel();
  UpdateExp();
}

}  // namespace Velmora
