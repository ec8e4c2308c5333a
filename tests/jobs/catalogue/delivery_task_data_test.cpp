// The tow errands' table: the island's tasks, and the faults that the table refuses.

#include <gmock/gmock.h>

#include <fmt/format.h>

#include "jobs/catalogue/delivery_task_data.h"

namespace Velmora {
namespace {

TEST(DeliveryTaskData, TheIslandsTasksEachHaveTheirPickUpsAndAFinishAway) {
  const DeliveryTaskData& data = DeliveryTaskData::BuiltIn();
  ASSERT_GE(data.tasks.size(), 3u);
  for (const DeliveryTaskEntry& task : data.tasks) {
    EXPECT_FALSE(task.targetPoints.empty()) << task.id;
    for (const DeliveryTaskTarget& target : task.targetPoints) {
      // The truck stops behind the car, close enough to load it and clear of its body.
      const float gap = Distance(target.marker, target.place.position);
      EXPECT_THAT(gap, testing::AllOf(testing::Ge(6.0f), testing::Le(12.0f))) << task.id;
    }
    EXPECT_GT(Distance(task.startPoint.position, task.finishPoint.position), 50) << task.id;
    EXPECT_EQ(data.Task(task.id), &task);
  }
  EXPECT_EQ(data.Task(-1), nullptr);
}

TEST(DeliveryTaskData, AMalformedTableIsRefused) {
  const auto table = [](const std::string& settings, const std::string& tasks) {
    return fmt::format(R"({{"workCarId": 18, "taskName": "a", "targetTaskDescription": "b",
                          "finishTaskDescription": "c", {}, "tasks": [{}]}})",
                       settings, tasks);
  };
  const std::string good = R"("checkSeconds": 1, "cooldownSeconds": 60)";
  const std::string task = R"({"id": 1, "reward": 10, "start": {"at": [0, 0, 0]}, "finish": {"at": [9, 0, 0]},
                              "targets": [{"at": [1, 0, 0], "marker": [1, 0, -8]}]})";
  EXPECT_NO_THROW(DeliveryTaskData::Parse(table(good, task)));
  EXPECT_EQ(DeliveryTaskData::Parse(table(good, task)).tasks.at(0).targetPoints.at(0).marker, Vec3(1, 0, -8));
  const std::string faults[] = {
      table(good, task + "," + task),                              // an id twice
      table(R"("checkSeconds": 0, "cooldownSeconds": 60)", task),  // a check without an interval
      table(R"("checkSeconds": 1, "cooldownSeconds": -1)", task),  // no cooldown
      table(good, R"({"id": 2, "reward": 0, "start": {"at": [0, 0, 0]}, "finish": {"at": [0, 0, 0]},
                      "targets": []})"),                           // no reward
      table(good, R"({"id": 2, "reward": 5, "start": {"at": [0, 0]}, "finish": {"at": [0, 0, 0]},
                      "targets": []})"),                           // a place of two numbers
      "{",
  };
  for (const std::string& fault : faults) EXPECT_ANY_THROW(DeliveryTaskData::Parse(fault)) << fault;
}

}  // namespace
}  // namespace Velmora
