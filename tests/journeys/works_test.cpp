// The jobs on foot: a site's window, felling trees and carrying the logs, planting, the widget's count, pay and time,
// ending a job midway, and another player's work seen in the world.

#include <nlohmann/json.hpp>

#include "characters/movement/character_input.h"
#include "characters/rig/hand_cargo_changer.h"
#include "engine/core/time.h"
#include "engine/services/prefs.h"
#include "jobs/player_works.h"
#include "jobs/work.h"
#include "jobs/work_objects.h"
#include "player/hud/money_booster.h"
#include "player/hud/progress_bar.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "support/journey.h"
#include "uikit/action_button.h"
#include "vehicles/own_car/car_access.h"

namespace Velmora {
namespace {

// The same id finds the site in the catalogue, through Work::Find and in the packets sent or
// pushed below.
constexpr int kLumberyard = 0;
Vec3 LumberyardAt() { return WorkCatalogue::BuiltIn().Site(kLumberyard)->position; }

// A wrong id throws with its number in the message, so that a test stops here and not at a null
// pointer later.
Work& Site(int id) {
  Work* site = Work::Find(id);
  if (!site) throw std::runtime_error("no site " + std::to_string(id));
  return *site;
}

// Where a marker of the running cycle stands, in the world.
Vec3 MarkerAt(Journey& game, const std::optional<InstanceObjectWork>& marker) {
  // The markers are optionals that are filled only while their step is on, so asking for one at
  // the wrong moment ends the test with a clear message.
  if (!marker) throw std::runtime_error("the marker is not shown");
  // A marker's own position is relative to the game's shifting origin, while JumpTo and WalkTo
  // take world positions like those of the catalogue.
  return game.GetPlayer().ToWorld(marker->obj.trans->Position());
}

// The jump lands 7 m to the side and the rest is walked, so the character comes into the site on
// foot. It needs a player without a job, since the action button is hidden while one runs. Waiting
// for Task1, the second row, means that both of the lumberyard's rows are there to be tapped.
void OpenWindow(Journey& game) {
  game.JumpTo(LumberyardAt() + Vec3(-7, 0, 0));
  game.WalkTo(LumberyardAt(), 1.0f);
  game.WaitUntil("the offer", [&] { return game.IsShown("Hud/Action"); });
  game.Tap("Hud/Action");
  game.WaitUntil("the task rows", [&] { return game.IsShown("WorkWindow/Task1"); });
}

// Takes a task of the lumberyard's window and waits for the job.
void StartTask(Journey& game, int row) {
  // Row 0 is felling, which pays in wood, and row 1 is planting, which pays in money.
  OpenWindow(game);
  game.Tap("WorkWindow/Task" + std::to_string(row));
  game.WaitUntil("the job", [&] { return game.GetPlayer().isWork; });
}

// Walks into the marker, which starts its bar and holds the character until the bar ends, and waits for the step.
void WorkAt(Journey& game, Vec3 marker, const std::function<bool()>& stepDone) {
  // The condition is the caller's, because steps end differently: a new status, a higher count or
  // a new marker. The marker's x and z go into the wait's name, so a timeout tells which step did
  // not finish.
  game.WalkTo(marker, 0.9f);
  game.WaitUntil("the step at " + std::to_string(marker.x) + " " + std::to_string(marker.z), stepDone, 12);
}

// Two cycles of one job. The first is stopped at several points of the work bar for checks and
// shots, the second is walked through as a player would do it, and the sums at the end cover both.
TEST(Works, ALumberjackFellsTreesAndCarriesTheLogs) {
  Journey game;
  Player& player = game.GetPlayer();
  OpenWindow(game);
  EXPECT_TRUE(game.Sees("Lumberyard #1"));
  EXPECT_EQ(game.Text("WorkWindow/Task0/Price"), "3-5");
  EXPECT_EQ(game.Text("WorkWindow/Task1/Price"), "40-60");
  EXPECT_FALSE(game.IsShown("WorkWindow/Task2"));
  game.Shot("work_window");

  game.Tap("WorkWindow/Task0");
  game.WaitUntil("the job", [&] { return player.isWork; });
  EXPECT_FALSE(game.IsShown("WorkWindow")) << "starting a task closes the window";
  EXPECT_FALSE(game.IsShown("Hud/Action"));
  Work& site = Site(kLumberyard);
  EXPECT_EQ(game.Text("WorkWidget/WorkName"), "Fell trees");
  EXPECT_EQ(game.Text("WorkWidget/WorkTask"), "Go to the tree and fell it");
  EXPECT_EQ(game.Text("WorkWidget/WorkTime"), "03:00") << "1.5 times the task's 120 s";
  ASSERT_TRUE(site.instanceObjectWork_player) << "a tree stands at the position";
  // A handle of its own to the tree, taken before the felling, lets the test ask after the tree
  // once the site has let go of it.
  const Ref<Object> tree = site.instanceObjectWork_player->obj.trans;

  for (int cycle = 1; cycle <= 2; ++cycle) {
    // Cleared in each cycle, so that the single ChangeWorkStatus expected below is this cycle's
    // own.
    game.Sent().Clear();
    ProgressBar& bar = *player.playerUI->progressBar;
    if (cycle == 1) {
      // Put down beside the tree, on the side of the site's middle, the bar is caught as it runs. The booster's
      // pick-up, which the jump would cross, is the planter's test.
      PlayerWorks& works = *player.Find<PlayerWorks>();
      // The pick-up appears only a moment into the job, so it has to be awaited before it can be
      // hidden.
      game.WaitUntil(
          "the booster's pick-up", [&] { return works.boosterPickup->IsActive(); }, 3);
      works.HideBooster();
      const Vec3 treeAt = MarkerAt(game, site.instance_waypoint_Green_Work_player);
      // The unit vector from the tree towards the site's middle, times 1.3, puts the character 1.3
      // m from the tree on the inner side. With a tree 10 m east of the middle, that is 8.7 m east
      // of it.
      game.JumpTo(treeAt + Normalized(LumberyardAt() - treeAt) * 1.3f);
      game.WaitUntil(
          "the work bar", [&] { return bar.isProgressBar; }, 5);
      // Cleared once more just before the tap, so that the count of EndWork speaks of this tap
      // alone. The half second gives a wrongly sent packet time to show up.
      game.Sent().Clear();
      game.Tap("WorkWidget/EndWork");
      game.RunFor(0.5);
      EXPECT_EQ(game.Sent().Count(ServerAction::EndWork), 0) << "a job does not end during a work bar";
      // The waits follow the same running bar, past 0.4 for the swing and past 0.9 for the fall,
      // so their order is fixed and both must come before it ends.
      game.WaitUntil(
          "the swing", [&] { return bar.Value() > 0.4f; }, 4);
      game.Shot("work_swinging");
      game.WaitUntil(
          "the fall", [&] { return bar.Value() > 0.9f; }, 4);
      game.Shot("work_felling");
    } else {
      game.WalkTo(MarkerAt(game, site.instance_waypoint_Green_Work_player), 0.9f);
    }
    // Both ways of reaching the tree meet here: the status becomes Checkpoint when the felling is
    // done, and only then is there a yellow marker to walk to.
    game.WaitUntil(
        "the tree felled", [&] { return site.Status == WorkStatus::Checkpoint; }, 8);
    game.RunFrames(2);
    EXPECT_FALSE(tree->IsActive()) << "the felled tree goes back to the pool";
    EXPECT_EQ(bar.progressBarTime, 4);
    EXPECT_EQ(game.Sent().Count(ServerAction::ChangeWorkStatus), 1);
    EXPECT_EQ(game.Text("WorkWidget/WorkTask"), "Carry the logs to the warehouse");
    const HandCargoChanger& arms = *player.characterInput->HandCargoChanger();
    EXPECT_EQ(arms.Cargo(), HandCargoType::Logs);
    EXPECT_TRUE(arms.IsCarrying()) << "the logs are carried to the warehouse";
    if (cycle == 1) game.Shot("work_carrying");
    WorkAt(game, MarkerAt(game, site.instance_waypoint_Yellow_Work_player), [&] { return player.workCount == cycle; });
    EXPECT_EQ(site.Status, WorkStatus::Working);
    EXPECT_FALSE(arms.IsCarrying()) << "and put down there";
    EXPECT_EQ(game.Text("WorkWidget/WorkCount"), std::to_string(cycle));
    // The job's pay is a running total of 3 to 5 a cycle, the price shown in the window, so it
    // lies within 3 to 5 after the first cycle and within 6 to 10 after the second.
    EXPECT_GE(player.workMoney, 3 * cycle);
    EXPECT_LE(player.workMoney, 5 * cycle);
    // Only after the first cycle is the running total the same as what that cycle brought, so only
    // then can it be compared with the pop-up.
    if (cycle == 1) {
      EXPECT_TRUE(game.IsShown("AddResources")) << "the wood mined in the job pops up";
      EXPECT_EQ(game.Text("AddResources/Text"), "+ " + std::to_string(player.workMoney));
    }
  }
  game.Shot("work_widget");

  // Both numbers are read before the job is ended, since its end changes the balance. Wood is
  // resource 0, on the client and in the server's account alike.
  const int earned = player.workMoney;
  const int woodBefore = player.resources[0];
  game.Tap("WorkWidget/EndWork");
  game.WaitUntil("the end", [&] { return !player.isWork; });
  EXPECT_EQ(player.resources[0], woodBefore + earned) << "the wood comes as the new balance";
  EXPECT_EQ(game.Account().at("resources").at(0), player.resources[0]);
  EXPECT_FALSE(game.IsShown("WorkWidget"));
  EXPECT_FALSE(site.instance_waypoint_Green_Work_player);
  EXPECT_FALSE(site.instanceObjectWork_player);
  game.WalkTo(LumberyardAt(), 1.0f);
  game.WaitUntil(
      "the site offered again", [&] { return game.IsShown("Hud/Action"); }, 5);
}

// Planting runs the other way round from felling: it begins at the yellow marker of the warehouse,
// goes on to three green ones in turn, and is paid once for all three.
TEST(Works, APlanterTakesSaplingsAndPlantsThreeSpots) {
  Journey game;
  Player& player = game.GetPlayer();
  StartTask(game, 1);
  Work& site = Site(kLumberyard);
  EXPECT_EQ(site.Status, WorkStatus::Checkpoint) << "planting starts at the warehouse";
  EXPECT_EQ(game.Text("WorkWidget/WorkTask"), "Take saplings at the warehouse");

  // A second into the job the booster's pick-up shows; walking into it offers the booster for an ad.
  Object& booster = *player.Find<PlayerWorks>()->boosterPickup;
  game.WaitUntil(
      "the booster's pick-up", [&] { return booster.IsActive(); }, 3);
  game.WalkTo(player.ToWorld(booster.Position()), 0.9f);
  game.WaitUntil(
      "the booster's offer", [&] { return game.IsShown("BoosterWindow"); }, 3);
  game.Shot("work_booster");
  game.Tap("BoosterWindow/Confirm");
  EXPECT_FALSE(booster.IsActive());
  // The ad takes ten seconds, so the run goes just past its end before the reward is looked for.
  game.RunFor(10.5);
  game.WaitUntil(
      "the booster's reward", [&] { return game.Sent().Count(ServerAction::EarnAdReward) == 1; }, 5);
  EXPECT_EQ(game.Sent().Last(ServerAction::EarnAdReward).getInt(), 2);

  const int moneyBefore = player.money;
  // Both parts are needed: the list of three spots may be there before the first green marker is,
  // and the lines below read that marker.
  WorkAt(game, MarkerAt(game, site.instance_waypoint_Yellow_Work_player),
         [&] { return player.currentWorkPosList.size() == 3 && site.instance_waypoint_Green_Work_player; });
  EXPECT_EQ(game.Text("WorkWidget/WorkTask"), "Plant the saplings [0/3]");
  // The origin moves under the job: its marker stays where it is in the world.
  const Vec3 firstSpot = MarkerAt(game, site.instance_waypoint_Green_Work_player);
  game.RunFor(1);
  // The shift of the origin is called for directly, so the test need not walk far enough to cause
  // one. Two frames later the marker must be within a centimetre of its old place in the world.
  player.UpdateWorldPositionDifference();
  game.RunFrames(2);
  EXPECT_LT(Distance(MarkerAt(game, site.instance_waypoint_Green_Work_player), firstSpot), 0.01f);
  for (int spot = 0; spot < 3; ++spot) {
    EXPECT_EQ(player.currentWorkPosList_index, spot);
    // Read before the work starts, because the marker goes on to the next spot when this one is
    // done. The copy is then what the new sapling's place is compared with.
    const Vec3 spotAt = MarkerAt(game, site.instance_waypoint_Green_Work_player);
    // A spot is done when its bar has ended and the job has moved on. After spots 0 and 1 the
    // index grows; after spot 2 there is no next one, and the return to Checkpoint is the sign
    // instead.
    WorkAt(game, spotAt, [&] {
      return !player.playerUI->progressBar->isProgressBar &&
             (player.currentWorkPosList_index > spot || site.Status == WorkStatus::Checkpoint);
    });
    // This has to stop the test on failure, since back() on an empty list is undefined. The newest
    // sapling is at the back.
    ASSERT_FALSE(site.instanceObjectWorksList.empty());
    EXPECT_LT(Distance(game.GetPlayer().ToWorld(site.instanceObjectWorksList.back().obj.trans->Position()), spotAt),
              0.01f)
        << "a sapling stands where it was planted";
    if (spot == 1) game.Shot("work_planting");
  }
  game.WaitUntil(
      "the pay", [&] { return player.workCount == 1; }, 5);
  EXPECT_EQ(site.Status, WorkStatus::Checkpoint) << "back to the warehouse";
  EXPECT_GE(player.workMoney, 40);
  EXPECT_LE(player.workMoney, 60);

  const int earned = player.workMoney;
  game.Tap("WorkWidget/EndWork");
  game.WaitUntil("the end", [&] { return !player.isWork; });
  EXPECT_EQ(player.money, moneyBefore + earned);
  // The saplings stand for 20 s, and go one a frame.
  game.RunFor(21);
  // Three saplings going one a frame need only three frames once the 20 s are over, so the extra
  // second of the run is ample.
  EXPECT_TRUE(site.instanceObjectWorksList.empty());
}

// A newcomer is shown where the jobs are: an arrow bobs over each site, and the action button pulses until it has been
// pressed once. Both end for good once a work window has been opened; the booster's arrow stays.
TEST(Works, TheHintsOfANewcomerEndWithTheFirstWorkWindow) {
  Journey game;
  Player& player = game.GetPlayer();
  Object* hint = Site(kLumberyard).GetObject().Find("HintArrow");
  ASSERT_TRUE(hint);
  game.JumpTo(LumberyardAt() + Vec3(-7, 0, 0));
  game.WalkTo(LumberyardAt(), 1.0f);
  game.WaitUntil("the offer", [&] { return game.IsShown("Hud/Action"); });
  ActionButton& button = *player.playerUI->_actionButton;
  EXPECT_TRUE(button.IsFlashing());
  EXPECT_TRUE(hint->IsActive());
  // Motion is measured by counting different values. Rounding to hundredths keeps tiny float
  // differences from counting as movement: heights of 2.304 and 2.296 both become 230.
  std::set<int> heights, sizes;  // centimetres, and hundredths of the button's size
  for (int frame = 0; frame < 30; ++frame) {
    game.RunFrames(1);
    heights.insert(static_cast<int>(std::round(hint->LocalPosition().y * 100)));
    sizes.insert(static_cast<int>(std::round(button.GetObject().LocalScale().x * 100)));
  }
  EXPECT_GT(heights.size(), 5u) << "the arrow bobs";
  EXPECT_GT(sizes.size(), 3u) << "the button pulses";
  game.Shot("work_first_action");

  game.Tap("Hud/Action");
  game.WaitUntil("the task rows", [&] { return game.IsShown("WorkWindow/Task1"); });
  EXPECT_FALSE(button.IsFlashing());
  // The pulse must also put the size back to 1 and not leave the button at whatever size it had
  // when pressed.
  EXPECT_FLOAT_EQ(button.GetObject().LocalScale().x, 1);
  EXPECT_EQ(Prefs::GetInt("first_action"), 1);
  EXPECT_EQ(Prefs::GetInt("event_first_open_work_window"), 1);
  // The arrows get two frames to notice the change, while the button has to be still as soon as
  // the window is open.
  game.RunFrames(2);
  EXPECT_FALSE(hint->IsActive()) << "no more hints over the sites";

  game.Tap("WorkWindow/Task0");
  game.WaitUntil("the job", [&] { return player.isWork; });
  PlayerWorks& works = *player.Find<PlayerWorks>();
  // The reference is to the panel itself, so it can be asked both during the job and after its
  // end, when the panel is hidden.
  const Object& boosterTimer = *player.playerUI->moneyBooster->boosterTimerWindow_panel;
  EXPECT_TRUE(boosterTimer.IsActive()) << "a foot job shows the booster's timer panel";
  game.WaitUntil(
      "the booster's pick-up", [&] { return works.boosterPickup->IsActive(); }, 3);
  game.RunFrames(2);
  EXPECT_TRUE(works.boosterPickup->Find("HintArrow")->IsActive()) << "the booster's hint stays";
  game.Tap("WorkWidget/EndWork");
  game.WaitUntil("the end", [&] { return !player.isWork; });
  EXPECT_FALSE(boosterTimer.IsActive()) << "and its end hides it";
  // The character is moved 7 m off and walks in again, so the offer is made afresh and a button
  // that still pulsed would show it.
  game.JumpTo(LumberyardAt() + Vec3(-7, 0, 0));
  game.WalkTo(LumberyardAt(), 1.0f);
  game.WaitUntil("the offer", [&] { return game.IsShown("Hud/Action"); });
  EXPECT_FALSE(button.IsFlashing()) << "once pressed, the button no longer pulses";
}

TEST(Works, AJobEndsAtAnyPointAndItsStepsWaitForTheirTurn) {
  Journey game;
  Player& player = game.GetPlayer();
  OpenWindow(game);
  game.Sent().Clear();
  game.Tap("WorkWindow/Task0");
  // Starting a task closes the window, so the second tap is made by calling GetWork directly. Only
  // one StartWork may go out for the two.
  player.Find<PlayerWorks>()->GetWork(0);
  EXPECT_EQ(game.Sent().Count(ServerAction::StartWork), 1) << "a second tap within 2 s is dropped";
  game.WaitUntil("the job", [&] { return player.isWork; });
  Work& site = Site(kLumberyard);

  // Two steps within the spacing: the second waits for it and is then sent.
  PlayerWorks& works = *player.Find<PlayerWorks>();
  // Just over the 2 s spacing, so that the start of the job no longer holds back the first of the
  // two steps.
  game.RunFor(2.1);
  game.Sent().Clear();
  game.Received().Clear();
  // Both steps are reported without going near the tree. The first leaves at once and the second
  // is kept until the spacing has passed, so the count is 1 after two frames and 2 after another
  // 2.1 s.
  works.SendObjectWork_Ok();
  works.SendObjectWork_Ok();
  game.RunFrames(2);
  EXPECT_EQ(game.Sent().Count(ServerAction::ChangeWorkStatus), 1);
  game.RunFor(2.1);
  EXPECT_EQ(game.Sent().Count(ServerAction::ChangeWorkStatus), 2);
  // The first came sooner than a tree can be felled: the server refuses it.
  game.WaitUntil(
      "the refusal", [&] { return game.Received().Count(ServerEvent::getCancelRequest) >= 1; }, 5);
  game.ExpectError("CancelRequest. requestId: 11");

  // A doubled reward is the new total of the job.
  game.Push(ServerEvent::getRewardWorkBooster, PacketWriteRequest().addInt(12));
  EXPECT_EQ(player.workMoney, 12);
  EXPECT_EQ(game.Text("WorkWidget/WorkMoney"), "12");

  // A step that waits for its turn goes with the job that is ended meanwhile.
  game.RunFor(2.1);
  // The first reload is sent and the second is still waiting when the job ends.
  works.SendWork_Reload();
  works.SendWork_Reload();
  game.Tap("WorkWidget/EndWork");
  game.WaitUntil("the end", [&] { return !player.isWork; });
  EXPECT_FALSE(site.instance_waypoint_Green_Work_player) << "the markers go with the job";
  EXPECT_FALSE(site.instanceObjectWork_player);
  // No task is marked by -1, since 0 is a real one, the felling.
  EXPECT_EQ(player.currentWorkTask, -1);
  game.Sent().Clear();
  // Longer than the 2 s spacing, so a reload still waiting would be sent within it. The first
  // reload, which did go out, was removed by the clear above.
  game.RunFor(2.5);
  EXPECT_EQ(game.Sent().Count(ServerAction::ReloadWork), 0) << "nothing of the ended job is sent later";
  game.TakeErrors();  // the server refuses the reload that came before the tree
}

TEST(Works, AnotherPlayersTreeIsSeenWhileSheWorks) {
  Journey game;
  game.JumpTo(LumberyardAt() + Vec3(0, 0, -8));
  ScriptedPlayer other = game.Join("Ada");
  other.ReportOnFoot(LumberyardAt() + Vec3(2, 0, 0), {});
  game.RunFor(1);
  Work& site = Site(kLumberyard);
  // The site's id comes first, then the index of the task in it; 0 is felling, so a tree is
  // expected.
  other.Send(ServerAction::StartWork, PacketWriteRequest().addInt(kLumberyard).addInt(0));
  // The trees of others go into the site's list, apart from the player's own tree, which has a
  // field to itself. The player's own saplings share that list, but none are planted in this test.
  game.WaitUntil(
      "her tree", [&] { return site.instanceObjectWorksList.size() == 1; }, 5);
  EXPECT_TRUE(site.instanceObjectWorksList[0].obj.trans->IsActive());
  other.Send(ServerAction::EndWork);
  game.WaitUntil(
      "her tree gone", [&] { return site.instanceObjectWorksList.empty(); }, 5);

  // Bad indexes from the wire are logged and change nothing.
  game.Push(ServerEvent::getPlayerWorkAddObject,
            PacketWriteRequest().addInt(kLumberyard).addInt(7).addShort(0).addInt(99));
  // Task 7 is beyond the site's two tasks. It has no positions to count either, so the message
  // gives their number as -1.
  game.ExpectError("isError. workTaskId [7] | tasks.Length [2] | idPos [0] | tasks[7].positions.Length [-1]");
  // Two more packets with nothing to act on: a site id that does not exist, and the removal of an
  // object that the existing site does not hold.
  game.Push(ServerEvent::getPlayerWorkAddObject, PacketWriteRequest().addInt(555).addInt(0).addShort(0).addInt(99));
  game.Push(ServerEvent::getPlayerWorkRemoveObject, PacketWriteRequest().addInt(kLumberyard).addInt(99));
  EXPECT_TRUE(site.instanceObjectWorksList.empty());
  // Another player's object lasts 35 s.
  game.Push(ServerEvent::getPlayerWorkAddObject,
            PacketWriteRequest().addInt(kLumberyard).addInt(0).addShort(2).addInt(7));
  EXPECT_EQ(site.instanceObjectWorksList.size(), 1u);
  game.RunFor(36);
  EXPECT_TRUE(site.instanceObjectWorksList.empty());
}

TEST(Works, WhenTheTimeRunsOutAnAdGivesAMinuteMore) {
  Journey game;
  Player& player = game.GetPlayer();
  StartTask(game, 0);
  PlayerWorks& works = *player.Find<PlayerWorks>();
  game.WaitUntil(
      "the booster's pick-up", [&] { return works.boosterPickup->IsActive(); }, 3);
  works.HideBooster();
  // The job lasts 180 s and the wait for the pick-up has used about one, so 178 more end just
  // short of the limit, with no offer yet. The next three seconds cross it.
  game.RunFor(178);
  EXPECT_FALSE(game.IsShown("ExtraTimeWindow"));
  game.RunFor(3);
  game.WaitUntil(
      "the offer of more time", [&] { return game.IsShown("ExtraTimeWindow"); }, 2);
  EXPECT_EQ(game.Text("WorkWidget/WorkTime"), "00:00");
  game.Shot("work_time_up");
  game.Tap("ExtraTimeWindow/Confirm");
  game.RunFor(10.5);
  game.WaitUntil(
      "the minute", [&] { return game.Sent().Count(ServerAction::ExtraRewardedAdTime) == 1; }, 5);
  EXPECT_EQ(game.Sent().Last(ServerAction::ExtraRewardedAdTime).getInt(), 1);
  EXPECT_FALSE(game.IsShown("ExtraTimeWindow"));
  // A minute more, and the job's clock does not count the ten seconds of the ad either.
  const float left = *works.RemainingTime();
  // The extra 60 s and the 10 s of the ad make 70. The lower bound leaves two seconds for what
  // passes between the end of the time and this reading.
  EXPECT_GT(left, 68);
  EXPECT_LE(left, 70.1);

  // Its other button ends the job.
  game.RunFor(71);
  // The 71 s before this are more than the 70.1 allowed above, so the time is up a second time
  // whatever was left exactly.
  game.WaitUntil(
      "the offer again", [&] { return game.IsShown("ExtraTimeWindow"); }, 2);
  game.Tap("ExtraTimeWindow/Cancel");
  game.WaitUntil("the end", [&] { return !player.isWork; });
  EXPECT_FALSE(game.IsShown("ExtraTimeWindow"));
}

TEST(Works, AWorkCarForASiteThatIsNotThereLeavesTheOwnCar) {
  Journey game;
  Player& player = game.GetPlayer();
  player.carAccess->SpawnCar(0);
  game.WaitUntil("the car", [&] { return player.IsCar(); });
  const Ref<Object> own = player.car;
  // Kept as a world position, so that a shift of the origin in between does not look like a moved
  // car.
  const Vec3 parked = player.ToWorld(own->Position());
  // Two different reasons to refuse the car: 555 is no site at all, while the lumberyard exists
  // but its task 0 is done on foot. Both must be reported and leave the player's car alone.
  for (const int site : {555, kLumberyard}) {
    game.Push(ServerEvent::getWorkResult, PacketWriteRequest()
                                              .addShort(2)
                                              .addInt(site)
                                              .addInt(0)
                                              .addShort(0)
                                              .addInt(1)
                                              .addVec3(LumberyardAt())
                                              .addVec3({0, 90, 0}));
    game.ExpectError("is not there");
  }
  // The car must still exist before its position can be read, so a failure stops the test here.
  ASSERT_TRUE(player.car);
  EXPECT_LT(Distance(player.ToWorld(player.car->Position()), parked), 0.5f)
      << "neither a missing site nor a task that is not a car's costs the car";
  EXPECT_FALSE(player.isWork);
}

// The longest languages: nothing of the window, the widget or the offers is cut short.
void ShowInLanguage(LanguageType language, const std::string& name) {
  Journey game({.language = language});
  Player& player = game.GetPlayer();
  OpenWindow(game);
  game.Shot("work_window_" + name);
  game.Tap("WorkWindow/Task1");
  game.WaitUntil("the job", [&] { return player.isWork; });
  game.RunFor(1.5);
  game.Shot("work_widget_" + name);
  // The offer is switched on by hand, which spares running out the job's whole time for one shot.
  player.Find<PlayerWorks>()->extraTimeWindow->SetActive(true);
  game.Shot("work_time_up_" + name);
}

// Each language gives three shots: the window, the widget and the offer of more time. Whether the
// texts fit is seen in them; the run itself checks only that the screens come up.
TEST(Works, TheWindowAndTheWidgetFitInRussian) { ShowInLanguage(LanguageType::Russian, "ru"); }
TEST(Works, TheWindowAndTheWidgetFitInGerman) { ShowInLanguage(LanguageType::German, "de"); }

}  // namespace
}  // namespace Velmora
