// The daily tasks: the window, what the client measures of walking and driving, what the server counts of a job, and
// the toast of each task done.

#include <nlohmann/json.hpp>

#include "jobs/daily_tasks/daily_tasks_controller.h"
#include "jobs/player_works.h"
#include "jobs/work.h"
#include "places/interiors/interior_changer.h"
#include "player/player.h"
#include "protocol/wire/feature_codes.h"
#include "social/notifications/notification_controller.h"
#include "support/driver.h"
#include "support/journey.h"
#include "vehicles/driving/korvel_vehicle_controller.h"

namespace Velmora {
namespace {

using DailyTasks::DailyTasksController;
using DailyTasks::Task;

constexpr int kLumberyard = 0;
constexpr Vec3 kMallDoor{-2030, 175.25f, 6853.6f};
constexpr Vec3 kMallExit{-2030, 900, 6850.6f};

DailyTasksController& Controller(const Journey& game) { return *game.GetPlayer().DailyTasksController; }

// The server's record of the day's task of that type.
Server::Json& ServerTask(Journey& game, TaskType type) {
  for (Server::Json& task : game.Account()["dailyTasks"]["tasks"]) {
    if (task["type"] == static_cast<int>(type)) return task;
  }
  throw std::runtime_error("no such task today");
}

bool IsDone(Journey& game, TaskType type) { return ServerTask(game, type)["done"].get<bool>(); }

// The reports of that type, and the sum of what they carried.
std::pair<int, float> Reports(Journey& game, TaskType type) {
  std::pair<int, float> found{0, 0.0f};
  for (PacketReadRequest report : game.Sent().All(ServerAction::DailyTask)) {
    if (report.getByte() != static_cast<uint8_t>(DailyTaskRequest::Progress)) continue;
    if (report.getInt() != static_cast<int>(type)) continue;
    ++found.first;
    found.second += report.getFloat();
  }
  return found;
}

// Counts the toasts that float up, however briefly, and keeps a picture of the first.
struct Toasts {
  explicit Toasts(Journey& game) : game(game) {
    game.EveryFrame([this] {
      const bool shown = this->game.IsShown("DailyTaskToast");
      if (shown && !wasShown) {
        ++count;
        text = this->game.Text("DailyTaskToast");
      }
      wasShown = shown;
    });
  }
  // Waits for the toast number `number` and until it has gone.
  void WaitFor(int number, const std::string& shot = "") {
    game.WaitUntil(
        "toast " + std::to_string(number), [&] { return count >= number; }, 10);
    EXPECT_EQ(count, number) << "one toast for each task done";
    EXPECT_EQ(text, "+ Daily task done");
    if (!shot.empty() && wasShown) {
      game.RunFor(0.6);
      game.Shot(shot);
    }
    game.WaitUntil(
        "the toast to go", [&] { return !wasShown; }, 4);
  }

  Journey& game;
  int count = 0;
  bool wasShown = false;
  std::string text;
};

void OpenWindow(Journey& game) {
  game.Tap("DailyTasksButton");
  game.WaitUntil(
      "the rows", [&] { return game.IsShown("DailyTasks/Task0"); }, 5);
}

Work& Lumberyard() {
  Work* site = Work::Find(kLumberyard);
  if (!site) throw std::runtime_error("no lumberyard");
  return *site;
}

Vec3 MarkerAt(Journey& game, const std::optional<InstanceObjectWork>& marker) {
  if (!marker) throw std::runtime_error("the marker is not shown");
  return game.GetPlayer().ToWorld(marker->obj.trans->Position());
}

TEST(DailyTasks, WalkingDrivingAndWorkingAreCountedWithAToastForEachTaskDone) {
  // On the main street's carriageway, where nothing stands in the way of a long walk.
  Journey game({.account = R"({"position": [-2100, 175.2, 6879], "yaw": 90})", .dailyTasks = true});
  Player& player = game.GetPlayer();
  game.WaitUntil(
      "the day's tasks", [&] { return Controller(game).Tasks.size() == 5; }, 5);
  OpenWindow(game);
  EXPECT_EQ(game.Text("DailyTasks/Task0/Name"), "Marathon runner") << "a target of at most one has no count";
  EXPECT_EQ(game.Text("DailyTasks/Task0/Description"), "Walk 0.3 km on foot");
  EXPECT_EQ(game.Text("DailyTasks/Task2/Name"), "Woodcutter (0/2)");
  EXPECT_EQ(game.Text("DailyTasks/Task3/Name"), "Careerist (0/1000)");
  EXPECT_EQ(game.Text("DailyTasks/Task4/Description"), "Visits to the mall: 1");
  EXPECT_EQ(game.Text("DailyTasks/Streak/Reward"), "+500");
  EXPECT_FALSE(game.IsShown("DailyTasks/Task5"));
  game.Shot("daily_tasks_window");
  game.Tap("DailyTasks/Close");
  Toasts toasts(game);

  // On foot along the main street and back to the mall.
  const int moneyBefore = player.money;
  game.WalkTo({-1900, 175.2f, 6879}, 1, 300);
  game.WalkTo({-2030, 175.2f, 6879}, 1, 300);
  game.WalkTo({-2030, 175.25f, 6860}, 1, 30);
  toasts.WaitFor(1);
  EXPECT_TRUE(IsDone(game, TaskType::MARATHON));
  EXPECT_EQ(ServerTask(game, TaskType::DRIVER)["progress"], 0) << "walking is not driving";
  game.WaitUntil(
      "the reward", [&] { return game.Account()["money"].get<int>() == player.money; }, 3);
  EXPECT_GE(player.money, moneyBefore + 300);

  // Into the mall: a visit.
  game.WalkTo(kMallDoor);
  game.Tap("Interior/Enter");
  game.WaitUntil("inside", [&] { return player._interiorChanger->IsInInterior(); });
  toasts.WaitFor(2, "daily_task_toast_mall");
  EXPECT_TRUE(IsDone(game, TaskType::VISIT_MALL));
  game.WalkTo(kMallExit);
  game.RunFor(0.5);
  game.Press(Key::E);
  game.WaitUntil("outside", [&] { return !player._interiorChanger->IsInInterior(); });

  // Half a kilometre at the wheel, down the main street.
  game.WalkTo({-2030, 175.2f, 6875}, 1, 30);
  game.WalkTo({-2090, 175.2f, 6875}, 1, 60);
  StartDriving(game);
  game.Sent().Clear();
  DriveAlong(game, {{-1800, 175.13f, 6877}, {-1480, 175.13f, 6877}}, 300);
  toasts.WaitFor(3);
  EXPECT_TRUE(IsDone(game, TaskType::DRIVER));
  EXPECT_EQ(Reports(game, TaskType::MARATHON).first, 0) << "the marathon is done and reports no more";
  game.Press(Key::F);
  game.WaitUntil("on foot", [&] { return !player.InCar(); });

  // Two trees felled and carried at the lumberyard; the server counts them.
  const Vec3 yard = WorkCatalogue::BuiltIn().Site(kLumberyard)->position;
  game.JumpTo(yard + Vec3(-7, 0, 0));
  game.WalkTo(yard, 1.0f);
  game.WaitUntil("the offer", [&] { return game.IsShown("Hud/Action"); });
  game.Tap("Hud/Action");
  game.Tap("WorkWindow/Task0");
  game.WaitUntil("the job", [&] { return player.isWork; });
  Work& site = Lumberyard();
  // The booster's pick-up shows a second into the job; out of the way, or a walk through it opens its window.
  game.WaitUntil(
      "the booster's pick-up", [&] { return player.booster_time == 0; }, 3);
  player.Find<PlayerWorks>()->HideBooster();
  for (int cycle = 1; cycle <= 2; ++cycle) {
    game.WalkTo(MarkerAt(game, site.instance_waypoint_Green_Work_player), 0.9f);
    game.WaitUntil(
        "the tree felled", [&] { return site.Status == WorkStatus::Checkpoint; }, 12);
    game.WalkTo(MarkerAt(game, site.instance_waypoint_Yellow_Work_player), 0.9f);
    game.WaitUntil(
        "the logs carried", [&] { return player.workCount == cycle; }, 12);
    if (cycle == 1) {
      EXPECT_EQ(ServerTask(game, TaskType::WORK_WOOD_HARVEST)["progress"], 1);
    }
  }
  toasts.WaitFor(4, "daily_task_toast");
  EXPECT_TRUE(IsDone(game, TaskType::WORK_WOOD_HARVEST));

  OpenWindow(game);
  EXPECT_EQ(game.Text("DailyTasks/Task2/Name"), "Woodcutter (2/2)");
  for (int row : {0, 1, 2, 4}) {
    EXPECT_TRUE(Controller(game).Tasks[row]->IsCompleted()) << row;
  }
  game.Shot("daily_tasks_done");
}

}  // namespace
}  // namespace Velmora

namespace Velmora {
namespace {

// The server's list, laid over the account, and sent as it would be after a change.
void SetServerTasks(Journey& game, const Server::Json& tasks) {
  game.Account()["dailyTasks"]["tasks"] = tasks;
  game.GetPlayer().DailyTasksController->GetInfo();
  game.RunFor(0.2);
}

Server::Json Record(TaskType type, float progress, float target) {
  return {
      {"type", static_cast<int>(type)}, {"progress", progress}, {"target", target}, {"reward", 100}, {"done", false}};
}

TEST(DailyTasks, EachKindMeasuresOnlyWhatItCountsAndAShorterListStopsTheRest) {
  Journey game({.account = R"({"position": [-2100, 175.2, 6879], "yaw": 90})", .dailyTasks = true});
  Player& player = game.GetPlayer();
  DailyTasksController& controller = Controller(game);
  SetServerTasks(game, {Record(TaskType::MARATHON, 0, 5), Record(TaskType::DRIVER, 1.2345f, 5),
                        Record(TaskType::REFUEL, 0, 3), Record(TaskType::WORK_WOOD_HARVEST, 0, 1)});
  ASSERT_EQ(controller.Tasks.size(), 4) << "the tasks beyond the new list are dropped";
  OpenWindow(game);
  EXPECT_EQ(game.Text("DailyTasks/Task0/Name"), "Marathon runner (0/5000)") << "distances in metres";
  EXPECT_EQ(game.Text("DailyTasks/Task1/Name"), "Driver (1234/5000)") << "truncated";
  EXPECT_EQ(game.Text("DailyTasks/Task3/Name"), "Woodcutter");
  EXPECT_FALSE(game.IsShown("DailyTasks/Task4"));
  game.Tap("DailyTasks/Close");

  // A jump of 100 m is no way made on foot.
  game.Sent().Clear();
  game.JumpTo({-2000, 175.2f, 6879});
  game.RunFor(0.5);
  EXPECT_EQ(Reports(game, TaskType::MARATHON).first, 0);
  EXPECT_LT(controller.Tasks[0]->Difference, 0.002f);

  // Driving counts for the driver alone, and the walk after it is not credited with the drive.
  game.WalkTo({-2090, 175.2f, 6875}, 1, 60);
  StartDriving(game);
  game.Sent().Clear();
  const float walked = controller.Tasks[0]->Difference;
  DriveAlong(game, {{-1900, 175.13f, 6877}}, 120);
  const auto [driverReports, driven] = Reports(game, TaskType::DRIVER);
  EXPECT_GE(driverReports, 1);
  EXPECT_NEAR(driven, 0.1f * driverReports, 0.01f) << "each report carries about 0.1 km";
  EXPECT_FLOAT_EQ(controller.Tasks[0]->Difference, walked) << "the marathon stood still in the car";
  game.Press(Key::F);
  game.WaitUntil("on foot", [&] { return !player.InCar(); });
  game.RunFor(1);
  EXPECT_EQ(Reports(game, TaskType::MARATHON).first, 0) << "getting out is not a walk from where the car was";
  EXPECT_LT(controller.Tasks[0]->Difference - walked, 0.01f);
  // Nor is getting back in after a walk a drive from where the car was left.
  const Vec3 door = game.Position();
  const float drivenBefore = controller.Tasks[1]->Difference;
  game.WalkTo(door + Vec3(-30, 0, 0), 0.5f, 30);
  game.WalkTo(door, 0.3f, 30);
  game.Sent().Clear();
  GetIn(game);
  game.RunFor(0.5);
  EXPECT_LT(controller.Tasks[1]->Difference - drivenBefore, 0.01f) << "the walk is not the driver's";
  game.Press(Key::F);
  game.WaitUntil("on foot again", [&] { return !player.InCar(); });

  // A refuel adds one at once and reports nothing more.
  game.Sent().Clear();
  player.OnRefuel();
  game.RunFrames(2);
  EXPECT_FLOAT_EQ(controller.Tasks[2]->Progress, 1);
  PacketReadRequest refuel = game.Sent().Last(ServerAction::DailyTask);
  refuel.getByte();
  EXPECT_EQ(refuel.getInt(), static_cast<int>(TaskType::REFUEL));
  EXPECT_EQ(refuel.getFloat(), 0.0f);

  // A new day's marathon, four metres short of its target, reports at once when they are walked.
  const Task* before = controller.Tasks[0].get();
  SetServerTasks(game, {Record(TaskType::MARATHON, 4, 5), Record(TaskType::DRIVER, 0, 5)});
  EXPECT_EQ(controller.Tasks[0].get(), before) << "a higher progress keeps the running task";
  SetServerTasks(game, {Record(TaskType::MARATHON, 3.99f, 5), Record(TaskType::DRIVER, 0, 5)});
  EXPECT_NE(controller.Tasks[0].get(), before) << "a lower one is a new day's";
  EXPECT_EQ(controller.Tasks[0]->Difference, 0);
  SetServerTasks(game, {Record(TaskType::MARATHON, 4.99f, 5), Record(TaskType::DRIVER, 0, 5)});
  ASSERT_EQ(controller.Tasks.size(), 2);
  game.Sent().Clear();
  player.OnRefuel();
  game.RunFrames(2);
  EXPECT_EQ(game.Sent().Count(ServerAction::DailyTask), 0) << "the refuel task was dropped with the list";
  Toasts toasts(game);
  const Vec3 here = game.Position();
  game.WalkTo(here + Vec3(-25, 0, 0), 0.5f, 30);
  const auto [marathonReports, marathon] = Reports(game, TaskType::MARATHON);
  ASSERT_GE(marathonReports, 1);
  EXPECT_LT(marathon, 0.05f) << "sent before a whole 50 m had gathered";
  toasts.WaitFor(1);
  EXPECT_TRUE(IsDone(game, TaskType::MARATHON));
}

TEST(DailyTasks, AStreakOrAListLongerThanTheWindowIsCutToIt) {
  Journey game({.dailyTasks = true});
  // The server's own list, asked for at loading, comes first, and the long one replaces it.
  game.WaitUntil("the day's list", [&] { return game.Received().Count(ServerEvent::GetDailyTaskEvent) >= 1; });
  PacketWriteRequest info;
  info.addByte(static_cast<uint8_t>(DailyTaskEvent::Info)).addInt(99).addInt(1500).addLong(0).addInt(9);
  for (int task = 0; task < 9; ++task) info.addInt(task).addFloat(task % 2 ? 1 : 0).addFloat(1).addInt(50);
  game.Push(ServerEvent::GetDailyTaskEvent, info);
  game.Push(ServerEvent::GetDailyTaskEvent, PacketWriteRequest().addByte(7));
  EXPECT_EQ(Controller(game).Tasks.size(), 9);
  OpenWindow(game);
  game.Push(ServerEvent::GetDailyTaskEvent, info);  // the window asked, and the server's own list came first
  EXPECT_EQ(game.Text("DailyTasks/Streak/Reward"), "+1500");
  EXPECT_TRUE(game.IsShown("DailyTasks/Task5"));
  EXPECT_FALSE(game.IsShown("DailyTasks/Task6"));
  game.Shot("daily_tasks_full");
}

TEST(DailyTasks, JOpensTheWindowAndJOrEscapeClosesIt) {
  Journey game({.dailyTasks = true});
  game.RunFor(1);
  for (const Key closing : {Key::J, Key::Escape}) {
    game.Press(Key::J);
    game.WaitUntil(
        "the window", [&] { return game.IsShown("DailyTasks/Task0"); }, 5);
    game.RunFor(0.3);
    EXPECT_TRUE(game.IsShown("DailyTasks")) << "it stays open after the key that opened it";
    game.Press(closing);
    game.RunFor(0.3);
    EXPECT_FALSE(game.IsShown("DailyTasks")) << (closing == Key::J ? "J" : "Escape") << " closes it";
  }
}

// The longest names and descriptions, a task done and the toast, in a language whose words run long.
void ShowInLanguage(LanguageType language, const std::string& name) {
  Journey game({.language = language, .dailyTasks = true});
  SetServerTasks(game, {Record(TaskType::TRUCK_DRIVER, 1.5f, 12.5f), Record(TaskType::WORK_FUEL_DELIVERY_LONG, 1, 3),
                        Record(TaskType::ADD_CLAN_MONEYS, 5000, 5000), Record(TaskType::EARN_CLAN_EXP, 0, 2500),
                        Record(TaskType::TOW_TRUCK, 0, 2)});
  game.Account()["dailyTasks"]["streak"] = 6;
  OpenWindow(game);
  game.Shot("daily_tasks_window_" + name);
  game.Tap("DailyTasks/Close");
  Controller(game).CompleteTask();
  game.RunFor(0.5);
  game.Shot("daily_task_toast_" + name);
}

TEST(DailyTasks, TheWindowAndTheToastFitInRussian) { ShowInLanguage(LanguageType::Russian, "ru"); }
TEST(DailyTasks, TheWindowAndTheToastFitInGerman) { ShowInLanguage(LanguageType::German, "de"); }
TEST(DailyTasks, TheWindowAndTheToastFitInSpanish) { ShowInLanguage(LanguageType::Spanish, "es"); }

TEST(DailyTasks, ASecondToastOfAKindWithinItsTimeIsDroppedAndTheNextStartsWhereTheFirstDid) {
  Journey game({.dailyTasks = true});
  Notifications::NotificationController& toasts = *game.GetPlayer().Find<Notifications::NotificationController>();
  toasts.Show(Notifications::NotificationType::Money, "1000", true);
  game.RunFrames(2);
  EXPECT_FALSE(game.IsShown("DailyTaskToast")) << "a kind without a widget shows nothing";

  Controller(game).CompleteTask();
  game.RunFrames(1);
  const Vec2 start = game.Middle("DailyTaskToast");
  game.RunFor(1);
  const Vec2 risen = game.Middle("DailyTaskToast");
  EXPECT_GT(risen.y, start.y + 20) << "it floats up";
  Controller(game).CompleteTask();
  game.RunFrames(1);
  EXPECT_NEAR(game.Middle("DailyTaskToast").y, risen.y, 5) << "the second did not restart the first";
  game.RunFor(2.1);
  EXPECT_FALSE(game.IsShown("DailyTaskToast")) << "3 s in all";
  Controller(game).CompleteTask();
  game.RunFrames(1);
  EXPECT_NEAR(game.Middle("DailyTaskToast").y, start.y, 2) << "the next one starts from the resting place";
}

}  // namespace
}  // namespace Velmora
