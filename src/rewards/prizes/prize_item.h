#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "protocol/wire/prize_item_type.h"

namespace Velmora {
class PacketReadRequest;
class Rng;
struct LootboxSettings;
}  // namespace Velmora

namespace Velmora::Prize {

// How rare a prize is. A byte on the wire.
enum class RareType : uint8_t { Common, Rare, Epic, Legendary, Ghostly };
inline constexpr RareType kRareTypes[] = {RareType::Common, RareType::Rare, RareType::Epic, RareType::Legendary,
                                          RareType::Ghostly};

// What the server grants: which kind, how rare, which one of the kind and how much. Never changed once made.
class Item {
 public:
  static constexpr int kWireSize = 10;  // bytes

  Item(Prize::RareType rareType, Prize::ItemType itemType, int id, int value)
      : ItemType(itemType), RareType(rareType), Id(id), Value(value) {}

  // Byte rarity, byte kind, int32 id, int32 value.
  static Item Read(PacketReadRequest& packet);

  bool operator==(const Item&) const = default;

  Prize::ItemType ItemType;
  Prize::RareType RareType;
  int32_t Id;     // the car, hat, skin, boat, VIP level or item kind; unused for amounts
  int32_t Value;  // the amount, the VIP days or the body id
};

// The server's prize pool, from which the strip draws the prizes that it shows around the one that was won.
class ItemController {
 public:
  explicit ItemController(const LootboxSettings& settings) : _settings(&settings) {}

  // An int32 count, then that many prizes, appended: a second pool adds to the first.
  void CreateItems(PacketReadRequest& packet);
  void Add(Item item) { Items.push_back(item); }

  // A filler prize of a rarity drawn by the settings' chances. A rarity that the pool lacks takes the nearest lower
  // one, then any; none only from an empty pool.
  std::optional<Item> GetRandomItem() const;
  std::optional<Item> GetRandomItem(Rng& rng) const;
  // The rarity that a draw r in [0, 1] falls on; what the four lower chances leave is Ghostly.
  RareType RareOfDraw(float r) const;

  std::vector<Item> Items;  // in arrival order

 private:
  const LootboxSettings* _settings;
};

}  // namespace Velmora::Prize
