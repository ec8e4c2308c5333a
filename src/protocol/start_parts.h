#pragma once

#include <map>
#include <vector>

#include "protocol/wire/currencies.h"

namespace Velmora {

struct MyCars;  // complete where the parts are made, read or taken
class PacketReadRequest;
enum class ComplexType : int32_t;
enum class ItemType : int32_t;

// The parts of the login answer that each belong to one feature, which takes its part for itself. The login decodes
// them in its fixed order with the rest (protocol/handlers/login.cpp) and hands them over by Network::OnLoggedIn;
// Network keeps them for the connection as `startParts`, for a feature of the game scene, which comes later. What
// several features share stays in StartValues. A feature's new start value belongs here, where editing it rebuilds only
// the login and the readers of this header, not every reader of Network. The inventory's messages keep its part
// current.
struct StartParts {
  // The inventory's counts by item, which each of its messages replaces whole.
  void GetInventoryFromMessage(PacketReadRequest& packet);
  std::map<ItemType, int> InventoryItems;

  // The ads': 1, the account has no ads.
  int startNoAds = 0;

  // The chat's: the ban on writing, as its ban message states it.
  int startChatBan = 0;

  // The garage's: the slots in the server's order, which the player's first loading step takes, and the price of
  // the next slot at login (the garage keeps its own copy, which its messages set).
  std::vector<MyCars> startMyCars;
  PriceType StartNextGarageSlotPriceType = PriceType::None;
  int StartNextGarageSlotPrice = 0;

  // The housing's: the flat that the player is in at login. The four after the flag are read only when it is set, and
  // keep what they held otherwise.
  bool IsInApartment = false;
  ComplexType Complex{};
  int BuildingId = 0;
  int FlatId = 0;
  int Floor = 0;

  // The pier's: the boats owned, and what each would sell for, by boat id.
  std::vector<int> BoatsPlayerBuyed;
  std::map<int, int> BoatsPlayerSellPrices;

  // The festive switches, which nothing in the client reads.
  int startChristmasSnow = 0;
  int startChristmasFire = 0;
  int startChristmasMusic = 0;
};

}  // namespace Velmora
