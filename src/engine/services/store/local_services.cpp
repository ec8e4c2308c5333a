#include "engine/services/store/local_services.h"

#include <nlohmann/json.hpp>

#include "engine/services/detail/services_state.h"
#include "engine/services/device.h"
#include "engine/services/store/event_file.h"
#include "engine/services/store/local_ads.h"

namespace Velmora {
namespace {

// An empty text means success to a StoreAnswer.
void SucceedNextFrame(StoreAnswer answer) {
  AnswerNextFrame([answer = std::move(answer)] { answer(""); });
}

// Has one account for each device, and lets it in at once.
class LocalSignIn final : public ISignInService {
 public:
  void Activate(const SignInOptions&) override {}
  // The prompt makes no difference: even SignInPrompt::Never ends in success.
  void SignIn(SignInPrompt, std::function<void(bool)> answer) override {
    AnswerNextFrame([answer = std::move(answer)] { answer(true); });
  }
  std::string UserId() const override { return "local-" + Device::UniqueId(); }
  std::string ServerAuthCode() const override { return "local-code"; }
  void RequestAnotherServerAuthCode(std::function<void(std::optional<std::string>)> answer) override {
    AnswerNextFrame([answer = std::move(answer), code = ServerAuthCode()] { answer(code); });
  }
};

// The name becomes the "service" field of each line, which tells the two instances apart in their
// shared file.
class LocalAnalytics final : public IAnalyticsService {
 public:
  LocalAnalytics(std::string name, std::shared_ptr<EventFile> file) : _name(std::move(name)), _file(std::move(file)) {}

  void Activate(const AnalyticsOptions&) override {
    // IsActivated is still false right after Activate. The lambda holds a bare this, so the
    // service must live until that frame.
    AnswerNextFrame([this] { _isActivated = true; });
  }
  bool IsActivated() const override { return _isActivated; }
  // Does not wait for activation: earlier events are written too.
  void ReportEvent(const std::string& name, const std::string& json) override { _file->Append(_name, name, json); }
  void ReportAdRevenue(double amount, const std::string& currency) override {
    // An amount of 0.25 in "USD" becomes the event "ad_revenue" with
    // {"amount":0.25,"currency":"USD"}.
    ReportEvent("ad_revenue", nlohmann::ordered_json{{"amount", amount}, {"currency", currency}}.dump());
  }

 private:
  std::string _name;
  std::shared_ptr<EventFile> _file;
  bool _isActivated = false;
};

// Knows of no campaign: every installation came by itself.
class LocalAttribution final : public IAttributionService {
 public:
  explicit LocalAttribution(std::shared_ptr<EventFile> file) : _file(std::move(file)) {}

  std::string ShortName() const override { return "Local"; }
  void Start(const AttributionOptions&) override {}
  void RequestAttribution(std::function<void(const Attribution&)> answer) override {
    // The network stays empty, which stands for unknown.
    AnswerNextFrame([answer = std::move(answer)] { answer({.campaign = "organic", .adGroup = "organic"}); });
  }
  void ReportAdRevenue(const std::string& mediation, const AdImpression& ad, const std::string& currency) override {
    const nlohmann::ordered_json record = {{"source", mediation},  {"amount", ad.revenue},
                                           {"currency", currency}, {"network", ad.network},
                                           {"unit", ad.unitId},    {"placement", ad.placement}};
    // The record is kept flat because Append does not keep nested values.
    _file->Append("attribution", "ad_revenue", record.dump());
  }

 private:
  std::shared_ptr<EventFile> _file;
};

class LocalCrashReporting final : public ICrashReportingService {
 public:
  void CheckDependencies(StoreAnswer answer) override { SucceedNextFrame(std::move(answer)); }
  void SetUserId(const std::string&) override {}
};

class LocalReview final : public IReviewService {
 public:
  void RequestFlow(StoreAnswer answer) override { SucceedNextFrame(std::move(answer)); }
  void LaunchFlow(StoreAnswer answer) override { SucceedNextFrame(std::move(answer)); }
};

// Never has an update.
class LocalUpdate final : public IUpdateService {
 public:
  void RequestInfo(std::function<void(const UpdateInfo&)> answer) override {
    // A default UpdateInfo has no error and isAvailable false: the check succeeded and found
    // nothing.
    AnswerNextFrame([answer = std::move(answer)] { answer({}); });
  }
  void StartImmediateUpdate(StoreAnswer answer) override {
    AnswerNextFrame([answer = std::move(answer)] { answer("UpdateUnavailable"); });
  }
};

}  // namespace

// Gives a reference to the set in ServicesState, so a service replaced through it is what later
// callers get.
StoreServices& StoreServices::Get() { return ServicesState::Get().store; }

StoreServices MakeLocalStoreServices(const std::filesystem::path& dataFolder) {
  // One object must serve all three users: it tracks the file's size itself, and a second one on
  // the same path would miss the other's lines in its count.
  const auto events = std::make_shared<EventFile>(dataFolder / "analytics.jsonl");
  return {
      .signIn = std::make_shared<LocalSignIn>(),
      .ads = std::make_shared<LocalAds>(),
      .analytics = std::make_shared<LocalAnalytics>("analytics", events),
      .impressionAnalytics = std::make_shared<LocalAnalytics>("impressions", events),
      .attribution = std::make_shared<LocalAttribution>(events),
      .crashReporting = std::make_shared<LocalCrashReporting>(),
      .review = std::make_shared<LocalReview>(),
      .update = std::make_shared<LocalUpdate>(),
  };
}

}  // namespace Velmora
