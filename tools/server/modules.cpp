#include "server/bots/bots.h"
#include "server/game_server.h"
#include "server/modules/ad_rewards.h"
#include "server/modules/administration.h"
#include "server/modules/air_drop.h"
#include "server/modules/balances.h"
#include "server/modules/bank.h"
#include "server/modules/car_auction.h"
#include "server/modules/carousel.h"
#include "server/modules/cars.h"
#include "server/modules/chat.h"
#include "server/modules/clans.h"
#include "server/modules/construction.h"
#include "server/modules/daily_tasks.h"
#include "server/modules/deliveries.h"
#include "server/modules/diamond_auction.h"
#include "server/modules/errands.h"
#include "server/modules/factories.h"
#include "server/modules/festive.h"
#include "server/modules/foot_works.h"
#include "server/modules/fuel.h"
#include "server/modules/garage.h"
#include "server/modules/gestures.h"
#include "server/modules/gifts.h"
#include "server/modules/housing.h"
#include "server/modules/introduction.h"
#include "server/modules/items.h"
#include "server/modules/lottery.h"
#include "server/modules/moderation.h"
#include "server/modules/pier.h"
#include "server/modules/player_cards.h"
#include "server/modules/presence.h"
#include "server/modules/profile.h"
#include "server/modules/races.h"
#include "server/modules/resource_market.h"
#include "server/modules/reward_list.h"
#include "server/modules/roulette.h"
#include "server/modules/seats.h"
#include "server/modules/server_figures.h"
#include "server/modules/showroom.h"
#include "server/modules/taxi.h"
#include "server/modules/tops.h"
#include "server/modules/tow_errands.h"
#include "server/modules/trades.h"
#include "server/modules/truck_rental.h"
#include "server/modules/tuning.h"
#include "server/modules/vip_levels.h"
#include "server/modules/works.h"

namespace Velmora::Server {

void AddModules(GameServer& server) {
  server.Add<Balances>();
  server.Add<AdRewards>();
  server.Add<Profile>();
  server.Add<Tops>();
  server.Add<Seats>();  // before the presence, which moves the player to another interior
  server.Add<Presence>();
  server.Add<Introduction>();  // after the presence, whose start it moves
  server.Add<Housing>();       // after the presence, whose place at login it changes for one whose flat has gone
  server.Add<VipLevels>();     // before the chat, whose VIP channel it opens
  server.Add<Clans>();         // after the presence, whose clan of the avatar it sets
  server.Add<Bank>();
  server.Add<Chat>();
  server.Add<Moderation>();  // after the chat, whose lines it judges
  server.Add<ServerFigures>();
  server.Add<PlayerCards>();
  server.Add<Gestures>();
  server.Add<Cars>();
  server.Add<Fuel>();
  server.Add<Items>();
  server.Add<Garage>();
  server.Add<CarAuction>();
  server.Add<RewardList>();
  server.Add<Gifts>();  // after the items, the reward list and the garage
  server.Add<TuningShop>();
  server.Add<Showroom>();
  server.Add<Roulette>();
  server.Add<PromoCodes>();
  server.Add<Lottery>();
  server.Add<ResourceMarket>();
  server.Add<DiamondAuctionHouse>();
  server.Add<Pier>();  // after the cars, which put the boat in the water, and the balances
  server.Add<Carousel>();
  server.Add<Factories>();  // before the works, to read a job as it ends
  server.Add<Works>();
  server.Add<FootWorks>();     // after the works, whose jobs it runs
  server.Add<Deliveries>();    // after the works, whose jobs it runs
  server.Add<Construction>();  // after the works and the factories, whose job cycles and balances it uses
  server.Add<Errands>();
  server.Add<TowErrands>();   // after the cars, which hand it the tow truck
  server.Add<TruckRental>();  // after the cars, which spawn the rented truck
  server.Add<TaxiRides>();
  server.Add<DailyTasks>();      // after the works, whose cycles it counts
  server.Add<Races>();           // after the cars and the balances
  server.Add<Administration>();  // after the VIP levels, which it grants
  server.Add<Trades>();          // after the cars, the garage and the profile, whose keys it moves
  server.Add<AirDrop>();         // after the balances
  server.Add<Festive>();         // after the balances, the garage, the items and the reward list
  server.Add<Bots>();
}

}  // namespace Velmora::Server
