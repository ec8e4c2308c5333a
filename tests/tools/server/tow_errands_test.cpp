// The stand-in's tow errands: the info, the start at the task's start with the tow truck, the pay at the finish, and
// the cooldown after it.

#include <nlohmann/json.hpp>

#include "jobs/catalogue/delivery_task_data.h"
#include "protocol/wire/feature_codes.h"
#include "server/modules/balances.h"
#include "server/modules/tow_errands.h"
#include "support/scene_test.h"
#include "support/scripted_player.h"

namespace Velmora::Server {
namespace {

constexpr int kTask = 1;

class TowErrandsTest : public SceneTest {
 public:
  // The part that the requests share, operation and task id; StartTask appends its own fields to
  // the returned body.
  static PacketWriteRequest Body(DeliveryTaskRequest operation, int id = kTask) {
    PacketWriteRequest body;
    body.addByte(static_cast<uint8_t>(operation)).addInt(id);
    return body;
  }
  // Ticks after each request, so the checks that follow see its effects.
  void Send(const PacketWriteRequest& body) {
    driver.Send(ServerAction::DeliveryTask, body);
    server.Tick();
  }
  // The second position is sent as zero in each start, including those that are accepted.
  void Start(int truck, Vec3 at) { Send(Body(DeliveryTaskRequest::StartTask).addInt(truck).addVec3(at).addVec3({})); }
  void Complete() { Send(Body(DeliveryTaskRequest::CompleteTask)); }
  // A running total for the whole test, so a step that is accepted shows as an unchanged number.
  int Refusals() const { return driver.Received().Count(ServerEvent::getCancelRequest); }
  // Asks for the info and checks its task id and reward on the way, then returns the time from
  // which the task may be started, in milliseconds.
  int64_t InfoAvailableAt() {
    Send(Body(DeliveryTaskRequest::GetInfo));
    PacketReadRequest info = driver.Received().Last(ServerEvent::GetDeliveryTaskEvent);
    EXPECT_EQ(info.getInt(), kTask);
    const int64_t at = info.getLong();
    EXPECT_EQ(info.getInt(), Task().reward);
    return at;
  }
  static const DeliveryTaskEntry& Task() { return *DeliveryTaskData::BuiltIn().Task(kTask); }
  static int Truck() { return DeliveryTaskData::BuiltIn()._workCarId; }
  // Takes the clock's raw count, which matches the server's times only while Time::Utc counts in
  // milliseconds.
  int64_t NowMs() const { return Time::Utc().time_since_epoch().count(); }

  GameServer server{{}};
  // Must be declared after the server: members are built in order and destroyed in reverse, so the
  // server outlives its client.
  ScriptedPlayer driver{server, "driver"};
};

TEST_F(TowErrandsTest, IsPaidOnceAtTheFinishAndThenCoolsDown) {
  EXPECT_EQ(InfoAvailableAt(), 0) << "a new account may start every task";
  const int money = Balances::Amount(driver.GetSession(), PriceType::Moneys);
  const Vec3 start = Task().startPoint.position, finish = Task().finishPoint.position;

  // Only the tow truck, and only at the task's start.
  Start(Truck() + 1, start);
  // The right truck but 30 away from the start, so the place alone is at fault.
  Start(Truck(), start + Vec3(30, 0, 0));
  EXPECT_EQ(Refusals(), 2);
  // One unit off is near enough, and the count of refusals stays at 2.
  Start(Truck(), start + Vec3(0, 1, 0));
  EXPECT_EQ(Refusals(), 2);
  Start(Truck(), start);
  EXPECT_EQ(Refusals(), 3) << "one at a time";

  // A report away from the finish is not believed.
  driver.ReportLoadedCar(start, {}, true, 3);
  server.Tick();
  Complete();
  EXPECT_EQ(Refusals(), 4);
  EXPECT_EQ(Balances::Amount(driver.GetSession(), PriceType::Moneys), money);

  // Four units from the finish is accepted; the errand was still running after the refusal above.
  driver.ReportLoadedCar(finish + Vec3(4, 0, 0), {}, true, 3);
  server.Tick();
  Complete();
  EXPECT_EQ(Refusals(), 4);
  // The message carries the new balance, not the amount earned.
  EXPECT_EQ(driver.Received().Last(ServerEvent::getUpdateMoneys).getInt(), money + Task().reward);
  Complete();
  EXPECT_EQ(Refusals(), 5) << "paid once";
  EXPECT_EQ(Balances::Amount(driver.GetSession(), PriceType::Moneys), money + Task().reward);

  const int64_t cooldown = static_cast<int64_t>(DeliveryTaskData::BuiltIn().cooldownSeconds * 1000);
  // An exact match is possible because the test's clock moves only when it is advanced.
  EXPECT_EQ(InfoAvailableAt(), NowMs() + cooldown);
  Start(Truck(), start);
  EXPECT_EQ(Refusals(), 6) << "cooling down";
  // One second past the cooldown, so the start below does not hang on how the exact end is
  // treated.
  clock.Advance(DeliveryTaskData::BuiltIn().cooldownSeconds + 1);
  Start(Truck(), start);
  EXPECT_EQ(Refusals(), 6);
}

TEST_F(TowErrandsTest, AnUnknownTaskOrOperationIsRefused) {
  // A known operation with an unknown task, then the reverse. Each is refused, and neither gets an
  // info message.
  Send(Body(DeliveryTaskRequest::GetInfo, 999));
  Send(Body(static_cast<DeliveryTaskRequest>(9)));
  EXPECT_EQ(Refusals(), 2);
  EXPECT_EQ(driver.Received().Count(ServerEvent::GetDeliveryTaskEvent), 0);
}

}  // namespace
}  // namespace Velmora::Server
