#pragma once

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/routine.h"
#include "engine/services/device.h"
#include "platform/services/platform.h"

namespace Velmora::Multiplatform {

// Decides who the player is before the client logs in.
class IAuthProvider {
 public:
  virtual ~IAuthProvider() = default;

  virtual AuthType Type() const = 0;
  virtual bool IsGuest() const = 0;
  virtual bool IsAuth() const = 0;
  // The credential of the login request, which waits while it is empty.
  virtual std::string Code() const = 0;
  virtual std::string UserId() const = 0;
  virtual std::string DeviceUniqueId() const = 0;
  // Chooses between guest play and signing in, for the next Process.
  virtual void SetIsGuest(bool isGuest) = 0;
  virtual Routine Process() = 0;
};

// Shows ads. Any callback may be empty.
class IAdsProvider {
 public:
  using Callback = std::function<void()>;
  using CloseCallback = std::function<void(bool wasDisplayed)>;

  virtual ~IAdsProvider() = default;

  virtual bool IsRewardedReady() const = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual Routine Initialize() = 0;
  virtual void ShowRewarded(Callback onShow, Callback onShowFailed, Callback onClose, Callback onEarnReward) = 0;
  virtual void ShowInterstitial(Callback onShow, Callback onShowFailed, CloseCallback onClose) = 0;
};

using AnalyticsValue = std::variant<bool, int, double, std::string>;
// In the order in which they are reported.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// Takes the game's named events.
class IAnalyticsProvider {
 public:
  virtual ~IAnalyticsProvider() = default;

  virtual Routine Initialize() = 0;
  virtual void GameIsReady() = 0;
  virtual void ReportEvent(const std::string& message) = 0;
  virtual void ReportJsonEvent(const std::string& message, const std::string& json) = 0;
  virtual void ReportEvent(const std::string& message, const AnalyticsParameters& parameters) = 0;
};

// Knows the campaign that brought the installation.
class IAttributionProvider {
 public:
  virtual ~IAttributionProvider() = default;

  virtual Routine Initialize() = 0;
  virtual bool CheckAttribution(const std::string& keyword) const = 0;
  // Makes every later check of the keyword false, for good.
  virtual void DisableAttribution(const std::string& keyword) = 0;
};

// Tells the device's language.
class ILanguageProvider {
 public:
  virtual ~ILanguageProvider() = default;

  virtual SystemLanguage Current() const = 0;
};

// Publishes the player's score.
class ILeaderboardProvider {
 public:
  virtual ~ILeaderboardProvider() = default;

  virtual void SetScore(int value) = 0;
};

}  // namespace Velmora::Multiplatform
