#include "server/modules/ad_rewards.h"

#include "server/modules/balances.h"

namespace Velmora::Server {
namespace {

constexpr int kMoneyReward = 1;
constexpr int kMoneyPerAd = 1'500;

}  // namespace

AdRewards::AdRewards(GameServer& server) : Module(server) { On(ServerAction::EarnAdReward, &AdRewards::Earn); }

void AdRewards::Earn(Session& session, PacketReadRequest& packet) {
  const int type = packet.getInt();
  PacketWriteRequest answer;
  answer.addInt(type);
  if (type == kMoneyReward) {
    Balances::Give(session, PriceType::Moneys, kMoneyPerAd);
    answer.addInt(Balances::Amount(session, PriceType::Moneys));
  }
  session.Send(ServerEvent::GetReward, answer);
}

}  // namespace Velmora::Server
