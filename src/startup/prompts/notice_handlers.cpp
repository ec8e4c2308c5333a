// What the server tells everyone: its restart, and the leaderboards.

#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/handlers/handler.h"
#include "protocol/wire/feature_codes.h"
#include "social/tops/phone_tops.h"
#include "startup/prompts/server_notices.h"
#include "uikit/leaderboard/leaderboard_view.h"
#include "uikit/loading_screen.h"

namespace Velmora {
namespace {

// Bytes: three numbers and an empty name.
constexpr size_t kSmallestTopEntry = 14;

void getRestartServer(Network& network, PacketReadRequest& packet) {
  network.player->playerUI->serverNotices->AnnounceRestart(packet.getInt());
}

void ShowTop(LeaderboardView& view, const std::vector<LeaderboardEntry>& entries) {
  view.SetEntries(entries);
  view.GetObject().SetActive(!entries.empty());
}

// Fills the loading screen's three boards and the phone's three lists. Only the boards' own popup is shown: the
// loading screen itself stays as it is, so an answer that comes late leaves the game in sight.
void getTops(Network& network, PacketReadRequest& packet) {
  std::map<TopKind, std::vector<LeaderboardEntry>> tops;
  std::vector<std::pair<TopKind, LeaderboardEntry>> inOrder;
  for (int left = packet.getCount(kSmallestTopEntry); left > 0; --left) {
    LeaderboardEntry entry{.Place = packet.getInt(), .Name = packet.getString(), .Exp = packet.getInt()};
    const auto kind = static_cast<TopKind>(packet.getInt());
    tops[kind].push_back(entry);
    inOrder.emplace_back(kind, std::move(entry));
  }
  if (const Ref<PhoneTops> phone = network.player->Find<PhoneTops>()) phone->Fill(inOrder);
  const LoadingScreen& screen = *network.player->_loadingScreen;
  screen.LeaderboardParent().Show();
  ShowTop(screen.BestPlayerLeaderboardView(), tops[TopKind::Players]);
  ShowTop(screen.BestClanMemberLeaderboardView(), tops[TopKind::ClanMembers]);
  ShowTop(screen.BestClanLeaderboardView(), tops[TopKind::Clans]);
}

}  // namespace

std::vector<Handler> NoticeHandlers() {
  return {VELMORA_HANDLER(getRestartServer, NamedLoaded), VELMORA_HANDLER(getTops, NamedBound)};
}

}  // namespace Velmora
