/*
 * Carries a pushed state from the component to its subscribed views, storing it before the event
 * is raised, so that State() already agrees inside a listener.
 */
#include "rewards/roulette/giveaway/roulette_giveaway.h"

#include "player/player.h"

namespace Velmora::Roulette::Giveaway {

void RouletteGiveaway::SetState(RouletteGiveawayState state) {
  _state = std::move(state);
  if (StateChanged.HasListeners()) StateChanged(_state);
}

void RouletteGiveawayView::OnWake() {
  const Ref<Player> player = Player::instance();
  _giveaway = player ? player->Find<RouletteGiveaway>() : nullptr;
  if (!_giveaway) _giveaway = fallback;
  if (!_giveaway) return;
  _giveaway->StateChanged.Subscribe(this, &RouletteGiveawayView::OnStateChanged);
  OnStateChanged(_giveaway->State());
}

void RouletteGiveawayView::OnDestroy() {
  // Null when waking found no giveaway, so nothing was subscribed.
  if (_giveaway) _giveaway->StateChanged.Unsubscribe(this);
}

}  // namespace Velmora::Roulette::Giveaway
