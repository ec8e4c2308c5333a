#include "server/bots/bots.h"
#include "server/game_server.h"
#include "server/modules/ad_rewards.h"
#include "server/modules/balances.h"
#include "server/modules/cars.h"
#include "server/modules/fuel.h"
#include "server/modules/garage.h"
#include "server/modules/presence.h"
#include "server/modules/profile.h"
#include "server/modules/showroom.h"
#include "server/modules/tops.h"
#include "server/modules/tuning.h"

namespace Velmora::Server {

void AddModules(GameServer& server) {
  server.Add<Balances>();
  server.Add<AdRewards>();
  server.Add<Profile>();
  server.Add<Tops>();
  server.Add<Presence>();
  server.Add<Cars>();
  server.Add<Fuel>();
  server.Add<Garage>();
  server.Add<TuningShop>();
  server.Add<Showroom>();
  server.Add<Bots>();
}

}  // namespace Velmora::Server
