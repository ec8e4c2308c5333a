/*
 * Finds out which campaign brought the installation, waiting a limited time, and answers keyword
 * questions from the result. Initialize sends one request, polls for its answer each frame, then
 * settles the record and reports it to analytics. CheckAttribution reads that record and says no
 * until it is done and successful. Keywords on the blacklist, which is kept in the preferences,
 * are refused even when they match.
 */
#include "platform/services/android_attribution_provider.h"

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/services/prefs.h"
#include "engine/services/store/store_services.h"
#include "platform/services/android_analytics_provider.h"

namespace Velmora::Multiplatform {
namespace {

constexpr std::string_view kBlacklistKey = "AttributionBlacklist";

// The time is rounded to hundredths: 1.237 seconds become 124, then 1.24, with 100.0 keeping the
// division out of integers. After a timeout the names are empty and the time is the full limit.
void ReportResult(const AttributionObtainingProcess& process) {
  const std::string service = Text::ToLower(StoreServices::Get().attribution->ShortName());
  ReportToAnalyticsService(service + "_attribution_obtaining_result",
                           {{"adgroup", process.adGroup},
                            {"campaign", process.campaign},
                            {"network", process.network},
                            {"success", process.success},
                            {"obtaining_time", RoundToInt(process.obtainingTime * 100) / 100.0}});
}

}  // namespace

Blacklist Blacklist::Load() {
  // With exceptions off, empty or broken text gives a discarded value in which no key is found, so
  // the list comes out empty.
  const auto json = nlohmann::json::parse(Prefs::GetString(kBlacklistKey), nullptr, false);
  Blacklist blacklist;
  if (!json.contains("Keywords")) return blacklist;
  for (const auto& keyword : json["Keywords"]) {
    if (keyword.is_string()) blacklist.keywords.push_back(keyword);
  }
  return blacklist;
}

void Blacklist::Save() const {
  Prefs::SetString(kBlacklistKey, nlohmann::json{{"Keywords", keywords}}.dump());
  Prefs::Save();
}

Routine AndroidAttributionProvider::Initialize() {
  // A second call returns at once, even while the first is still waiting, so its end does not mean
  // that the answer is there.
  if (_process) co_return;
  AttributionObtainingProcess& process = _process.emplace();
  // Shared with the callback, so an answer that comes after the routine has ended still has
  // somewhere to go; it no longer changes the result.
  const auto answer = std::make_shared<Attribution>();
  StoreServices::Get().attribution->RequestAttribution([answer](const Attribution& given) { *answer = given; });

  // The network is not required: a campaign and an ad group are enough for success.
  const auto isAnswered = [&answer] { return !answer->campaign.empty() && !answer->adGroup.empty(); };
  float timer = 0;
  while (!isAnswered() && timer <= process.maxWaitTime) {
    process.progress = timer / process.maxWaitTime;
    timer += Time::Delta();
    co_await NextFrame();
  }

  process.isDone = true;
  process.success = isAnswered();
  // The timer may have passed the limit by part of a frame, so a timeout records the limit itself.
  process.obtainingTime = process.success ? timer : process.maxWaitTime;
  if (process.success) {
    process.adGroup = answer->adGroup;
    process.campaign = answer->campaign;
    process.network = answer->network;
  }
  ReportResult(process);
}

bool AndroidAttributionProvider::CheckAttribution(const std::string& keyword) const {
  if (!_process || !_process->isDone || !_process->success) return false;
  // The blacklist compares the exact spelling, while the search below ignores case: "Summer" is
  // found in "eu_summer_sale".
  if (std::ranges::count(_blacklist.keywords, keyword) > 0) return false;
  return Text::ToLower(_process->campaign).find(Text::ToLower(keyword)) != std::string::npos;
}

void AndroidAttributionProvider::DisableAttribution(const std::string& keyword) {
  // A keyword disabled twice is stored twice, which makes no difference to the check.
  _blacklist.keywords.push_back(keyword);
  _blacklist.Save();
}

}  // namespace Velmora::Multiplatform
