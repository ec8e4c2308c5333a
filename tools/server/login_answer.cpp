/*
 * Serialises a filled LoginAnswer into the packet that answers a login. The fields carry no names
 * or tags, so the order and width of the add calls are the format itself, and moving one shifts
 * what is read after it. Lists of varying length go out as a count and their entries; the
 * announcement and the flat go out as a flag, followed by data if it is true.
 */
#include "server/login_answer.h"

#include <nlohmann/json.hpp>

namespace Velmora::Server {
namespace {

constexpr int kHatAccessory = 0;

void WriteCount(PacketWriteRequest& packet, size_t count) { packet.addInt(static_cast<int>(count)); }

void WriteGarage(PacketWriteRequest& packet, const std::vector<LoginAnswer::GarageSlot>& garage) {
  WriteCount(packet, garage.size());
  for (const auto& slot : garage) {
    // A slot without a car ends after its status and kNone. Prices and tuning follow only for a
    // car, so a reader has to branch on carId too.
    packet.addInt(slot.status).addInt(slot.carId);
    if (slot.carId != kNone) WriteTuning(packet.addInt(slot.buyPrice).addInt(slot.sellPrice), slot.tuning);
  }
}

}  // namespace

void WriteAccessories(PacketWriteRequest& packet, const std::vector<int>& hats, int wornHat) {
  WriteCount(packet, hats.size());
  // Hats 4 and 7 with 4 worn give 2, 0, 4, 0, 7, and then the worn one as a single pair: 1, 0, 4.
  for (const int hat : hats) packet.addInt(kHatAccessory).addInt(hat);
  WritePairs(packet, {{kHatAccessory, wornHat}});
}

void WritePairs(PacketWriteRequest& packet, const std::map<int, int>& pairs) {
  WriteCount(packet, pairs.size());
  for (const auto& [key, value] : pairs) packet.addInt(key).addInt(value);
}

PacketWriteRequest LoginAnswer::Write() const {
  PacketWriteRequest packet;
  packet.addInt(static_cast<int>(result));
  // A ban for good goes out as true and 0, one with an end as false and its time. Any result but
  // Success stops after this, before the player's data.
  if (result == LoginResult::Banned) packet.addBool(!bannedUntil).addLong(bannedUntil.value_or(0));
  if (result != LoginResult::Success) return packet;

  packet.addVec3(position).addVec3(rotation).addInt(money).addInt(diamonds).addInt(level).addInt(exp);
  packet.addInt(clanId).addInt(clanRole);
  // No count is sent, so the reader has to know kResourceTypeCount; the three gift stocks below go
  // out the same way.
  for (const int count : resources) packet.addInt(count);
  packet.addInt(introductionDone ? 1 : 0).addString(worksOneTime);
  packet.addString(name);
  WriteGarage(packet, garage);
  packet.addInt(static_cast<int>(nextSlotPriceType)).addInt(nextSlotPrice);
  packet.addBool(isAdmin).addInt(hasNoAds ? 1 : 0).addInt(dailyBonus);
  WriteCount(packet, skins.size());
  for (const int skin : skins) packet.addInt(skin);
  WriteCount(packet, buildings.size());
  for (const auto& [id, level] : buildings) packet.addInt(id).addInt(level);
  packet.addInt(oldVersionMilliseconds).addInt(chatBan).addInt(accountId).addInt(sessionId);
  for (const int stock : christmasGifts) packet.addInt(stock);
  packet.addBool(lotteryReady).addBool(lotteryStarted).addBool(lotteryEnded);
  packet.addInt(raceId);
  packet.addBool(announcement.has_value());
  if (announcement) {
    for (const std::string& text : *announcement) packet.addString(text);
    packet.addBool(false);
  }
  packet.addBool(isModerator).addInt(interiorId);
  WriteAccessories(packet, hats, hat);
  WritePairs(packet, inventory);
  packet.addBool(apartment.has_value());
  if (apartment)
    packet.addInt(apartment->complex).addInt(apartment->building).addInt(apartment->flat).addInt(apartment->floor);
  WritePairs(packet, boats);
  return packet.addString(serverName);
}

}  // namespace Velmora::Server
