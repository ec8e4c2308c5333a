#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"

// The services that a phone's store and its partners provide. Each answers every request once, on the main thread,
// and never within the call that asks.
namespace Velmora {

enum class SignInPrompt { Never, Once, Always };

struct SignInOptions {
  bool requestServerAuthCode = false;
  bool forceRefreshToken = false;
  bool requestIdToken = false;
  bool debugLog = false;
};

// The player's account with the platform's game services.
class ISignInService {
 public:
  virtual ~ISignInService() = default;
  virtual void Activate(const SignInOptions& options) = 0;
  virtual void SignIn(SignInPrompt prompt, std::function<void(bool success)> answer) = 0;
  virtual std::string UserId() const = 0;
  // The code of the last sign-in, which the game server can redeem once.
  virtual std::string ServerAuthCode() const = 0;
  virtual void RequestAnotherServerAuthCode(std::function<void(std::optional<std::string>)> answer) = 0;
};

enum class AdFormat { Interstitial, Rewarded };

// One paid showing of an ad.
struct AdImpression {
  std::string network;
  std::string unitId;
  std::string format;
  std::string placement;
  double revenue = 0;  // US dollars.
};

struct AdEvents {
  Event<> displayed;
  Event<> displayFailed;
  Event<> hidden;
  Event<> rewardReceived;
  Event<const AdImpression&> revenuePaid;
};

// Ads mediation: loads and shows ads by unit.
class IAdsService {
 public:
  virtual ~IAdsService() = default;
  virtual std::string Name() const = 0;
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  virtual void Load(AdFormat format, const std::string& unitId) = 0;
  virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
  virtual void Show(AdFormat format, const std::string& unitId) = 0;

  AdEvents interstitial;
  AdEvents rewarded;
};

struct AnalyticsOptions {
  std::string apiKey;
  bool crashReporting = false;
  bool dataSending = false;
  int sessionTimeout = 0;  // Seconds.
  bool locationTracking = false;
  bool logs = false;
  bool firstActivationIsUpdate = false;
  bool automaticRevenueTracking = false;
};

// Takes named events with parameters.
class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;
  virtual void Activate(const AnalyticsOptions& options) = 0;
  virtual bool IsActivated() const = 0;
  // json holds the parameters, and is empty when there are none.
  virtual void ReportEvent(const std::string& name, const std::string& json) = 0;
  virtual void ReportAdRevenue(double amount, const std::string& currency) = 0;
};

struct AttributionOptions {
  std::string appToken;
  bool isProduction = false;
  bool sendInBackground = false;
};

// What brought an installation; a text that the service does not know is empty.
struct Attribution {
  std::string campaign;
  std::string adGroup;
  std::string network;
};

// Tells which campaign brought the installation, and hears what it has earned.
class IAttributionService {
 public:
  virtual ~IAttributionService() = default;
  virtual std::string ShortName() const = 0;
  virtual void Start(const AttributionOptions& options) = 0;
  virtual void RequestAttribution(std::function<void(const Attribution&)> answer) = 0;
  virtual void ReportAdRevenue(const std::string& mediation, const AdImpression& ad, const std::string& currency) = 0;
};

// Hears how a request went: an empty text, or the name of the error.
using StoreAnswer = std::function<void(const std::string& error)>;

// Collects crash reports.
class ICrashReportingService {
 public:
  virtual ~ICrashReportingService() = default;
  virtual void CheckDependencies(StoreAnswer answer) = 0;
  virtual void SetUserId(const std::string& id) = 0;
};

// The store's own rating dialogue.
class IReviewService {
 public:
  virtual ~IReviewService() = default;
  virtual void RequestFlow(StoreAnswer answer) = 0;
  virtual void LaunchFlow(StoreAnswer answer) = 0;
};

struct UpdateInfo {
  std::string error;
  bool isAvailable = false;
};

// Updating from inside the game.
class IUpdateService {
 public:
  virtual ~IUpdateService() = default;
  virtual void RequestInfo(std::function<void(const UpdateInfo&)> answer) = 0;
  virtual void StartImmediateUpdate(StoreAnswer answer) = 0;
};

// The services in use. They start as local stand-ins that send nothing anywhere; a port to a store, or a test,
// replaces them before the first scene loads.
struct StoreServices {
  static StoreServices& Get();

  std::shared_ptr<ISignInService> signIn;
  std::shared_ptr<IAdsService> ads;
  std::shared_ptr<IAnalyticsService> analytics;
  std::shared_ptr<IAnalyticsService> impressionAnalytics;
  std::shared_ptr<IAttributionService> attribution;
  std::shared_ptr<ICrashReportingService> crashReporting;
  std::shared_ptr<IReviewService> review;
  std::shared_ptr<IUpdateService> update;
};

}  // namespace Velmora
