#pragma once

#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "protocol/wire/clan_codes.h"
#include "protocol/wire/packet_read_request.h"
#include "uikit/lists/scroll_list.h"

namespace Velmora {
class Player;
}

namespace Velmora::Clans {

struct BoosterPrice {
  int Id = 0;  // sent back when buying
  ClanCurrencyType CurrencyType = ClanCurrencyType::Coin;
  int Price = 0;
  int Days = 0;
  int Discount = 0;  // percent, shown only
};

// A row of the booster shop.
struct Booster : ScrollList::Model {
  ClanBoosterType BoosterType = ClanBoosterType::MaxPlayers;
  float Multiplier = 1;
  std::optional<std::vector<BoosterPrice>> Prices;  // none for the member-limit booster
  ClanCurrencyType CurrencyType = ClanCurrencyType::Coin;
  int Price = 0;  // when there are no price options
  bool HasBooster = false;
  int64_t ExpiryTime = 0;  // Unix milliseconds, UTC; while active

  bool HasPrices() const { return Prices && !Prices->empty(); }
};

// A row of the clan's businesses.
struct Business : ScrollList::Model {
  int BuildingType = 0;  // kBusinessJobSite or kBusinessGasStation
  int BuildingId = 0;
};

// The client's copy of the boosters and businesses of the clan whose card was opened last, and their requests.
// Registered with the player.
class ClanController : public Component {
 public:
  std::vector<Booster> Boosters;  // the member-limit booster first, then those of the last message
  std::vector<Business> Businesses;
  Event<> OnBoostersChanged;
  Event<> OnBusinessesChanged;
  Event<int> OnMoneyChanged;

  // The member limit of the clan window's card, by which the member-limit booster is priced.
  int currentLimit = kClanFirstLimit;
  Ref<Player> player;

  void GetBoosters(int clanId);
  void GetBusinesses(int clanId);
  void BuyBooster(int boosterType, int priceId);
  void BuyMaxPlayerBooster();
  void SetBoostersInfo(PacketReadRequest& packet);
  void SetMoney(PacketReadRequest& packet);
  void SetBusinessesInfo(PacketReadRequest& packet);
  void UpdateMaxPlayerBooster();
  Booster GetMaxPlayerBooster() const;

 private:
  void Send(ClanRequest request, int value);
};

}  // namespace Velmora::Clans
