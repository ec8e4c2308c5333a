// What the VIP controller makes of the server's table and status, without a player.

#include "economy/vip/vip_controller.h"
#include "economy/vip/vip_limit_list.h"
#include "protocol/wire/packet_read_request.h"
#include "protocol/wire/packet_write_request.h"
#include "rewards/ads/ads.h"
#include "support/services_test.h"
#include "uikit/text/string_extencion.h"

namespace Velmora::Vip {
namespace {

// Holds just what differs between tests; Table writes the same constants for the other fields of a
// row. A limit pairs the recipient's level with the amount.
struct Row {
  VipType type;
  float salary = 1;
  std::vector<std::pair<VipType, int>> limits;
};

// Writes a row count, then the rows in the order the controller reads them. The numbers in a row
// mostly differ from each other, so two fields read in the wrong order show up in the checks on
// the Gold row.
PacketReadRequest Table(const std::vector<Row>& rows) {
  PacketWriteRequest packet;
  packet.addInt(static_cast<int>(rows.size()));
  for (const Row& row : rows) {
    packet.addInt(static_cast<int>(row.type)).addInt(1000).addFloat(row.salary).addFloat(1.5f).addFloat(2);
    packet.addInt(3).addInt(4).addInt(5).addFloat(1.25f).addBool(true).addBool(true).addBool(false).addInt(10);
    // The limits are a counted list in the middle of the row, with the duration after it; a wrong
    // count would shift that field and the rows that follow.
    packet.addInt(static_cast<int>(row.limits.size()));
    for (const auto& [recipient, limit] : row.limits) packet.addInt(static_cast<int>(recipient)).addInt(limit);
    packet.addInt(30);
  }
  return PacketReadRequest(*packet.getBytes(0));
}

// The level, then the expiry as a 64-bit count of milliseconds.
PacketReadRequest Status(VipType type, int64_t expiry) {
  return PacketReadRequest(*PacketWriteRequest().addInt(static_cast<int>(type)).addLong(expiry).getBytes(0));
}

// Ads::NoAds outlives the controller, and a paid level turns it on. It is reset before and after
// each test so that none sees another's result.
class VipTable : public ServicesTest {
 public:
  VipTable() {
    vip.BuffsLoaded.Subscribe(this, [this] { ++loaded; });
    vip.StatusChanged.Subscribe(this, [this] { ++changed; });
    Ads::NoAds = false;
  }
  ~VipTable() override { Ads::NoAds = false; }

  VipController vip{nullptr};
  int loaded = 0;
  int changed = 0;
};

TEST_F(VipTable, BeforeTheTableEveryReaderGivesItsDefaultWhateverTheStatus) {
  // Gold is set on purpose: a paid level without a table must still give the neutral multiplier 1,
  // a limit of 0 and no row.
  auto status = Status(VipType::Gold, 0);
  vip.GetType(status);
  EXPECT_EQ(vip.GetSalaryMultiplier(), 1.0f);
  EXPECT_EQ(vip.GetDepositPercentsMultiplier(), 1.0f);
  EXPECT_EQ(vip.GetTransferLimit(VipType::Gold, VipType::Basic), 0);
  EXPECT_EQ(vip.GetBuffs(VipType::Gold), nullptr);
}

TEST_F(VipTable, RowsAreReadInWireOrderAndALaterTableLeavesOtherLevelsInPlace) {
  auto first = Table({{VipType::Platinum, 3, {{VipType::Basic, 70}}}});
  vip.GetBuffs(first);
  // Nothing may be left over: a field the controller skipped would leave bytes unread here.
  EXPECT_TRUE(first.isEnd());
  auto second = Table(
      {{VipType::Basic, 1, {{VipType::Basic, 10}}}, {VipType::Gold, 2, {{VipType::Basic, 50}, {VipType::Gold, 90}}}});
  vip.GetBuffs(second);
  // The event is raised once for each table received, not only for the first.
  EXPECT_EQ(loaded, 2);
  EXPECT_TRUE(vip.IsBuffsLoaded);
  ASSERT_NE(vip.GetBuffs(VipType::Platinum), nullptr) << "a row missing from the second table stays";
  const VipBuffs& gold = *vip.GetBuffs(VipType::Gold);
  EXPECT_EQ(gold.TransferLimit, 1000);
  EXPECT_EQ(gold.ResourcesMultiplier, 1.5f);
  EXPECT_EQ(gold.ExperienceMultiplier, 2.0f);
  EXPECT_EQ(gold.CarMarketLots, 3);
  EXPECT_EQ(gold.CarMarketBids, 4);
  EXPECT_EQ(gold.DebtsDaysLimit, 5);
  EXPECT_EQ(gold.DepositPercentsMultiplier, 1.25f);
  EXPECT_TRUE(gold.PlayerCardLabel && gold.VipChat && !gold.NoAds);
  EXPECT_EQ(gold.GarageSlotsDiscount, 10);
  EXPECT_EQ(gold.Duration, 30);
  EXPECT_EQ(vip.GetTransferLimit(VipType::Gold, VipType::Gold), 90);
  EXPECT_EQ(vip.GetTransferLimit(VipType::Gold, VipType::Silver), 0) << "a recipient level that the row lacks";
  EXPECT_EQ(vip.GetTransferLimit(VipType::Silver, VipType::Basic), 0) << "a sender level that the table lacks";

  // No status has arrived yet, so the level is still Basic and the multiplier comes from the Basic
  // row of the second table.
  EXPECT_EQ(vip.GetSalaryMultiplier(), 1.0f) << "Basic's own row";
  auto gold_status = Status(VipType::Gold, 0);
  vip.GetType(gold_status);
  EXPECT_EQ(vip.GetSalaryMultiplier(), 2.0f);
  EXPECT_EQ(vip.GetResourcesMultiplier(), 1.5f);
  EXPECT_EQ(vip.GetDepositPercentsMultiplier(), 1.25f);
  auto silver = Status(VipType::Silver, 0);
  vip.GetType(silver);
  // The value falls back to 1 instead of keeping the 2 of the Gold status before it.
  EXPECT_EQ(vip.GetSalaryMultiplier(), 1.0f) << "a level without a row";
}

TEST_F(VipTable, APaidLevelSwitchesAdsOffForGoodAndOffersTheVipChannel) {
  auto silver = Status(VipType::Silver, 1'700'000'000'000);
  vip.GetType(silver);
  EXPECT_EQ(vip.Type, VipType::Silver);
  EXPECT_EQ(vip.ExpireTime.time_since_epoch().count(), 1'700'000'000'000);
  // No table has been sent in this test, so the level alone switches ads off, not the NoAds field
  // of a row.
  EXPECT_TRUE(Ads::NoAds);
  EXPECT_TRUE(vip.VipChatActive());
  auto basic = Status(VipType::Basic, 0);
  // Dropping back to Basic ends the chat access but must not clear the ads flag.
  vip.GetType(basic);
  EXPECT_TRUE(Ads::NoAds) << "ads stay off until the next connection";
  EXPECT_FALSE(vip.VipChatActive()) << "without a player there is no moderator";
  EXPECT_EQ(changed, 2);
}

TEST_F(VipTable, ASecondTableRequestWaitsForTheAnswer) {
  vip.RequestBuffs();
  EXPECT_TRUE(vip.IsBuffsRequested);
  // A table with a count of 0 and no rows still clears the requested flag and sets the loaded one.
  auto table = Table({});
  vip.GetBuffs(table);
  EXPECT_FALSE(vip.IsBuffsRequested);
  EXPECT_TRUE(vip.IsBuffsLoaded) << "an empty table has arrived too";
}

TEST_F(VipTable, TheLimitListNamesTheHigherLevelsOnlyForTheSendersThatHaveThem) {
  // Each sender has a limit for its own level and those below: two for Silver, three for Gold,
  // four for Platinum. The bullets counted below must match.
  auto table =
      Table({{VipType::Silver, 1, {{VipType::Basic, 1}, {VipType::Silver, 2}}},
             {VipType::Gold, 1, {{VipType::Basic, 1}, {VipType::Silver, 2}, {VipType::Gold, 3}}},
             {VipType::Platinum,
              1,
              {{VipType::Basic, 1}, {VipType::Silver, 2}, {VipType::Gold, 3}, {VipType::Platinum, 4'000'000}}}});
  vip.GetBuffs(table);
  const auto bullets = [](const std::string& list) {
    int count = 0;
    // The bullet takes several bytes in UTF-8, so going on from at + 1 cannot find the same one
    // twice.
    for (size_t at = list.find("•"); at != std::string::npos; at = list.find("•", at + 1)) ++count;
    return count;
  };
  EXPECT_EQ(bullets(TransferLimitList(vip, VipType::Silver)), 2);
  EXPECT_EQ(bullets(TransferLimitList(vip, VipType::Gold)), 3);
  const std::string platinum = TransferLimitList(vip, VipType::Platinum);
  EXPECT_EQ(bullets(platinum), 4);
  EXPECT_NE(platinum.find(StringExtencion::ToNumberString(4'000'000)), std::string::npos) << "grouped: " << platinum;
  EXPECT_TRUE(platinum.ends_with("\n\n"));
}

}  // namespace
}  // namespace Velmora::Vip
