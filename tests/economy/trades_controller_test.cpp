// What the trades controller sends and what it makes of the server's trade messages, without a player.

#include <string>
#include <vector>

#include "economy/trades/trades_controller.h"
#include "protocol/wire/packet_read_request.h"
#include "protocol/wire/packet_write_request.h"
#include "support/services_test.h"

namespace Velmora::Trades {
namespace {

using Prize::ItemType;

// Lets a test play the server: it writes the fields with the packet writer, and the controller
// gets a reader over block 0 of them.
PacketReadRequest Read(const PacketWriteRequest& packet) { return PacketReadRequest(*packet.getBytes(0)); }

// Field order of an added-item message: side, slot, type as a single byte, id, value. Both this
// helper and the controller depend on that order, so a change to one has to be made in the other.
PacketWriteRequest Added(bool opposite, int slot, ItemType type, int id, int value) {
  PacketWriteRequest packet;
  packet.addBool(opposite).addInt(slot).addByte(static_cast<uint8_t>(type)).addInt(id).addInt(value);
  // Cars alone carry a tuning list after the value: here one entry, Power at level 3, which a
  // later test finds in TuningData.Power.
  if (type == ItemType::Car) packet.addInt(1).addInt(static_cast<int>(TuningType::Power)).addInt(3);
  return packet;
}

// Each subscription appends a word to one string, so comparing that string checks which events
// came, how often and in what order.
class TradesTable : public ServicesTest {
 public:
  TradesTable() {
    trades.OnStartTrade.Subscribe(this, [this] { events += "start "; });
    trades.OnItemAdded.Subscribe(this, [this](const TradeItem& item) {
      // A bool prints as 0 or 1, so "added1:3 " means the opposite side's slot 3.
      events += "added" + std::to_string(item.IsOpposite) + ":" + std::to_string(item.SlotIndex) + " ";
    });
    trades.OnItemRemoved.Subscribe(this, [this](bool opposite, int slot) {
      events += "removed" + std::to_string(opposite) + ":" + std::to_string(slot) + " ";
    });
    trades.OnItemAddFailed.Subscribe(this, [this] { events += "failed "; });
    trades.OnReadyChanged.Subscribe(this, [this] { events += "ready "; });
    trades.OnOppositReadyChanged.Subscribe(this, [this] { events += "oppositeReady "; });
    trades.OnAllReady.Subscribe(this, [this] { events += "all "; });
    trades.OnCarChanged.Subscribe(this, [this] { events += "carChanged "; });
    // Tests begin inside a started trade. The log is cleared afterwards so that their expected
    // strings hold only what their own calls raised.
    trades.SetStartTrade();
    events.clear();
  }

  void Add(bool opposite, int slot, ItemType type, int id = 1, int value = 0) {
    auto read = Read(Added(opposite, slot, type, id, value));
    trades.SetAddedItem(read);
  }
  void Remove(bool opposite, int slot) {
    auto read = Read(PacketWriteRequest().addBool(opposite).addInt(slot));
    trades.SetRemovedItem(read);
  }
  // The own flag goes first on the wire; swapping the two would swap the sides.
  void Ready(bool own, bool opposite) {
    auto read = Read(PacketWriteRequest().addBool(own).addBool(opposite));
    trades.SetReadyTrade(read);
  }
  // The bytes of the last request.
  std::vector<uint8_t> Last() const { return sent.empty() ? std::vector<uint8_t>{} : sent.back(); }

  std::vector<std::vector<uint8_t>> sent;
  // The controller's way out is this callback. It drains each request into plain bytes, one entry
  // of sent per request.
  TradesController trades{[this](const PacketWriteRequest& body) {
    auto read = Read(body);
    std::vector<uint8_t> bytes;
    while (!read.isEnd()) bytes.push_back(read.getByte());
    sent.push_back(std::move(bytes));
  }};
  std::string events;
};

TEST_F(TradesTable, EachRequestGoesOutWithItsSubOperationAndBigEndianFields) {
  trades.StartTrade(0x01020304);
  EXPECT_EQ(Last(), (std::vector<uint8_t>{0, 1, 2, 3, 4}));
  trades.ReadyToTrade(true);
  EXPECT_EQ(Last(), (std::vector<uint8_t>{1, 1}));
  trades.ConfirmTrade();
  EXPECT_EQ(Last(), (std::vector<uint8_t>{2}));
  trades.CancelTrade();
  EXPECT_EQ(Last(), (std::vector<uint8_t>{3}));
  trades.RemoveItem(5);
  EXPECT_EQ(Last(), (std::vector<uint8_t>{10, 0, 0, 0, 5}));
  const std::pair<ItemType, uint8_t> kinds[] = {{ItemType::Moneys, 4}, {ItemType::Diamonds, 5}, {ItemType::Car, 6},
                                                {ItemType::Boat, 7},   {ItemType::Skin, 8},     {ItemType::Hat, 9}};
  for (const auto& [type, request] : kinds) {
    trades.AddItem(type, 300);
    // The first int is the slot and the second the amount: 300 is 1 * 256 + 44. The slot stays 0
    // through the loop because a request fills nothing by itself; only the server's added message
    // does.
    EXPECT_EQ(Last(), (std::vector<uint8_t>{request, 0, 0, 0, 0, 0, 0, 1, 44})) << static_cast<int>(type);
  }
  const size_t count = sent.size();
  // This type has no request of its own, so the call must leave the count unchanged.
  trades.AddItem(ItemType::NoAds, 1);
  EXPECT_EQ(sent.size(), count);
}

TEST_F(TradesTable, AnAddTakesTheLowestEmptySlotAndAFullTableSendsNothing) {
  Add(false, 0, ItemType::Moneys);
  Add(false, 2, ItemType::Hat);
  Add(true, 1, ItemType::Skin);  // the other side's slots are theirs
  trades.AddItem(ItemType::Diamonds, 7);
  // Index 4 is the low byte of the slot, after the sub-operation and three high bytes. Own slots 0
  // and 2 are taken, which leaves 1.
  EXPECT_EQ(Last()[4], 1);
  // Slots 0 and 2 are filled again here, and the Moneys in slot 0 give way to a Hat, so the final
  // count is nine Hats.
  for (int slot = 0; slot < kSlots; ++slot) Add(false, slot, ItemType::Hat, slot);
  sent.clear();
  trades.AddItem(ItemType::Moneys, 7);
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(trades.GetAddedItems(ItemType::Hat).size(), 9u);
}

TEST_F(TradesTable, AddedItemsFillTheirSideAndAnOccupiedSlotIsReplaced) {
  Add(false, 3, ItemType::Moneys, 0, 5000);
  Add(true, 3, ItemType::Car, 42);
  // Replacing needs no removal first, and the log shows that no removed event is raised for the
  // item that goes.
  Add(false, 3, ItemType::Hat, 6);
  EXPECT_EQ(events, "added0:3 added1:3 added0:3 ");
  ASSERT_TRUE(trades.OwnItems()[3]);
  EXPECT_EQ(trades.OwnItems()[3]->ItemType, ItemType::Hat);
  EXPECT_TRUE(trades.GetAddedItems(ItemType::Moneys).empty());
  ASSERT_TRUE(trades.OppositeItems()[3]);
  EXPECT_EQ(trades.OppositeItems()[3]->ItemId, 42);
  EXPECT_EQ(trades.OppositeItems()[3]->TuningData.Power, 3);
  Remove(false, 3);
  EXPECT_FALSE(trades.OwnItems()[3]);
}

TEST_F(TradesTable, ASlotOutsideTheTableIsReadAndDiscarded) {
  // Slots run from 0 to 8, so 9 is the first one past the end.
  for (const int slot : {-1, 9, 1000}) {
    PacketWriteRequest packet = Added(true, slot, ItemType::Car, 42, 0);
    packet.addInt(77);  // what follows must still be where the reader expects it
    auto read = Read(packet);
    trades.SetAddedItem(read);
    // Getting 77 back proves that the whole item, the car's tuning list included, was consumed
    // although the slot was refused.
    EXPECT_EQ(read.getInt(), 77);
    Remove(true, slot);
  }
  EXPECT_EQ(events, "");
}

TEST_F(TradesTable, ReadyRaisesOnlyTheChangedFlagsButAlwaysAllReady) {
  Ready(true, false);
  Ready(true, false);
  Ready(true, true);
  Ready(false, false);
  // Call by call: the own flag rises, nothing changes, the opposite flag rises, both fall. The
  // "all" comes last for each message, even when neither side is ready.
  EXPECT_EQ(events, "ready all all oppositeReady all ready oppositeReady all ");
}

TEST_F(TradesTable, ACarPutUpAfterTheOtherSideTookOneAwayWarnsUntilTheNextStart) {
  Add(true, 0, ItemType::Car, 1);
  Add(true, 1, ItemType::Hat, 1);
  Remove(true, 1);  // not a car
  Add(true, 1, ItemType::Car, 2);
  EXPECT_EQ(events.find("carChanged"), std::string::npos);
  // Taking a car away arms the warning; taking the Hat away earlier did not.
  Remove(true, 0);
  events.clear();
  Add(true, 0, ItemType::Car, 3);
  Add(true, 2, ItemType::Car, 4);
  Add(true, 3, ItemType::Hat, 4);
  // The warning comes before its added event and is not used up by the first car: the one in slot
  // 2 warns as well, though the removed car was in slot 0. A Hat does not warn.
  EXPECT_EQ(events, "carChanged added1:0 carChanged added1:2 added1:3 ");
  trades.SetStartTrade();
  events.clear();
  Add(true, 0, ItemType::Car, 3);
  EXPECT_EQ(events, "added1:0 ");
  EXPECT_FALSE(trades.OppositeItems()[2]);
}

TEST_F(TradesTable, AStartClearsBothSidesAndFlags) {
  Add(false, 0, ItemType::Moneys, 0, 10);
  Ready(true, true);
  trades.SetStartTrade();
  EXPECT_FALSE(trades.IsReady);
  EXPECT_FALSE(trades.OppositIsReady);
  EXPECT_FALSE(trades.OwnItems()[0]);
  auto failed = Read(PacketWriteRequest().addInt(3));
  trades.SetItemAddFailed(failed);
  // A search rather than a comparison, because the log also holds the events of the ready message
  // and of the second start.
  EXPECT_NE(events.find("failed"), std::string::npos);
}

}  // namespace
}  // namespace Velmora::Trades
