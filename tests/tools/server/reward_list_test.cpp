// The stand-in's reward list: what can be taken now, a sale, and a won body installed from the tuning garage.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "protocol/wire/tuning_type.h"
#include "server/modules/reward_list.h"
#include "support/scene_test.h"
#include "support/scripted_player.h"

namespace Velmora::Server {
namespace {

// The operation is the first byte of a RewardList request and the reward's id follows it.
constexpr uint8_t kTake = 1;
constexpr uint8_t kSell = 2;
constexpr uint8_t kBodyFromRewards = static_cast<uint8_t>(TuningRequest::BodyFromRewards);

class RewardListTest : public SceneTest {
 public:
  GameServer server{{}};

  // Returns a reference into the live account, so a test can plant rewards by assignment and see
  // at once what the server removed.
  static Json& List(ScriptedPlayer& player) { return player.GetSession().Account()["rewardList"]; }
  static void Ask(ScriptedPlayer& player, uint8_t what, int id) {
    player.Send(ServerAction::RewardList, PacketWriteRequest().addByte(what).addInt(id));
  }
  // Id and whether it may be taken, of each reward of the last list.
  static std::vector<std::pair<int, bool>> LastList(const ScriptedPlayer& player) {
    PacketReadRequest packet = player.Received().Last(ServerEvent::GetRewardListEvent);
    EXPECT_EQ(packet.getByte(), 0);
    std::vector<std::pair<int, bool>> rewards;
    // Each reward takes an id, a type byte, three ints and two flags, of which the id and the
    // first flag are kept. Type 4 is ruled out because this loop reads no layout for cars.
    for (int count = packet.getInt(); count > 0; --count) {
      const int id = packet.getInt();
      EXPECT_NE(packet.getByte(), 4) << "no car in these lists";
      packet.getInt();
      packet.getInt();
      packet.getInt();
      rewards.emplace_back(id, packet.getBool());
      packet.getBool();
    }
    // Bytes left over would mean that the loop and the server disagree on the layout, and the
    // pairs could not be relied on.
    EXPECT_TRUE(packet.isEnd());
    return rewards;
  }
};

TEST_F(RewardListTest, OnlyWhatCanBeGrantedNowIsTakenAndASaleIsPaidOnce) {
  ScriptedPlayer ann(server, "a");
  Json& account = ann.GetSession().Account();
  account["vipLevel"] = 3;
  // One day ahead in milliseconds, so the level set above is still in force when the reward is
  // asked for.
  account["vipExpires"] = GameServer::UtcMilliseconds() + 86'400'000;
  const int money = account["money"];
  List(ann) = Json::parse(R"([
    {"id": 1, "type": 8, "itemId": 2, "value": 30, "sellPrice": 0},
    {"id": 2, "type": 2, "itemId": 0, "value": 0, "sellPrice": 300},
    {"id": 3, "type": 1, "itemId": 0, "value": 40, "sellPrice": 0}])");

  // Neither refused request may remove its reward: both stay listed with false, while the diamonds
  // of reward 3 show true.
  Ask(ann, kTake, 1);  // Gold under Platinum
  Ask(ann, kTake, 2);  // a hat already worn
  EXPECT_EQ(LastList(ann), (std::vector<std::pair<int, bool>>{{1, false}, {2, false}, {3, true}}));
  EXPECT_EQ(account["vipLevel"], 3);

  const int diamonds = account["diamonds"];
  Ask(ann, kTake, 3);
  EXPECT_EQ(account["diamonds"], diamonds + 40);
  // The first sale pays 300 and removes the reward, so the repeat finds nothing. Reward 1 has a
  // price of 0 and stays in the list unsold.
  Ask(ann, kSell, 2);
  Ask(ann, kSell, 2);
  Ask(ann, kSell, 1);  // no price
  EXPECT_EQ(account["money"], money + 300);
  EXPECT_EQ(LastList(ann), (std::vector<std::pair<int, bool>>{{1, false}}));
  EXPECT_GE(ann.Received().Count(ServerEvent::GetGarage), 2) << "the balances after each";
}

TEST_F(RewardListTest, AWonBodyIsListedInTheTuningGarageAndInstalledOnceOnACarOfItsModel) {
  ScriptedPlayer ann(server, "a");
  Json& account = ann.GetSession().Account();
  // Read from the account's own first car, so the test holds whichever model a new account is
  // given.
  const int model = account["garage"][0]["model"];
  // Both rewards carry the same body number, 2, so the model is all that tells them apart.
  List(ann) = Json::array({{{"id", 4}, {"type", 10}, {"itemId", model}, {"value", 2}, {"sellPrice", 100}},
                           {{"id", 5}, {"type", 10}, {"itemId", model + 1}, {"value", 2}, {"sellPrice", 100}}});
  // Yields the body numbers and not the reward ids, hence 2 rather than 4.
  EXPECT_EQ(RewardList::BodiesFor(ann.GetSession(), model), std::vector<int>{2});

  // Asks for body 2 and returns the first byte of the newest tuning event, which is the outcome.
  const auto install = [&] {
    ann.Send(ServerAction::Tuning, PacketWriteRequest().addByte(kBodyFromRewards).addInt(0).addInt(2));
    PacketReadRequest answer = ann.Received().Last(ServerEvent::GetTuningEvent);
    return static_cast<TuningAnswer>(answer.getByte());
  };
  EXPECT_EQ(install(), TuningAnswer::Success);
  // Tuning is stored under the type's number as a string, like other JSON object keys.
  EXPECT_EQ(account["garage"][0]["tuning"][std::to_string(static_cast<int>(TuningType::Body))], 2);
  ASSERT_EQ(List(ann).size(), 1u) << "the other model's body still waits";
  EXPECT_EQ(List(ann)[0]["id"], 5);
  // The remaining reward also holds a body 2, but for another model, so it must not be used for
  // this car.
  EXPECT_EQ(install(), TuningAnswer::Failed) << "a body is installed once";
}

}  // namespace
}  // namespace Velmora::Server
