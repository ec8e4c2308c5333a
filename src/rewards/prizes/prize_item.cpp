/*
 * Reads prizes from packets into a pool and draws random ones from it. GetRandomItem has
 * RareOfDraw turn a random number into a rarity, then picks among the pool's prizes of that
 * rarity. The controller keeps only a pointer to its settings, so they must outlive it.
 */
#include "rewards/prizes/prize_item.h"

#include "engine/core/random.h"
#include "protocol/wire/packet_read_request.h"
#include "rewards/prizes/lootbox_settings.h"

namespace Velmora::Prize {

Item Item::Read(PacketReadRequest& packet) {
  // Read one by one into variables, because C++ does not fix the order in which a constructor
  // call's arguments are evaluated.
  const auto rareType = static_cast<Prize::RareType>(packet.getByte());
  const auto itemType = static_cast<Prize::ItemType>(packet.getByte());
  const int32_t id = packet.getInt();
  const int32_t value = packet.getInt();
  return Item(rareType, itemType, id, value);
}

void ItemController::CreateItems(PacketReadRequest& packet) {
  const int count = packet.getCount(Item::kWireSize);
  Items.reserve(Items.size() + static_cast<size_t>(count));
  for (int index = 0; index < count; ++index) Items.push_back(Item::Read(packet));
}

RareType ItemController::RareOfDraw(float r) const {
  float bound = 0;
  for (const Prize::RareType rareType : {RareType::Common, RareType::Rare, RareType::Epic, RareType::Legendary}) {
    // With the default chances the bounds are 0.55, 0.82, 0.94 and 0.98, so 0.6 gives Rare and
    // 0.99 gives Ghostly.
    bound += _settings->GetRareChance(rareType);
    if (r <= bound) return rareType;
  }
  return RareType::Ghostly;
}

std::optional<Item> ItemController::GetRandomItem() const { return GetRandomItem(Random::Shared()); }

std::optional<Item> ItemController::GetRandomItem(Rng& rng) const {
  if (Items.empty()) return std::nullopt;
  const int drawn = static_cast<int>(RareOfDraw(rng.Value()));
  std::vector<const Item*> ofRare;
  // If Epic is drawn from a pool of Common and Legendary alone, Rare finds nothing and Common ends
  // the loop.
  for (int rare = drawn; rare >= 0 && ofRare.empty(); --rare) {
    for (const Item& item : Items) {
      if (static_cast<int>(item.RareType) == rare) ofRare.push_back(&item);
    }
  }
  // Reached when every prize in the pool is rarer than the draw.
  if (ofRare.empty()) return rng.Pick(Items);
  return *rng.Pick(ofRare);
}

}  // namespace Velmora::Prize
