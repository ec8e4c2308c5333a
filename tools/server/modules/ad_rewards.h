#pragma once

#include "server/module.h"

namespace Velmora::Server {

// Pays for the rewarded ads that a client says it has watched, and for the offer's money steps.
class AdRewards : public Module {
 public:
  explicit AdRewards(GameServer& server);

 private:
  void Earn(Session& session, PacketReadRequest& packet);
  // A step of the three-step offer, which the client counts; the stand-in trusts it, as it trusts every ad's reward.
  void EarnOffer(Session& session, PacketReadRequest& packet);
};

}  // namespace Velmora::Server
