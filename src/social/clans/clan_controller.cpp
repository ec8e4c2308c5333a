/*
 * Sends the booster and business requests of a clan and keeps the lists that come back. An answer
 * is read into a local list, moved into the public field and only then announced, so listeners
 * find the complete new list. The member-limit booster is built here from currentLimit, heads the
 * list and is bought through an action of its own. Clan money is passed on through its event
 * without being stored.
 */
#include "social/clans/clan_controller.h"

#include "player/player.h"
#include "protocol/network.h"

namespace Velmora::Clans {

// Does nothing without a player or while isLoadPlayerProcess is false, so callers get no sign that
// a request was dropped.
void ClanController::Send(ClanRequest request, int value) {
  if (!player || !player->isLoadPlayerProcess) return;
  player->network->Send(ServerAction::Clan, PacketWriteRequest().addByte(static_cast<uint8_t>(request)).addInt(value));
}

void ClanController::GetBoosters(int clanId) { Send(ClanRequest::GetBoostersInfo, clanId); }
void ClanController::GetBusinesses(int clanId) { Send(ClanRequest::GetBusinessesInfo, clanId); }

void ClanController::BuyBooster(int boosterType, int priceId) {
  // The member limit has no price options, so priceId is ignored for it.
  if (boosterType == static_cast<int>(ClanBoosterType::MaxPlayers)) return BuyMaxPlayerBooster();
  if (!player || !player->isLoadPlayerProcess) return;
  player->network->Send(
      ServerAction::Clan,
      PacketWriteRequest().addByte(static_cast<uint8_t>(ClanRequest::BuyBooster)).addInt(boosterType).addInt(priceId));
}

void ClanController::BuyMaxPlayerBooster() {
  if (player) player->network->Send(ServerAction::UpgradeClanPlayersCapacity);
}

// Prices stays unset, so HasPrices() is false and the single Price counts.
Booster ClanController::GetMaxPlayerBooster() const {
  Booster booster;
  booster.BoosterType = ClanBoosterType::MaxPlayers;
  booster.CurrencyType = ClanCurrencyType::Coin;
  booster.Price = ClanCapacityPrice(currentLimit);
  return booster;
}

void ClanController::SetBoostersInfo(PacketReadRequest& packet) {
  std::vector<Booster> boosters{GetMaxPlayerBooster()};
  for (int i = 0, n = packet.getCount(13); i < n; ++i) {
    Booster booster;
    booster.BoosterType = static_cast<ClanBoosterType>(packet.getInt());
    booster.Multiplier = packet.getFloat();
    std::vector<BoosterPrice> prices;
    for (int j = 0, k = packet.getCount(20); j < k; ++j) {
      BoosterPrice price;
      price.Id = packet.getInt();
      price.CurrencyType = static_cast<ClanCurrencyType>(packet.getInt());
      price.Price = packet.getInt();
      price.Days = packet.getInt();
      price.Discount = packet.getInt();
      prices.push_back(price);
    }
    booster.Prices = std::move(prices);
    booster.HasBooster = packet.getBool();
    // The expiry is in the packet only for an active booster; reading it regardless would shift
    // every later field.
    if (booster.HasBooster) booster.ExpiryTime = packet.getLong();
    // A kind that this client does not know is dropped: it could be neither named nor shown.
    const int type = static_cast<int>(booster.BoosterType);
    // The entry has been read to its end by now, so dropping it leaves the packet at the start of
    // the next one.
    if (type == static_cast<int>(ClanBoosterType::BusinessMoneys) ||
        type == static_cast<int>(ClanBoosterType::BusinessExp))
      boosters.push_back(std::move(booster));
  }
  Boosters = std::move(boosters);
  OnBoostersChanged();
}

void ClanController::SetMoney(PacketReadRequest& packet) { OnMoneyChanged(packet.getInt()); }

void ClanController::SetBusinessesInfo(PacketReadRequest& packet) {
  std::vector<Business> businesses;
  for (int i = 0, n = packet.getCount(8); i < n; ++i) {
    Business business;
    business.BuildingType = packet.getInt();
    business.BuildingId = packet.getInt();
    businesses.push_back(business);
  }
  Businesses = std::move(businesses);
  OnBusinessesChanged();
}

// Reprices the first entry after currentLimit has changed. It raises no event, and an empty list
// is left alone.
void ClanController::UpdateMaxPlayerBooster() {
  if (!Boosters.empty() && Boosters.front().BoosterType == ClanBoosterType::MaxPlayers)
    Boosters.front() = GetMaxPlayerBooster();
}

}  // namespace Velmora::Clans
