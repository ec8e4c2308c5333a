/*
 * Gives each account a rotating list of tasks, measures progress on them and pays for them.
 * Progress comes from client reports, job cycles, chat messages and the change in balance between
 * ticks, and all of it meets in Count, which pays a finished task and calls Settle for the streak.
 * Roll replaces the list when the day has changed; it runs on load, on each tick and when the
 * client asks for the list. The last seen balances in _money must be kept in step with the rewards
 * paid here, or these would count as earnings.
 */
#include "server/modules/daily_tasks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "protocol/wire/currencies.h"
#include "server/modules/balances.h"
#include "server/modules/works.h"

namespace Velmora::Server {
namespace {

constexpr int64_t kDayMilliseconds = 86'400'000;
constexpr int kMall = 1;  // the interior whose visits count

struct Offer {
  TaskType type;
  float target;  // km, km/h or a count
  int reward;    // money
};

// A day's list is the next five of these, going round; an account's first day is the first five, which take a new
// player walking, driving and working.
constexpr std::array kOffers = {Offer{TaskType::MARATHON, 0.3f, 300},        Offer{TaskType::DRIVER, 0.5f, 500},
                                Offer{TaskType::WORK_WOOD_HARVEST, 2, 400},  Offer{TaskType::EARN_MONEYS, 1000, 300},
                                Offer{TaskType::VISIT_MALL, 1, 200},         Offer{TaskType::NEED_FOR_SPEED, 80, 300},
                                Offer{TaskType::WORK_STONE_HARVEST, 3, 400}, Offer{TaskType::REFUEL, 1, 200},
                                Offer{TaskType::SEND_CHAT_MESSAGE, 3, 150},  Offer{TaskType::TRUCK_DRIVER, 3, 600},
                                Offer{TaskType::WORK_WOOD_PLANT, 2, 400},    Offer{TaskType::WORK_CARGO, 2, 500},
                                Offer{TaskType::SPEND_MONEYS, 500, 200},     Offer{TaskType::SEAMAN, 1, 500},
                                Offer{TaskType::WORK_FUEL_REFUEL, 2, 500},   Offer{TaskType::WORK_FORKLIFT, 2, 500},
                                Offer{TaskType::MARATHON, 1, 500},           Offer{TaskType::DRIVER, 5, 800},
                                Offer{TaskType::NEED_FOR_SPEED, 120, 500},   Offer{TaskType::EARN_MONEYS, 3000, 600}};
// Twenty offers make four whole lists, so list 4 starts again at offer 0. Without this a list
// could run over the end of the table and mix the last offers with the first.
static_assert(kOffers.size() % DailyTasks::kTasksADay == 0);

// The daily task that a cycle of a job counts toward, by the site's profession and the task's kind.
std::optional<TaskType> TaskOfCycle(int profession, WorkTaskType kind) {
  switch (profession) {
    case 0: return kind == WorkTaskType::Planting ? TaskType::WORK_WOOD_PLANT : TaskType::WORK_WOOD_HARVEST;
    case 1: return TaskType::WORK_STONE_HARVEST;
    case 2: return TaskType::WORK_CARGO;
    case 4: return TaskType::WORK_FUEL_REFUEL;
    case 16:
    case 17: return TaskType::WORK_FORKLIFT;
    default: return std::nullopt;
  }
}

bool IsDistance(TaskType type) {
  return type == TaskType::MARATHON || type == TaskType::DRIVER || type == TaskType::SEAMAN ||
         type == TaskType::TRUCK_DRIVER;
}

Json& Daily(const Session& session) { return session.Account().at("dailyTasks"); }

// An empty list does not count as done, so no streak is kept or paid while the daily tasks are
// switched off.
bool AllDone(const Json& daily) {
  const Json& tasks = daily.at("tasks");
  return !tasks.empty() && std::ranges::all_of(tasks, [](const Json& task) { return task.at("done").get<bool>(); });
}

// The streak here is the number of whole days before the one being paid: 0 gives 500 and 6 gives
// 3500. Settle can raise it to 7 before SendInfo asks again, and the clamp then holds the figure
// at 3500.
int StreakReward(int streak) { return DailyTasks::kStreakRewardStep * (std::clamp(streak, 0, 6) + 1); }

}  // namespace

DailyTasks::DailyTasks(GameServer& server) : Module(server) {
  On(ServerAction::DailyTask, &DailyTasks::Request);
  On(ServerAction::SendChatMessage, &DailyTasks::CountChat);
  server.Get<Works>().OnCycle(
      [this](Session& session, const Works::Job& job) { CycleDone(session, job.site, job.task); });
}

int64_t DailyTasks::Today() { return GameServer::UtcMilliseconds() / kDayMilliseconds; }

void DailyTasks::NewAccount(Json& account) {
  Json daily = {{"day", Today()}, {"list", 0}, {"streak", 0}, {"streakPaid", false}};
  NewList(daily);
  account["dailyTasks"] = daily;
}

// Builds the tasks from daily["list"], which the caller must have set: list 1 takes offers 5 to 9.
// Clearing streakPaid lets the new list pay its streak reward once.
void DailyTasks::NewList(Json& daily) {
  const int list = daily.at("list").get<int>();
  Json tasks = Json::array();
  for (int index = 0; server.options.dailyTasks && index < kTasksADay; ++index) {
    const Offer& offer = kOffers[static_cast<size_t>(list * kTasksADay + index) % kOffers.size()];
    tasks.push_back({{"type", static_cast<int>(offer.type)},
                     {"progress", 0.0},
                     {"target", offer.target},
                     {"reward", offer.reward},
                     {"done", false}});
  }
  daily["tasks"] = tasks;
  daily["streakPaid"] = false;
}

bool DailyTasks::Roll(Session& session) {
  Json& daily = Daily(session);
  const int64_t today = Today();
  const int64_t day = daily.at("day").get<int64_t>();
  if (day == today) return false;
  // The old day's tasks must be judged before NewList replaces them. If day 100 was done whole and
  // left a streak of 3, day 101 keeps 3; if the player next comes on day 102, it falls to 0.
  int streak = daily.at("streak").get<int>();
  // A streak goes on from a day done whole that was yesterday, and starts again once it has run its course.
  if (!(AllDone(daily) && day == today - 1) || streak >= kStreakDays) streak = 0;
  daily["streak"] = streak;
  daily["day"] = today;
  daily["list"] = daily.at("list").get<int>() + 1;
  NewList(daily);
  return true;
}

void DailyTasks::OnLoaded(Session& session) {
  // The starting balance is noted so that money held from before does not count as earned.
  _money[session.id] = Balances::Amount(session, PriceType::Moneys);
  Roll(session);
}

void DailyTasks::OnLeave(Session& session) { _money.erase(session.id); }

void DailyTasks::OnTick() {
  server.ForEachListener([this](Session& session) {
    if (Roll(session)) SendInfo(session);
    const int money = Balances::Amount(session, PriceType::Moneys);
    const auto seen = _money.find(session.id);
    if (seen == _money.end()) {
      _money[session.id] = money;
      return;
    }
    const int change = money - seen->second;
    // The new balance must be stored before Count runs. Count may pay a reward, after which
    // TellMoney stores the higher balance; storing the old figure later would make the reward look
    // like earnings on the next tick.
    seen->second = money;
    if (change > 0) Count(session, TaskType::EARN_MONEYS, static_cast<float>(change));
    if (change < 0) Count(session, TaskType::SPEND_MONEYS, static_cast<float>(-change));
  });
}

// The long is the moment the list expires, in milliseconds since the epoch: day 100 gives 101 *
// 86,400,000 = 8,726,400,000.
void DailyTasks::SendInfo(Session& session) {
  const Json& daily = Daily(session);
  const Json& tasks = daily.at("tasks");
  PacketWriteRequest info;
  info.addByte(static_cast<uint8_t>(DailyTaskEvent::Info))
      .addInt(daily.at("streak").get<int>())
      .addInt(StreakReward(daily.at("streak").get<int>()))
      .addLong((daily.at("day").get<int64_t>() + 1) * kDayMilliseconds)
      .addInt(static_cast<int>(tasks.size()));
  for (const Json& task : tasks) {
    info.addInt(task.at("type").get<int>())
        .addFloat(task.at("progress").get<float>())
        .addFloat(task.at("target").get<float>())
        .addInt(task.at("reward").get<int>());
  }
  session.Send(ServerEvent::GetDailyTaskEvent, info);
}

void DailyTasks::Request(Session& session, PacketReadRequest& request) {
  switch (static_cast<DailyTaskRequest>(request.getByte())) {
    // Rolling first means that a request just after midnight gets the new list without waiting for
    // a tick.
    case DailyTaskRequest::Info: Roll(session); return SendInfo(session);
    case DailyTaskRequest::Progress: return ReportProgress(session, request);
    case DailyTaskRequest::Refresh:
      // An administrator's tool: anyone else keeps the day's list.
      if (!server.options.admin) {
        Log::Info("Player {} asked for new daily tasks without the right", session.id);
        return;
      }
      // Only the list moves on; the day and the streak stay as they are.
      Daily(session)["list"] = Daily(session).at("list").get<int>() + 1;
      NewList(Daily(session));
      return SendInfo(session);
    default: Log::Info("Player {} sent an unknown daily task request", session.id);
  }
}

void DailyTasks::ReportProgress(Session& session, PacketReadRequest& request) {
  const auto type = static_cast<TaskType>(request.getInt());
  const float difference = request.getFloat();
  if (!std::isfinite(difference) || difference < 0) return;
  if (IsDistance(type)) return Count(session, type, std::min(difference, kLongestReport));
  switch (type) {
    case TaskType::NEED_FOR_SPEED: {
      // The client reports the speed once it has reached the target.
      if (difference > kTopSpeed) return;
      for (const Json& task : Daily(session).at("tasks")) {
        if (task.at("type").get<int>() != static_cast<int>(type) || task.at("done").get<bool>()) continue;
        // Speed does not add up over reports. One that reaches the target counts as the whole
        // target, so 95 against 80 finishes the task at 80, and 70 changes nothing.
        if (difference >= task.at("target").get<float>()) Count(session, type, task.at("target").get<float>());
        return;
      }
      return;
    }
    case TaskType::REFUEL:
    case TaskType::VISIT_BANK: return Count(session, type, 1);
    case TaskType::VISIT_MALL:
      // The visit counts only if the server's own record has the player in that interior.
      if (session.avatar.interiorId == kMall) Count(session, type, 1);
      return;
    default: Log::Info("Player {} reported a daily task that the server counts itself", session.id);
  }
}

void DailyTasks::CycleDone(Session& session, int site, int task) {
  const WorkSite* work = server.Get<Works>().Catalogue().Site(site);
  // The task is an index into the site's own list, so it is checked before use.
  if (!work || task < 0 || task >= std::ssize(work->tasks)) return;
  if (const std::optional<TaskType> type = TaskOfCycle(work->professionId, work->tasks[task].Type())) {
    Count(session, *type, 1);
  }
}

void DailyTasks::CountChat(Session& session, PacketReadRequest&) { Count(session, TaskType::SEND_CHAT_MESSAGE, 1); }

void DailyTasks::Count(Session& session, TaskType type, float amount) {
  Json& daily = Daily(session);
  for (Json& task : daily.at("tasks")) {
    if (task.at("type").get<int>() != static_cast<int>(type) || task.at("done").get<bool>()) continue;
    const float target = task.at("target").get<float>();
    // Progress stops exactly at the target, which is what the test below compares with: 0.45 + 0.1
    // toward 0.5 is stored as 0.5.
    task["progress"] = std::min(task.at("progress").get<float>() + amount, target);
    if (task.at("progress").get<float>() >= target) {
      // Must be set before Settle, which looks at these flags to see whether the whole day is
      // done.
      task["done"] = true;
      Balances::Give(session, PriceType::Moneys, task.at("reward").get<int>());
      session.Send(ServerEvent::GetDailyTaskEvent,
                   PacketWriteRequest().addByte(static_cast<uint8_t>(DailyTaskEvent::Completed)));
      Settle(session, daily);
    }
    return SendInfo(session);
  }
}

void DailyTasks::Settle(Session& session, Json& daily) {
  if (AllDone(daily) && !daily.at("streakPaid").get<bool>()) {
    // The reward is worked out before the streak grows, so the first whole day pays for streak 0,
    // which is 500, and leaves the streak at 1.
    Balances::Give(session, PriceType::Moneys, StreakReward(daily.at("streak").get<int>()));
    daily["streak"] = daily.at("streak").get<int>() + 1;
    daily["streakPaid"] = true;
  }
  // Runs even when no streak is paid, because Count has already added the task's own reward.
  TellMoney(session);
}

void DailyTasks::TellMoney(Session& session) {
  const int money = Balances::Amount(session, PriceType::Moneys);
  // The reward is not money earned toward the day's tasks.
  _money[session.id] = money;
  session.Send(ServerEvent::getUpdateMoneys, PacketWriteRequest().addInt(money));
}

}  // namespace Velmora::Server
