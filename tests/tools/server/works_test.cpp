/*
 * Plays jobs at a work site from the client's side: a scripted player starts a task, reports its
 * steps, and the tests read the results, refusals and pay. A step passes when it comes in turn,
 * late enough and from the right place, so the tests use RunFor and ReportOnFoot to satisfy or
 * break one condition at a time. Cancels is a running total: it grows by one when a step is
 * refused and stays the same when it is accepted. Places and reward ranges come from the built-in
 * catalogue, not from copies in the tests.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "jobs/catalogue/work_catalogue.h"
#include "support/scene_test.h"
#include "support/scripted_player.h"

namespace Velmora::Server {
namespace {

constexpr int kLumberyard = 0;  // task 0 fells trees for wood, task 1 plants for money
// Index into the account's "resources" array.
constexpr int kWood = 0;

class WorksTest : public SceneTest {
 public:
  GameServer server{{}};

  void Start(ScriptedPlayer& player, int site, int task) {
    player.Send(ServerAction::StartWork, PacketWriteRequest().addInt(site).addInt(task));
  }
  int Cancels(const ScriptedPlayer& player) { return player.Received().Count(ServerEvent::getCancelRequest); }
};

TEST_F(WorksTest, AHarvestIsPaidPerCycleAndRefusesStepsOutOfTurnOrTooSoon) {
  ScriptedPlayer ann(server, "ann"), near(server, "near");
  const WorkSite& site = *WorkCatalogue::BuiltIn().Site(kLumberyard);
  ann.ReportOnFoot(site.position, {});
  // Ten units away is near enough for the server to send this player what happens at the site.
  near.ReportOnFoot(site.position + Vec3(10, 0, 0), {});
  const int woodBefore = ann.GetSession().Account()["resources"][kWood];

  Start(ann, kLumberyard, 0);
  PacketReadRequest result = ann.Received().Last(ServerEvent::getWorkResult);
  EXPECT_EQ(result.getShort(), 0);
  EXPECT_EQ(result.getInt(), kLumberyard);
  EXPECT_EQ(result.getInt(), 0);
  // The server picks the tree and sends its index into the task's positions; the player has to
  // walk to that one below.
  const int position = result.getShort();
  EXPECT_GE(position, 0);
  EXPECT_LT(position, std::ssize(site.tasks[0].positions));
  EXPECT_EQ(near.Received().Count(ServerEvent::getPlayerWorkAddObject), 1) << "an onlooker sees the tree";

  // ReloadWork is the delivery and ChangeWorkStatus the felling, so this reports the second step
  // before the first.
  ann.Send(ServerAction::ReloadWork);
  EXPECT_EQ(Cancels(ann), 1) << "the warehouse before the tree";
  RunFor(2);
  ann.Send(ServerAction::ChangeWorkStatus);
  EXPECT_EQ(Cancels(ann), 2) << "a tree takes 4 s";
  // Together with the 2 s above this makes 4.5 s, past the 4 s a tree takes, so that the next
  // refusal can only be due to the place.
  RunFor(2.5);
  // A step counts only where the player's reports put them: at the tree, then at the warehouse.
  ann.Send(ServerAction::ChangeWorkStatus);
  EXPECT_EQ(Cancels(ann), 3) << "felled from the middle of the yard";
  const WorkTask& task = site.tasks[0];
  // The player need not stand on the exact point: 1.3 units beside the tree still counts as being
  // there.
  ann.ReportOnFoot(task.positions[position].position + Vec3(1.3f, 0, 0), {});
  ann.Send(ServerAction::ChangeWorkStatus);
  EXPECT_EQ(Cancels(ann), 3);
  EXPECT_EQ(near.Received().Count(ServerEvent::getPlayerWorkRemoveObject), 1) << "and sees it felled";
  // The time passes before the delivery is tried from the wrong place. The same report is accepted
  // from the warehouse below with no further wait, which shows that the place was the reason for
  // the refusal.
  RunFor(2.1);
  ann.Send(ServerAction::ReloadWork);
  EXPECT_EQ(Cancels(ann), 4) << "delivered from the tree";
  ann.ReportOnFoot(task.position_Warehouse.position, {});
  ann.Send(ServerAction::ReloadWork);
  PacketReadRequest reload = ann.Received().Last(ServerEvent::getWorkReload);
  EXPECT_EQ(reload.getShort(), 0);
  reload.getShort();
  EXPECT_EQ(reload.getInt(), 1) << "one cycle";
  // The pay varies within the task's range, so the test checks the bounds here and carries the
  // actual figure over to the balance below.
  const int pay = reload.getInt();
  EXPECT_GE(pay, site.tasks[0].rewardMin);
  EXPECT_LE(pay, site.tasks[0].rewardMax);

  ann.Send(ServerAction::EndWork);
  PacketReadRequest end = ann.Received().Last(ServerEvent::getWorkEnd);
  end.getInt();
  EXPECT_EQ(end.getInt(), woodBefore + pay) << "the new balance of wood, not the pay";
  // The count was 1 after the felling. The delivery began another cycle with a new tree, and
  // ending the job takes that one away from the onlooker as well.
  EXPECT_EQ(near.Received().Count(ServerEvent::getPlayerWorkRemoveObject), 2) << "the next tree goes with the job";
  ann.Send(ServerAction::ChangeWorkStatus);
  // The total stays at 4: a step without a job is ignored, not answered with a refusal.
  EXPECT_EQ(Cancels(ann), 4) << "without a job a step is no one's";
}

// Planting runs through its own pair of messages, and in the opposite direction:
// ChangeWorkStatusSecond collects at the warehouse, then ReloadWorkSecond reports the planting at
// the last of the three spots.
TEST_F(WorksTest, APlantingCycleSendsThreeDifferentSpotsAndPaysMoney) {
  ScriptedPlayer ann(server, "ann");
  const int moneyBefore = ann.GetSession().Account()["money"];
  Start(ann, kLumberyard, 1);
  PacketReadRequest result = ann.Received().Last(ServerEvent::getWorkResult);
  EXPECT_EQ(result.getShort(), 1);
  result.getInt();
  result.getInt();
  EXPECT_TRUE(result.isEnd()) << "a planting task carries no position";

  const WorkTask& task = WorkCatalogue::BuiltIn().Site(kLumberyard)->tasks[1];
  ann.ReportOnFoot(task.position_Warehouse.position, {});
  RunFor(2.1);
  ann.Send(ServerAction::ChangeWorkStatusSecond);
  PacketReadRequest spots = ann.Received().Last(ServerEvent::getWorkWarehouse);
  // Declarators in one statement are evaluated from left to right, so the shorts are read in wire
  // order. As arguments of one call they would have no fixed order.
  const int first = spots.getShort(), second = spots.getShort(), last = spots.getShort();
  // A set drops duplicates, so its size is 3 only if the spots all differ.
  EXPECT_EQ(std::set<int>({first, second, last}).size(), 3u);
  RunFor(6);
  ann.Send(ServerAction::ReloadWorkSecond);
  EXPECT_EQ(Cancels(ann), 1) << "three spots take 12 s";
  // 6 s and 6.5 s make 12.5 s, just over the 12 s needed, which leaves the place as the reason for
  // the next refusal.
  RunFor(6.5);
  ann.Send(ServerAction::ReloadWorkSecond);
  EXPECT_EQ(Cancels(ann), 2) << "planted from the warehouse";
  ann.ReportOnFoot(task.positions[last].position, {});
  ann.Send(ServerAction::ReloadWorkSecond);
  PacketReadRequest reload = ann.Received().Last(ServerEvent::getWorkReload);
  EXPECT_EQ(reload.getShort(), 1);
  EXPECT_EQ(reload.getInt(), 1);
  const int pay = reload.getInt();
  EXPECT_TRUE(reload.isEnd());
  // The money is on the account as soon as the cycle is reported; no EndWork has been sent.
  EXPECT_EQ(ann.GetSession().Account()["money"], moneyBefore + pay);
}

// The client clears up an ended car job with its own end report, which must not end the job a second time.
TEST_F(WorksTest, AJobEndsOnceWhateverTheClientReportsAfterItsEnd) {
  ScriptedPlayer ann(server, "ann");
  Start(ann, kLumberyard, 0);
  ann.Send(ServerAction::EndWork);
  ann.Send(ServerAction::EndWorkSecond,
           PacketWriteRequest().addBool(false).addFloat(0).addFloat(0).addFloat(0).addFloat(0));
  ann.Send(ServerAction::EndWorkThird, PacketWriteRequest().addInt(kLumberyard));
  // Three end reports of different kinds, one end event: the later two find no job and are not
  // answered with another.
  EXPECT_EQ(ann.Received().Count(ServerEvent::getWorkEnd), 1);
}

TEST_F(WorksTest, ATaskOutOfRangeOrASecondJobIsRefusedAndTheWindowLearnsTheRewards) {
  ScriptedPlayer ann(server, "ann");
  // One past the last task, a negative task, a negative site and a site far out of range. The
  // first pair names its type because the type of the whole list is deduced from it.
  for (const auto& [site, task] : {std::pair(kLumberyard, 2), {kLumberyard, -1}, {-1, 0}, {999, 0}}) {
    Start(ann, site, task);
  }
  EXPECT_EQ(Cancels(ann), 4);
  EXPECT_EQ(ann.Received().Count(ServerEvent::getWorkResult), 0);
  Start(ann, kLumberyard, 0);
  // Task 1 is valid by itself, so the refusal comes from the job that is already running.
  Start(ann, kLumberyard, 1);
  EXPECT_EQ(Cancels(ann), 5) << "one job at a time";

  ann.Send(ServerAction::RequestWorkInfo, PacketWriteRequest().addInt(kLumberyard));
  PacketReadRequest info = ann.Received().Last(ServerEvent::GetWorkInfoEvent);
  EXPECT_EQ(info.getInt(), 2);
  EXPECT_EQ(info.getInt(), 3);
  EXPECT_EQ(info.getInt(), 5);
  EXPECT_EQ(info.getInt(), 40);
  EXPECT_EQ(info.getInt(), 60);
}

}  // namespace
}  // namespace Velmora::Server
