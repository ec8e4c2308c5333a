/*
 * Credits money for watched ads and sends the new balance back. The constructor routes both
 * requests to their handlers, which pay the session that asked.
 */
#include "server/modules/ad_rewards.h"

#include "server/modules/balances.h"

namespace Velmora::Server {
namespace {

constexpr int kMoneyReward = 1;
constexpr int kMoneyPerAd = 1'500;
// The rewarded-ad offer's two money steps.
constexpr int kOfferMoney[] = {2'000, 5'000};

}  // namespace

AdRewards::AdRewards(GameServer& server) : Module(server) {
  On(ServerAction::EarnAdReward, &AdRewards::Earn);
  On(ServerAction::EarnRewardedAdOfferReward, &AdRewards::EarnOffer);
}

void AdRewards::Earn(Session& session, PacketReadRequest& packet) {
  const int type = packet.getInt();
  PacketWriteRequest answer;
  answer.addInt(type);
  // Another type pays nothing, and its answer is the type alone, with no balance after it.
  if (type == kMoneyReward) {
    Balances::Give(session, PriceType::Moneys, kMoneyPerAd);
    answer.addInt(Balances::Amount(session, PriceType::Moneys));
  }
  session.Send(ServerEvent::GetReward, answer);
}

}  // namespace Velmora::Server

namespace Velmora::Server {

void AdRewards::EarnOffer(Session& session, PacketReadRequest& packet) {
  const uint8_t step = packet.getByte();
  // Steps 0 and 1 pay 2000 and 5000; from 2 up nothing is paid or answered. The step is unsigned,
  // so one bound is enough.
  if (step >= std::size(kOfferMoney)) return;
  Balances::Give(session, PriceType::Moneys, kOfferMoney[step]);
  session.Send(ServerEvent::getUpdateMoneys, PacketWriteRequest().addInt(Balances::Amount(session, PriceType::Moneys)));
}

}  // namespace Velmora::Server
