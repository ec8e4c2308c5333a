// The prize record's wire form, the pool, and the rarity of a filler drawn from it.

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "protocol/wire/packet_read_request.h"
#include "protocol/wire/packet_write_request.h"
#include "rewards/prizes/lootbox_settings.h"
#include "rewards/prizes/prize_item.h"

namespace Velmora::Prize {
namespace {

PacketWriteRequest& AddItem(PacketWriteRequest& packet, const Item& item) {
  return packet.addByte(static_cast<uint8_t>(item.RareType))
      .addByte(static_cast<uint8_t>(item.ItemType))
      .addInt(item.Id)
      .addInt(item.Value);
}

PacketReadRequest Pool(const std::vector<Item>& items) {
  PacketWriteRequest packet;
  packet.addInt(static_cast<int>(items.size()));
  for (const Item& item : items) AddItem(packet, item);
  return PacketReadRequest(*packet.getBytes(0));
}

const LootboxSettings kSettings{
    ._rareChances = {
        {RareType::Common, 0.5f}, {RareType::Rare, 0.3f}, {RareType::Epic, 0.15f}, {RareType::Legendary, 0.05f}}};

TEST(PrizePool, ReadsEachRecordInWireOrderAndASecondPoolAddsToTheFirst) {
  const Item car(RareType::Legendary, ItemType::Car, 12, 0);
  const Item money(RareType::Common, ItemType::Moneys, 0, 5000);
  const Item body(RareType::Epic, ItemType::CarBody, 3, 2);
  ItemController pool(kSettings);
  PacketReadRequest first = Pool({car, money});
  pool.CreateItems(first);
  PacketReadRequest second = Pool({money, body});
  pool.CreateItems(second);
  EXPECT_EQ(pool.Items, (std::vector<Item>{car, money, money, body}));
  EXPECT_TRUE(second.isEnd());
}

TEST(PrizePool, ACountBeyondTheBodyIsRefusedBeforeAnythingIsSized) {
  PacketWriteRequest packet;
  packet.addInt(1'000'000'000);
  AddItem(packet, Item(RareType::Rare, ItemType::Hat, 1, 0));
  PacketReadRequest read(*packet.getBytes(0));
  ItemController pool(kSettings);
  EXPECT_ANY_THROW(pool.CreateItems(read));
  EXPECT_TRUE(pool.Items.empty());
}

TEST(PrizePool, ADrawFallsOnTheRarityOfItsShareOfTheChances) {
  const ItemController pool(kSettings);
  const std::vector<std::pair<float, RareType>> cases = {
      {0.0f, RareType::Common}, {0.5f, RareType::Common},     {0.51f, RareType::Rare},     {0.8f, RareType::Rare},
      {0.81f, RareType::Epic},  {0.96f, RareType::Legendary}, {1.0f, RareType::Legendary},
  };
  for (const auto& [draw, rare] : cases) EXPECT_EQ(pool.RareOfDraw(draw), rare) << draw;

  // What chances that sum to less than one leave is Ghostly.
  const LootboxSettings short_{._rareChances = {{RareType::Common, 0.6f}, {RareType::Rare, 0.2f}}};
  const ItemController shortPool(short_);
  EXPECT_EQ(shortPool.RareOfDraw(0.79f), RareType::Rare);
  EXPECT_EQ(shortPool.RareOfDraw(0.81f), RareType::Ghostly);
}

TEST(PrizePool, AFillerIsOfTheDrawnRarityOrTheNearestLowerThePoolHas) {
  Rng rng(7);
  ItemController pool(kSettings);
  EXPECT_FALSE(pool.GetRandomItem(rng).has_value());

  // Only Common and Epic: a Rare or Legendary draw takes the nearest lower one, never a ghostly one.
  pool.Add(Item(RareType::Common, ItemType::Moneys, 0, 100));
  pool.Add(Item(RareType::Epic, ItemType::Skin, 4, 0));
  int common = 0, epic = 0;
  for (int draw = 0; draw < 2000; ++draw) {
    const Item item = *pool.GetRandomItem(rng);
    (item.RareType == RareType::Common ? common : epic) += 1;
  }
  // Common takes its own half and Rare's 0.3; Epic its 0.15 and Legendary's 0.05.
  EXPECT_NEAR(common / 2000.0, 0.8, 0.04);
  EXPECT_NEAR(epic / 2000.0, 0.2, 0.04);

  // A pool of Ghostly prizes alone still gives one.
  ItemController ghostly(kSettings);
  ghostly.Add(Item(RareType::Ghostly, ItemType::Car, 9, 0));
  EXPECT_EQ(ghostly.GetRandomItem(rng)->Id, 9);
}

}  // namespace
}  // namespace Velmora::Prize
