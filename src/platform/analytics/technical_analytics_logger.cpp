/*
 * Reports start-up steps through one static function, whose state lives in local statics shared by
 * the whole process. A step's value is both its rank and its index in the name table, so enum and
 * table must keep the same order.
 */
#include "platform/analytics/technical_analytics_logger.h"

#include "engine/services/prefs.h"
#include "platform/services/multi.h"

namespace Velmora {
namespace {

constexpr const char* kStepNames[] = {
    "undefined",
    "01_start_connection",
    "02_connected",
    "03_authorization_success",
    "04_start_loading_scene",
    "05_scene_loaded",
    "06_start_loading_prefabs",
    "07_prefabs_loaded",
    "08_player_spawned",
};

// True only in the first run after installation.
bool TakeFirstStart() {
  constexpr std::string_view kFirstStartPrefsKey = "technical_first_start";
  const bool isFirst = Prefs::GetInt(kFirstStartPrefsKey, 1) == 1;
  // Stored at once, so the next run reads 0 instead of the default 1.
  Prefs::SetInt(kFirstStartPrefsKey, 0);
  return isFirst;
}

}  // namespace

void TechnicalAnalyticsLogger::OnNextStep(TechnicalStep step) {
  // Kept for the whole process, because a second call would read the stored 0 and answer false
  // within the first run.
  static const bool firstStart = TakeFirstStart();
  static TechnicalStep highest = TechnicalStep::Undefined;
  // After Connected (2), SceneLoaded (5) is reported, and 3 or 4 arriving later is dropped.
  if (step <= highest) return;
  highest = step;
  const auto index = static_cast<size_t>(step);
  const char* name = kStepNames[index < std::size(kStepNames) ? index : 0];
  Multi::Instance().analytics->ReportEvent("technical", {{"step_name", name}, {"first_start", firstStart}});
}

}  // namespace Velmora
