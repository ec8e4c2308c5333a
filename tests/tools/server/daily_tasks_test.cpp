/*
 * Checks the daily task list by playing scripted players against an in-process server and decoding
 * the packets they were sent. A test sends a progress, info or refresh request, or changes the
 * account and ticks the server, then reads the newest list packet as a client would. The tests
 * also write money and task entries straight into the session's account JSON, which the server
 * works from. Where an expected value depends on a balance, it is read before the step that
 * changes it.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <ranges>

#include "jobs/catalogue/work_catalogue.h"
#include "protocol/wire/feature_codes.h"
#include "server/modules/daily_tasks.h"
#include "support/scene_test.h"
#include "support/scripted_player.h"

namespace Velmora::Server {
namespace {

constexpr int kLumberyard = 0;

struct Record {
  int type;
  float progress, target;
  int reward;
};

// Fields stand in the order they come off the wire, because LastInfo fills the first three by
// position.
struct Info {
  int streak, streakReward;
  int64_t refreshTime;
  std::vector<Record> tasks;
};

class DailyTasksTest : public SceneTest {
 public:
  GameServer server{{.dailyTasks = true}};

  static Info LastInfo(const ScriptedPlayer& player) {
    // Searches from the newest packet back, since completion notices share this event with the
    // lists and may have come later.
    for (PacketReadRequest packet : std::views::reverse(player.Received().All(ServerEvent::GetDailyTaskEvent))) {
      if (packet.getByte() != static_cast<uint8_t>(DailyTaskEvent::Info)) continue;
      // Braced initialisation evaluates its parts from left to right, so the three reads follow
      // the packet's order; function arguments would give no such promise.
      Info info{packet.getInt(), packet.getInt(), packet.getLong(), {}};
      for (int left = packet.getInt(); left > 0; --left) {
        Record record{};
        record.type = packet.getInt();
        record.progress = packet.getFloat();
        record.target = packet.getFloat();
        record.reward = packet.getInt();
        info.tasks.push_back(record);
      }
      // Bytes left over here would mean that the reader and the server disagree on the layout of a
      // record.
      EXPECT_TRUE(packet.isEnd());
      return info;
    }
    // Throwing fails the test at once, where an empty Info would pass for a list without tasks.
    throw std::runtime_error("no daily task list was sent");
  }
  static int Completions(const ScriptedPlayer& player) {
    int count = 0;
    for (PacketReadRequest packet : player.Received().All(ServerEvent::GetDailyTaskEvent)) {
      count += packet.getByte() == static_cast<uint8_t>(DailyTaskEvent::Completed);
    }
    return count;
  }
  // The amount is what was added since the last report, not a total, and the server decides how
  // much of it counts.
  static void Report(ScriptedPlayer& player, TaskType type, float difference) {
    player.Send(ServerAction::DailyTask, PacketWriteRequest()
                                             .addByte(static_cast<uint8_t>(DailyTaskRequest::Progress))
                                             .addInt(static_cast<int>(type))
                                             .addFloat(difference));
  }
  static void AskInfo(ScriptedPlayer& player) {
    player.Send(ServerAction::DailyTask, PacketWriteRequest().addByte(static_cast<uint8_t>(DailyTaskRequest::Info)));
  }
  // Sends no request of its own, so the value is only as fresh as the last list the server sent.
  static float Progress(const ScriptedPlayer& player, TaskType type) {
    for (const Record& record : LastInfo(player).tasks) {
      if (record.type == static_cast<int>(type)) return record.progress;
    }
    throw std::runtime_error("no such task today");
  }
  // A step of exactly 24 hours crosses one midnight whatever the hour the test starts at; the tick
  // lets the server act on it.
  void NextDay() {
    clock.Advance(24 * 3600);
    server.Tick();
  }
};

TEST_F(DailyTasksTest, ReportsAreCheckedAndATaskDonePaysItsRewardAsTheNewBalance) {
  ScriptedPlayer ann(server, "ann");
  AskInfo(ann);
  const Info first = LastInfo(ann);
  ASSERT_EQ(first.tasks.size(), DailyTasks::kTasksADay);
  EXPECT_EQ(first.tasks[0].type, static_cast<int>(TaskType::MARATHON)) << "a new player's first day walks";
  EXPECT_EQ(first.streak, 0);
  // The time is in milliseconds, so a remainder of zero against 86,400,000 means a midnight in
  // UTC.
  EXPECT_EQ(first.refreshTime % (24 * 3600 * 1000), 0) << "the list lasts until midnight";
  EXPECT_GT(first.refreshTime, GameServer::UtcMilliseconds());

  Report(ann, TaskType::MARATHON, 0.05f);
  EXPECT_FLOAT_EQ(Progress(ann, TaskType::MARATHON), 0.05f);
  // NaN has to be turned away before any adding or clamping, as it would spoil the stored sum and
  // fail every comparison after it.
  for (const float spoilt : {-1.0f, std::nanf(""), INFINITY}) Report(ann, TaskType::MARATHON, spoilt);
  Report(ann, TaskType::MARATHON, 50);  // more than any report can cover
  EXPECT_FLOAT_EQ(Progress(ann, TaskType::MARATHON), 0.3f) << "clamped to one report's reach, then the target";

  Report(ann, TaskType::VISIT_MALL, 1);
  EXPECT_FLOAT_EQ(Progress(ann, TaskType::VISIT_MALL), 0) << "a visit is believed only from inside the mall";
  ann.Send(ServerAction::EnterPublicInterior, PacketWriteRequest().addInt(1));
  Report(ann, TaskType::VISIT_MALL, 1);
  EXPECT_FLOAT_EQ(Progress(ann, TaskType::VISIT_MALL), 1);

  Report(ann, TaskType::EARN_MONEYS, 100000);
  EXPECT_FLOAT_EQ(Progress(ann, TaskType::EARN_MONEYS), 0) << "money earned is the server's own count";
  // The walk and the mall visit are the two; the refused report of earned money adds none.
  EXPECT_EQ(Completions(ann), 2);
  const int money = ann.GetSession().Account()["money"];
  PacketReadRequest update = ann.Received().Last(ServerEvent::getUpdateMoneys);
  EXPECT_EQ(update.getInt(), money) << "an absolute balance";
}

TEST_F(DailyTasksTest, MoneyEarnedAndJobCyclesAreCountedByTheServer) {
  ScriptedPlayer ann(server, "ann");
  Session& session = ann.GetSession();
  // These 400 stay short of the target, and the 600 added further down reach it, so the task's
  // reward of 300 falls due in the second tick.
  session.Account()["money"] = session.Account()["money"].get<int>() + 400;
  server.Tick();
  EXPECT_FLOAT_EQ(Progress(ann, TaskType::EARN_MONEYS), 400);
  const int before = session.Account()["money"];
  session.Account()["money"] = before + 600;
  server.Tick();
  EXPECT_EQ(Completions(ann), 1);
  EXPECT_EQ(session.Account()["money"].get<int>(), before + 600 + 300) << "the task's reward on top";
  // This tick is the first to see the balance already raised by the reward.
  server.Tick();
  EXPECT_EQ(Completions(ann), 1) << "the reward is not counted as money earned";

  // A tree felled and carried to the lumberyard's warehouse is a cycle of the job.
  const WorkSite& site = *WorkCatalogue::BuiltIn().Site(kLumberyard);
  ann.ReportOnFoot(site.position, {});
  ann.Send(ServerAction::StartWork, PacketWriteRequest().addInt(kLumberyard).addInt(0));
  // Each step is taken where it is done: at the tree, then at the warehouse.
  PacketReadRequest result = ann.Received().Last(ServerEvent::getWorkResult);
  // Three fields come before the index of the chosen position, and each has to be read to reach
  // it.
  result.getShort();
  result.getInt();
  result.getInt();
  const WorkTask& task = site.tasks[0];
  ann.ReportOnFoot(task.positions.at(result.getShort()).position, {});
  RunFor(4.5);
  ann.Send(ServerAction::ChangeWorkStatus);
  EXPECT_FLOAT_EQ(Progress(ann, TaskType::WORK_WOOD_HARVEST), 0) << "felled, not yet carried";
  ann.ReportOnFoot(task.position_Warehouse.position, {});
  RunFor(2.1);
  ann.Send(ServerAction::ReloadWork);
  EXPECT_FLOAT_EQ(Progress(ann, TaskType::WORK_WOOD_HARVEST), 1);
}

TEST_F(DailyTasksTest, AStreakGrowsWithDaysDoneWholeAndBreaksWithOneMissed) {
  ScriptedPlayer ann(server, "ann");
  Json& tasks = ann.GetSession().Account()["dailyTasks"]["tasks"];
  // The mall visit is the task left open below because one request from inside the mall completes
  // it.
  ASSERT_EQ(tasks.back()["type"], static_cast<int>(TaskType::VISIT_MALL));
  for (size_t index = 0; index + 1 < tasks.size(); ++index) {
    tasks[index]["progress"] = tasks[index]["target"];
    tasks[index]["done"] = true;
  }
  const int start = ann.GetSession().Account()["money"];
  ann.Send(ServerAction::EnterPublicInterior, PacketWriteRequest().addInt(1));
  Report(ann, TaskType::VISIT_MALL, 1);
  EXPECT_EQ(LastInfo(ann).streak, 1);
  EXPECT_EQ(ann.GetSession().Account()["money"].get<int>(),
            start + tasks.back()["reward"].get<int>() + DailyTasks::kStreakRewardStep)
      << "the last task's reward and the streak's";

  NextDay();
  const Info second = LastInfo(ann);
  EXPECT_EQ(second.streak, 1) << "yesterday was done whole";
  // This is what finishing today would add: the streak stands at 1, so the second day is worth two
  // steps.
  EXPECT_EQ(second.streakReward, 2 * DailyTasks::kStreakRewardStep);
  EXPECT_NE(second.tasks[0].type, static_cast<int>(TaskType::MARATHON)) << "a new list";
  for (const Record& record : second.tasks) EXPECT_EQ(record.progress, 0);

  // Nothing was done on the second day, so its midnight resets the count.
  NextDay();
  EXPECT_EQ(LastInfo(ann).streak, 0) << "a day left undone breaks the streak";
}

TEST_F(DailyTasksTest, OnlyAnAdministratorGetsANewListOnRequest) {
  ScriptedPlayer ann(server, "ann");
  AskInfo(ann);
  const int firstType = LastInfo(ann).tasks[0].type;
  ann.Send(ServerAction::DailyTask, PacketWriteRequest().addByte(static_cast<uint8_t>(DailyTaskRequest::Refresh)));
  EXPECT_EQ(LastInfo(ann).tasks[0].type, firstType);

  GameServer adminServer{{.admin = true, .dailyTasks = true}};
  ScriptedPlayer boss(adminServer, "boss");
  AskInfo(boss);
  boss.Send(ServerAction::DailyTask, PacketWriteRequest().addByte(static_cast<uint8_t>(DailyTaskRequest::Refresh)));
  // Comparing with ann's list works because a new player's first list starts with the same task,
  // so a different one must come from the refresh.
  EXPECT_NE(LastInfo(boss).tasks[0].type, firstType);
}

}  // namespace
}  // namespace Velmora::Server
