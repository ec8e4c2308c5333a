// The stand-in's car deliveries: the work car, each leg, the pay of a cycle and the doubled pay.

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "server/modules/balances.h"
#include "server/modules/deliveries.h"
#include "support/scene_test.h"
#include "support/scripted_player.h"

namespace Velmora::Server {
namespace {

// Keys into the work catalogue's sites, also sent as the first number of StartWork.
constexpr int kTownDepot = 10, kFuelDepot = 12, kPortTerminal = 13, kHarbourWarehouse = 17;

// One driver on one server, with a tick after each request, so that a test can read the answer
// right after sending.
class DeliveriesTest : public SceneTest {
 public:
  void Send(ServerAction action, const PacketWriteRequest& body = {}) {
    driver.Send(action, body);
    server.Tick();
  }
  PacketReadRequest Last(ServerEvent event) const { return driver.Received().Last(event); }
  int Count(ServerEvent event) const { return driver.Received().Count(event); }
  // Looks up with at(), so a site or task missing from the catalogue throws instead of yielding a
  // bad reference.
  const WorkTask& Task(int site) const { return WorkCatalogue::BuiltIn().sites.at(site).tasks.at(0); }
  // The car's report puts the driver there.
  void ReportAt(Vec3 position) {
    driver.ReportOnFoot(position, {});
    server.Tick();
  }

  // The server is declared before the driver because the driver is built on it and must be
  // destroyed first.
  GameServer server{{}};
  ScriptedPlayer driver{server, "driver"};
};

TEST_F(DeliveriesTest, ATruckRunGoesOutAndBackAndIsPaidWithItsBonus) {
  const int startMoney = Balances::Amount(driver.GetSession(), PriceType::Moneys);
  Send(ServerAction::StartWork, PacketWriteRequest().addInt(kTownDepot).addInt(0));
  PacketReadRequest start = Last(ServerEvent::getWorkResult);
  // The answer is read in wire order: kind of work, site, task, position index, the car's model
  // and the place where it stands.
  EXPECT_EQ(start.getShort(), static_cast<int>(WorkTaskType::SingleCargoCarDelivery));
  EXPECT_EQ(start.getInt(), kTownDepot);
  EXPECT_EQ(start.getInt(), 0);
  EXPECT_EQ(start.getShort(), 0);
  EXPECT_EQ(start.getInt(), Task(kTownDepot).carId);
  EXPECT_LT(Distance(start.getVec3(), Task(kTownDepot).positions[0].position), 0.01f);

  // Steps out of turn are refused.
  Send(ServerAction::ChangeWorkStatusComeback, PacketWriteRequest().addInt(0));
  EXPECT_EQ(Last(ServerEvent::getCancelRequest).getInt(), 18);

  Send(ServerAction::EnterWorkCar);
  const int point = Last(ServerEvent::getWorkDelivery).getInt();
  // The server picks the delivery point, so the test checks only that it is a valid index and then
  // follows it.
  EXPECT_THAT(point,
              testing::AllOf(testing::Ge(0), testing::Lt(std::ssize(Task(kTownDepot).positions_Warehouse_Delivery))));
  Send(ServerAction::EnterWorkCar);  // getting in again during the leg changes nothing
  EXPECT_EQ(Count(ServerEvent::getWorkDelivery), 1);

  // Half a minute is spent on the leg, and the full pay expected below shows that it still lies
  // within the allowance.
  clock.Advance(30);
  // A leg's end is taken only where the car is reported to stand.
  Send(ServerAction::ChangeWorkStatusCheckpoint);
  PacketReadRequest refused = Last(ServerEvent::getCancelRequest);
  EXPECT_EQ(refused.getInt(), 17);
  EXPECT_EQ(refused.getInt(), 3) << "the car stands nowhere near a delivery point";
  EXPECT_EQ(Count(ServerEvent::getWorkDeliveryOk), 0);
  // The offset puts the car about 3.6 units from the point, which is near enough to count as
  // arrived.
  ReportAt(Task(kTownDepot).positions_Warehouse_Delivery[point].position + Vec3(3, 0, 2));
  Send(ServerAction::ChangeWorkStatusCheckpoint);
  EXPECT_EQ(Last(ServerEvent::getWorkDeliveryOk).getInt(), 1);  // back to the second position
  Send(ServerAction::ChangeWorkStatusComeback, PacketWriteRequest().addInt(0));
  EXPECT_EQ(Count(ServerEvent::getWorkDeliveryReload), 0) << "still at the delivery point, not back";
  ReportAt(Task(kTownDepot).positions[1].position);
  Send(ServerAction::ChangeWorkStatusComeback, PacketWriteRequest().addInt(0));
  PacketReadRequest next = Last(ServerEvent::getWorkDeliveryReload);
  next.getInt();
  // Declarators in one statement are initialised in order, so these reads follow the packet.
  const int count = next.getInt(), money = next.getInt(), reward = next.getInt(), bonus = next.getInt();
  EXPECT_EQ(count, 1);
  EXPECT_EQ(reward, Task(kTownDepot).rewardMax);  // well within its time
  // Integer division drops the remainder, as the server's own sum does: a reward of 300 gives 75.
  EXPECT_EQ(bonus, reward / 4);
  EXPECT_EQ(money, reward + bonus);
  EXPECT_TRUE(next.isEnd());
  EXPECT_EQ(Balances::Amount(driver.GetSession(), PriceType::Moneys), startMoney + money);

  // A watched ad doubles the last pay once.
  Send(ServerAction::MultiplyTransportationReward);
  // The ad repeats the reward but not the bonus. With a reward of 100 and a bonus of 25, the cycle
  // paid 125 and the packet says 225, while the balance grows by only the further 100.
  EXPECT_EQ(Last(ServerEvent::getRewardWorkBooster).getInt(), money + reward);
  Send(ServerAction::MultiplyTransportationReward);
  EXPECT_EQ(Count(ServerEvent::getRewardWorkBooster), 1);
  EXPECT_EQ(Last(ServerEvent::getCancelRequest).getInt(), 34);
  EXPECT_EQ(Balances::Amount(driver.GetSession(), PriceType::Moneys), startMoney + money + reward);

  Send(ServerAction::EndWork);
  // The closing packet carries the whole balance, not the earnings of this job.
  EXPECT_EQ(Last(ServerEvent::getWorkEnd).getInt(), startMoney + money + reward);
  // With the job ended there is no leg to finish, so the count stays at the one from the run
  // above.
  Send(ServerAction::ChangeWorkStatusCheckpoint);
  EXPECT_EQ(Count(ServerEvent::getWorkDeliveryOk), 1);
}

// Both kinds of run have line points in the catalogue, but only the refuelling round sends them
// along, in packets of its own.
TEST_F(DeliveriesTest, ARefuellingRoundComesWithItsLineAndAPortRunWithout) {
  Send(ServerAction::StartWork, PacketWriteRequest().addInt(kFuelDepot).addInt(0));
  Send(ServerAction::EnterWorkCar);
  PacketReadRequest leg = Last(ServerEvent::getWorkDelivery_AddLinePoints);
  const int point = leg.getInt();
  EXPECT_EQ(leg.getString(), Task(kFuelDepot).positions_Warehouse_Delivery.at(point).linePositions);
  EXPECT_GT(leg.getInt(), 0);
  ReportAt(Task(kFuelDepot).positions_Warehouse_Delivery.at(point).position);
  Send(ServerAction::ChangeWorkStatusCheckpoint);
  // Where the task has a way back, the answer to the checkpoint names the position to return to,
  // and the comeback is accepted only there.
  if (!Task(kFuelDepot).WithoutComeback) {
    ReportAt(Task(kFuelDepot).positions.at(Last(ServerEvent::getWorkDeliveryOk).getInt()).position);
  }
  Send(ServerAction::ChangeWorkStatusComeback, PacketWriteRequest().addInt(0));
  PacketReadRequest next = Last(ServerEvent::getWorkDeliveryReload_AddLinePoints);
  // The cycle count is the second number, and the next leg's line follows the third.
  next.getInt();
  EXPECT_EQ(next.getInt(), 1);
  next.getInt();
  EXPECT_FALSE(next.getString().empty());
  Send(ServerAction::EndWork);

  Send(ServerAction::StartWork, PacketWriteRequest().addInt(kPortTerminal).addInt(0));
  Send(ServerAction::EnterWorkCar);
  const int start = Last(ServerEvent::getWorkDelivery).getInt();
  // The catalogue does hold a line for this point, yet the delivery came in the plain packet,
  // which leaves the client to look it up by index.
  EXPECT_FALSE(Task(kPortTerminal).positions_Warehouse_Delivery.at(start).linePositions.empty());
}

TEST_F(DeliveriesTest, TheForkliftStartsFromItsStackAndABadSiteIsRefused) {
  Send(ServerAction::StartWork, PacketWriteRequest().addInt(kHarbourWarehouse).addInt(0));
  PacketReadRequest start = Last(ServerEvent::getWorkResult);
  // Kind, site, task and position index are read past to reach the car.
  start.getShort();
  start.getInt();
  start.getInt();
  start.getShort();
  EXPECT_EQ(start.getInt(), Task(kHarbourWarehouse).carId);
  Send(ServerAction::EnterWorkCar);
  EXPECT_EQ(Last(ServerEvent::getWorkDelivery).getInt(), 0);  // the only point with a line
  Send(ServerAction::EndWork);

  // The same site accepts task 0 in the truck run, so it is the task number that is refused here.
  Send(ServerAction::StartWork, PacketWriteRequest().addInt(kTownDepot).addInt(5));
  EXPECT_EQ(Last(ServerEvent::getCancelRequest).getInt(), 0);
}

// The pay falls in a straight line from rewardMax at the allowance to rewardMin at one and a half
// times it, and stays there. For 125 seconds against 100, half of the 50 seconds of grace is gone,
// so half of the range of 200 is lost and 200 is paid.
TEST(DeliveryPay, IsTheTopOfTheRangeOnTimeAndFallsToItsFootAtOneAndAHalfTimesTheAllowance) {
  WorkTask task;
  task.rewardMin = 100;
  task.rewardMax = 300;
  const struct {
    double seconds;
    // An allowance of 0 stands for no time limit: the full reward is paid whatever the time, but
    // no bonus.
    int allowance, reward, bonus;
  } cases[] = {{0, 100, 300, 75},  {100, 100, 300, 75}, {101, 100, 296, 0}, {125, 100, 200, 0},
               {150, 100, 100, 0}, {900, 100, 100, 0},  {50, 0, 300, 0}};
  for (const auto& [seconds, allowance, reward, bonus] : cases) {
    const int paid = Deliveries::Reward(task, seconds, allowance);
    EXPECT_EQ(paid, reward) << seconds;
    // The bonus is worked out from the pay already reduced, and one second over the allowance
    // loses it whole.
    EXPECT_EQ(Deliveries::Bonus(paid, seconds, allowance), bonus) << seconds;
  }
}

}  // namespace
}  // namespace Velmora::Server
