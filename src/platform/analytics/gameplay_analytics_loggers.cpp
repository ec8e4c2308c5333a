/*
 * Turns quest stages, roulette results and job starts into analytics events. Only the intro logger
 * keeps state, the highest stage so far; the other two report from their arguments alone.
 */
#include "platform/analytics/gameplay_analytics_loggers.h"

#include <array>

#include "platform/services/multi.h"

namespace Velmora {
namespace {

// A value from the server that has no name is reported as its number.
std::string NameOrNumber(int value, const std::array<const char*, 3>& names) {
  // With three names, 2 gives the last of them, while 3 gives "3" and -1 gives "-1".
  return value >= 0 && value < std::ssize(names) ? names[value] : std::to_string(value);
}

}  // namespace

void IntroAnalyticsLogger::OnNextStage(int stage) {
  // Stages may be skipped: after 2, stage 5 is reported, and 3 and 4 are then ignored. Stage 0 is
  // never reported, since the count starts there.
  if (stage <= _stage) return;
  _stage = stage;
  Multi::Instance().analytics->ReportEvent("intro_stage_start", {{"value", stage}});
}

void RouletteAnalyticsLogger::OnResult(int userId, int level, bool isWin, const RouletteBet& bet,
                                       int startMoneyAmount) {
  // Sent as a number unless the bet is on a colour: index 1 is "black" for a colour bet but stays
  // 1 for a row.
  Multiplatform::AnalyticsValue index = bet.Index;
  if (bet.Type == RouletteBetType::Color) index = NameOrNumber(bet.Index, {"red", "black", "green"});
  Multi::Instance().analytics->ReportEvent(
      "roulette_result", {{"user_id", userId},
                          {"level", level},
                          {"is_win", isWin},
                          {"bet_type", NameOrNumber(static_cast<int>(bet.Type), {"color", "row", "number"})},
                          {"bet_index", index},
                          {"money", bet.MoneyAmount},
                          {"start_money", startMoneyAmount}});
}

void WorkAnalyticsLogger::OnWorkStart(int professionId, int level) {
  // The ids have gaps, so they are paired with names instead of serving as an index. An id not
  // listed, such as 3, sends nothing.
  constexpr std::pair<int, const char*> kWorkTypes[] = {{0, "lumberjack"}, {1, "miner"}, {2, "driver"},
                                                        {4, "fuel"},       {13, "port"}, {16, "mall"}};
  for (const auto& [id, name] : kWorkTypes) {
    if (id == professionId) Multi::Instance().analytics->ReportEvent("work_start", {{"type", name}, {"level", level}});
  }
}

}  // namespace Velmora
