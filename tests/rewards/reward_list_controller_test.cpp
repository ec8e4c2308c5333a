// What the reward list makes of the server's list, without a player.

#include <gtest/gtest.h>

#include "engine/core/ref.h"
#include "protocol/wire/packet_read_request.h"
#include "protocol/wire/packet_write_request.h"
#include "rewards/reward_list/reward_list_controller.h"

namespace Velmora::RewardList {
namespace {

// One record of the server's list. Its fields stand in wire order, and those left out are sent as
// 0.
struct Reward {
  int id;
  Prize::ItemType type;
  int itemId = 0;
  int value = 0;
  int sellPrice = 0;
};

// Sub-event byte already read. A car carries one power level and one bought body.
PacketReadRequest List(const std::vector<Reward>& rewards, int count = -1) {
  // A negative count stands for the true number of rewards; another value is sent as it is, so a
  // test can promise more records than follow.
  PacketWriteRequest packet;
  packet.addInt(count < 0 ? static_cast<int>(rewards.size()) : count);
  for (const Reward& reward : rewards) {
    packet.addInt(reward.id).addByte(static_cast<uint8_t>(reward.type)).addInt(reward.itemId).addInt(reward.value);
    // Only a car has this block: a count and then type and level pairs, followed by a count and
    // then type, id and text for what was bought. A reader that skipped it would take the price
    // from the wrong bytes.
    if (reward.type == Prize::ItemType::Car) {
      packet.addInt(1).addInt(static_cast<int>(TuningType::Power)).addInt(3);
      packet.addInt(1).addInt(static_cast<int>(TuningType::Body)).addInt(2).addString("");
    }
    // The last flag is true only for a price above zero, so the Moneys record of the first test
    // goes out as not for sale.
    packet.addInt(reward.sellPrice).addBool(true).addBool(reward.sellPrice > 0);
  }
  return PacketReadRequest(*packet.getBytes(0));
}

TEST(RewardListController, ACarCarriesItsTuningBetweenItsValueAndItsPrice) {
  RewardListController controller(nullptr);
  int updates = 0;
  Tracked listener;
  controller.OnItemsUpdate.Subscribe(&listener, [&] { ++updates; });
  // The ids 7, 3, 5 are in no sorted order, so the checks by index below also show that the list
  // keeps the order of the wire.
  PacketReadRequest packet = List({{7, Prize::ItemType::Car, 5, 0, 40000},
                                   {3, Prize::ItemType::Moneys, 0, 2500, 0},
                                   {5, Prize::ItemType::VipStatus, 2, 30, 900}});
  controller.SetItems(packet);
  // Nothing may be left over: a field too few or too many in one record would shift the records
  // after it.
  EXPECT_TRUE(packet.isEnd());
  ASSERT_EQ(controller.Items.size(), 3u);
  const Item& car = *controller.Items[0];
  EXPECT_EQ(car.TuningData.Power, 3);
  ASSERT_EQ(car.TuningData.PurchasedCollectibles.size(), 1u);
  EXPECT_EQ(car.TuningData.PurchasedCollectibles[0].TuningId, 2);
  EXPECT_EQ(car.SellPrice, 40000);
  EXPECT_EQ(controller.Items[1]->Value, 2500);
  EXPECT_FALSE(controller.Items[1]->CanSell);
  EXPECT_EQ(controller.Items[2]->ItemId, 2);
  EXPECT_EQ(controller.Items[2]->SellPrice, 900);
  // One update for the whole list, not one for each of its three records.
  EXPECT_EQ(updates, 1);

  // A local removal keeps the count of the last list, which the badge shows.
  controller.RemoveItem(*controller.Items[1]);
  EXPECT_EQ(controller.Items.size(), 2u);
  EXPECT_EQ(controller.ItemsCount, 3);
  EXPECT_EQ(updates, 2);

  PacketReadRequest empty = List({});
  controller.SetItems(empty);
  EXPECT_TRUE(controller.Items.empty());
  EXPECT_EQ(controller.ItemsCount, 0);
}

TEST(RewardListController, AListCutShortOrOverCountedLeavesTheLastOneStanding) {
  RewardListController controller(nullptr);
  PacketReadRequest first = List({{1, Prize::ItemType::Hat, 3, 0, 100}});
  controller.SetItems(first);

  // A million records are announced and one is sent.
  PacketReadRequest overCounted = List({{2, Prize::ItemType::Skin, 4, 0, 100}}, 1'000'000);
  EXPECT_ANY_THROW(controller.SetItems(overCounted));
  PacketWriteRequest cut;
  cut.addInt(2).addInt(2).addByte(static_cast<uint8_t>(Prize::ItemType::Car)).addInt(5).addInt(0).addInt(1);
  cut.addInt(0).addInt(0).addInt(0).addBool(true);  // the second record is missing
  PacketReadRequest cutShort(*cut.getBytes(0));
  EXPECT_ANY_THROW(controller.SetItems(cutShort));

  // Both failed lists must leave no trace: the items and the count are still those of the first
  // packet, so a list has to be read to its end before it replaces the old one.
  ASSERT_EQ(controller.Items.size(), 1u);
  EXPECT_EQ(controller.Items[0]->Id, 1);
  EXPECT_EQ(controller.ItemsCount, 1);
}

}  // namespace
}  // namespace Velmora::RewardList
