/*
 * Decodes the accessories and the inventory from a packet, where each list is a count followed by
 * pairs of ints. Both methods replace what was held instead of adding to it, so a message must
 * carry the full list.
 */
#include "protocol/start_values.h"

#include "protocol/start_parts.h"

#include "protocol/wire/packet_read_request.h"

namespace Velmora {
namespace {

enum class AccessoryType : int32_t { Hat = 0 };
constexpr int kPairSize = 8;
constexpr HatType kNoHat{-1};

struct Accessory {
  AccessoryType type;
  int id;
};

// Braces evaluate their items from left to right, so the type is read before the id; function call
// arguments would not promise that.
Accessory ReadAccessory(PacketReadRequest& packet) { return {AccessoryType{packet.getInt()}, packet.getInt()}; }

}  // namespace

void StartValues::GetAccessoriesFromMessage(PacketReadRequest& packet) {
  std::vector<HatType> owned;
  for (int left = packet.getCount(kPairSize); left > 0; --left) {
    const auto [type, id] = ReadAccessory(packet);
    if (type == AccessoryType::Hat) owned.push_back(HatType{id});
  }
  HatType worn = kNoHat;
  for (int left = packet.getCount(kPairSize); left > 0; --left) {
    const auto [type, id] = ReadAccessory(packet);
    // A negative id leaves the hat as none; of several valid hats the last one wins.
    if (type == AccessoryType::Hat && id >= 0) worn = HatType{id};
  }
  HatsAvailable = std::move(owned);
  CurrentHat = worn;
}

void StartParts::GetInventoryFromMessage(PacketReadRequest& packet) {
  InventoryItems.clear();
  for (int left = packet.getCount(kPairSize); left > 0; --left) {
    const ItemType type{packet.getInt()};
    InventoryItems[type] = packet.getInt();
  }
}

}  // namespace Velmora
