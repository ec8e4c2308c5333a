// The roulette's draws, the player's results and the giveaway wheel.

#include "platform/analytics/gameplay_analytics_loggers.h"
#include "player/player.h"
#include "protocol/handlers/handler.h"
#include "protocol/network.h"
#include "rewards/roulette/giveaway/roulette_giveaway.h"
#include "rewards/roulette/ui/roulette_views.h"

namespace Velmora {
namespace {

using Roulette::RouletteState;
using Roulette::UI::RouletteView;

// Takes three integers in wire order: type, index, amount. The state and the result packets both
// carry a bet in this form, so a change here alters how both are read.
RouletteBet ReadBet(PacketReadRequest& packet) {
  RouletteBet bet;
  bet.Type = static_cast<RouletteBetType>(packet.getInt());
  bet.Index = packet.getInt();
  bet.MoneyAmount = packet.getInt();
  return bet;
}

void GetRouletteState(Network& network, PacketReadRequest& packet) {
  const bool roll = packet.getBool();
  const int lastDrawn = packet.getInt();
  const float timer = packet.getFloat();
  const bool betMade = packet.getBool();
  std::optional<RouletteBet> bet;
  // The bet is on the wire only when the flag is set.
  if (betMade) bet = ReadBet(packet);
  const Ref<RouletteView> view = network.player->Find<RouletteView>();
  if (!view) return;
  if (bet) view->SetCurrentBet(*bet);
  view->SetLastDrawnNumber(lastDrawn);
  // NaN or infinity would stay so however much is counted off it, so it becomes 0.
  view->timer = std::isfinite(timer) ? timer : 0;
  view->SetBetMade(betMade);
  view->SetState(roll ? RouletteState::Roll : RouletteState::Countdown);
}

void GetRouletteResult(Network& network, PacketReadRequest& packet) {
  const RouletteBet bet = ReadBet(packet);
  const int startMoneyAmount = packet.getInt();
  const int drawnNumber = packet.getInt();
  // The packet has no flag for the outcome: a positive amount in the bet means a win, 0 or less a
  // loss.
  const bool won = bet.MoneyAmount > 0;
  const Ref<RouletteView> view = network.player->Find<RouletteView>();
  // Only an active view shows the result, but the analytics below record it either way.
  if (view && view->IsActive()) view->ShowResult(won, bet, drawnNumber);
  RouletteAnalyticsLogger::OnResult(network.userId, network.player->level, won, bet, startMoneyAmount);
}

// Each get moves the packet on, so the reads must keep the order of the wire.
void GetRouletteGiveawayState(Network& network, PacketReadRequest& packet) {
  Roulette::Giveaway::RouletteGiveawayState state;
  state.IsSpinning = packet.getBool();
  state.WinnerNumber = packet.getInt();
  state.WinnerName = packet.getString();
  state.WinnerCarId = packet.getInt();
  state.NextCarId = packet.getInt();
  state.TimeToNextState = packet.getInt();
  const int count = packet.getCount(12);
  state.Entries.reserve(count);
  for (int i = 0; i < count; ++i) {
    LeaderboardEntry entry;
    entry.Place = packet.getInt();
    entry.Name = packet.getString();
    entry.Exp = packet.getInt();
    state.Entries.push_back(std::move(entry));
  }
  // Without the component the state is dropped, and views made later start from whatever it holds
  // by then.
  if (const auto giveaway = network.player->Find<Roulette::Giveaway::RouletteGiveaway>()) {
    giveaway->SetState(std::move(state));
  }
}

}  // namespace

std::vector<Handler> RouletteHandlers() {
  return {VELMORA_HANDLER(GetRouletteState, Silent), VELMORA_HANDLER(GetRouletteResult, Silent),
          VELMORA_HANDLER(GetRouletteGiveawayState, Bound)};
}

}  // namespace Velmora
