/*
 * Shows the state of the start-up and brings the player into the game scene. OnStart fills in the
 * fixed labels and has the game scene built ahead, and other code then reports progress, a ban, an
 * announcement or an update through the Show methods. StartLoad begins the way out: LoadGameScene
 * pauses briefly, then loads the scene while its progress drives the text and the bar.
 * UpdateGameCheck is a path of its own, which tries an update through the store service and
 * otherwise falls back on StoreLinks.
 */
#include "startup/init.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/operation.h"
#include "engine/scene/scenes.h"
#include "engine/services/store/store_services.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "platform/analytics/technical_analytics_logger.h"
#include "platform/services/multi.h"
#include "protocol/network.h"
#include "protocol/scene_names.h"
#include "startup/alarm_view.h"
#include "startup/ban_duration_view.h"
#include "startup/core.h"
#include "startup/store_links.h"

namespace Velmora {
namespace {

constexpr double kPauseBeforeLoad = 0.3;  // seconds
constexpr float kActivationProgress = 0.8f;

}  // namespace

void Init::OnStart() {
  _testServerIndicator->SetActive(_core->network->isTestServer);
  _versionText->SetText(Translate("Game/Version") + " " + Device::ApplicationVersion());
  // The device id is a guest's only credential, and a screenshot would give it away.
  if (!Device::IsWebPlayer()) {
    _userText->SetText("user: " + Literal(Device::MaskedId(Multi::Instance().auth->DeviceUniqueId())));
  }
  _deviceIdNotice->SetActive(Multi::Instance().auth->IsGuest() && !Device::IsUniqueIdKept());
  Device::KeepScreenAwake();
  // Built while start-up waits on the server, so that StartLoad finds it ready; it comes alive only then.
  Scenes::BuildAhead(kGameScene);
}

void Init::OnFrame() {
  // The active check comes first, so the device is asked only while the notice is showing.
  if (_deviceIdNotice->IsActive() && Device::IsUniqueIdKept()) _deviceIdNotice->SetActive(false);
}

void Init::SetProgressText(std::string text) { _progressText->SetText(std::move(text)); }

void Init::StartLoad() { StartRoutine(LoadGameScene()); }

Routine Init::LoadGameScene() {
  co_await Seconds(kPauseBeforeLoad);
  _loadingIndicator->SetActive(true);
  co_await LoadSceneAsyncByName(kGameScene, [this](float progress) { OnLoadLevelProgressUpdate(progress); });
}

// Both arguments are taken by value, since the routine runs over many frames and a reference could
// outlive what it points to.
Routine Init::LoadSceneAsyncByName(std::string nextLevel, ProgressDelegate progressDelegate) {
  TechnicalAnalyticsLogger::OnNextStep(TechnicalStep::StartLoadingScene);
  const SceneLoad load = Scenes::Load(nextLevel);
  while (!load.IsDone()) {
    const bool isFarEnough = load.Progress() > kActivationProgress;
    if (isFarEnough) TechnicalAnalyticsLogger::OnNextStep(TechnicalStep::SceneLoaded);
    progressDelegate(load.Progress());
    // The comparison is strict: at 0.75 the scene is still held back, at 0.85 it may take over.
    load.AllowActivation(isFarEnough);
    co_await NextFrame();
  }
}

void Init::OnLoadLevelProgressUpdate(float progress) {
  // Rounded down, so 0.999 shows 99% and 100% appears only at a full 1.
  SetProgressText(std::to_string(static_cast<int>(std::floor(progress * 100))) + "%");
  _loadingIndicator->SetValue(progress);
}

void Init::ShowUpdateButton() {
  if (Multi::Instance().platform != Platform::IOS) _updateButtons->SetActive(true);
}

void Init::ShowOpenVKButton() { _openVKButton->SetActive(true); }

void Init::ShowBanDuration(int64_t expiresTime) { _banDurationView->Show(expiresTime); }

void Init::ShowAlarm(std::span<const std::string> texts) { _alarmView->Show(texts); }

void Init::UpdateGameCheck() {
  // Stays disabled until CheckForUpdate ends, so that a second press cannot start a request beside
  // the first.
  _updateGameButton->SetInteractable(false);
  StartRoutine(CheckForUpdate());
}

Routine Init::CheckForUpdate() {
  const std::shared_ptr<IUpdateService> service = StoreServices::Get().update;
  // Turns the callback into something to await. The lambda holds a copy, so completing the copy
  // has to complete this one too.
  const Operation<UpdateInfo> request;
  service->RequestInfo([request](const UpdateInfo& info) { request.Complete(info); });
  co_await request;

  const UpdateInfo info = request.Value();
  if (info.error.empty()) Log::Info("{}", info.isAvailable ? "UpdateAvailable" : "UpdateNotAvailable");
  if (info.error.empty() && info.isAvailable) {
    const Operation<> update;
    // The callback's text is ignored: the button is enabled again whatever the outcome.
    service->StartImmediateUpdate([update](const std::string&) { update.Complete(); });
    co_await update;
  } else {
    // Reached both on an error and when there is no update. The log line tells which, and
    // StoreLinks takes over in either case.
    Log::Error("{}", info.error.empty() ? "appUpdateInfoResult.UpdateAvailability != UpdateAvailability.UpdateAvailable"
                                        : "appUpdateInfoOperation error: " + info.error);
    StoreLinks::UpdateGame();
  }
  _updateGameButton->SetInteractable(true);
}

}  // namespace Velmora
