/*
 * Builds a hidden card among the HUD's notices and reuses it for later payouts. Show fills in the
 * amounts, sets a deadline and activates the card; OnFrame hides it once the deadline has come or
 * the player's isWork flag is off, and both buttons hide it too.
 */
#include "jobs/work_reward_window.h"
#include "rewards/ads/ad_button_look.h"

#include "engine/core/time.h"
#include "engine/ui/kit.h"
#include "platform/analytics/ad_placements.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "rewards/ads/ads.h"

namespace Velmora {

WorkRewardWindow& WorkRewardWindow::Build(Player& player) {
  const auto card = ui::Card(player.playerUI->hud.notices).Named("WorkReward").Width(420).Hidden();
  auto& view = card.Add<WorkRewardWindow>();
  view._player = player;

  const auto head = ui::Row(card);
  ui::Icon(head, "local_shipping", 40).Tint(ui::Theme::kAccent);
  ui::Heading(head, Term("Work/RewardTitle")).Grow();
  ui::IconButton(head, "Close", "close", 44)->OnClick.Subscribe(&view, &WorkRewardWindow::Close);

  const auto amounts = ui::Row(card);
  const auto earned = ui::Column(amounts).Gap(2).Grow();
  ui::Caption(earned, Term("Work/RewardEarned"));
  view._earning = ui::Price(earned, "Earning", Currency::Money);
  const auto bonus = ui::Column(amounts).Gap(2).Grow();
  ui::Caption(bonus, Term("Work/RewardBonus"));
  view._bonus = ui::Price(bonus, "Bonus", Currency::Money);

  view._watch = ui::PrimaryButton(card, "WatchAd", Term("Work/RewardWatchAd"), "smart_display");
  view._watch->OnClick.Subscribe(&view, &WorkRewardWindow::WatchAd);
  AdButtonLook::Follow(*view._watch);
  return view;
}

void WorkRewardWindow::Show(int lastEarning, int bonus) {
  _earning->SetText("+" + std::to_string(lastEarning));
  _bonus->SetText("+" + std::to_string(bonus));
  // Either NoAds or a loaded ad enables the button. This is sampled here, once for each Show.
  _watch->SetInteractable(Ads::NoAds || _player->network->ads->IsRewardedAdLoaded());
  // Another Show while the card is up starts the time afresh: shown at 100 and again at 105, it
  // stays until 117.
  _hideAt = Time::Now() + kShownFor;
  GetObject().SetActive(true);
}

void WorkRewardWindow::Close() { GetObject().SetActive(false); }

void WorkRewardWindow::OnFrame() {
  if (!_player->isWork || Time::Now() >= _hideAt) Close();
}

void WorkRewardWindow::WatchAd() {
  Close();
  _player->network->ads->ShowRewardedAd(RewardType::WorkReward);
}

}  // namespace Velmora
