/*
 * Runs the start-up and feeds the network statistics. OnWake publishes the instance and sets up
 * the services and the language, then OnStart launches StartUp as a routine. StartUp hands the
 * loading steps to the processor, passes their progress texts to the start screen, and keeps the
 * object across scenes once they are done. OnFrame works apart from this, copying traffic figures
 * into the console's labels.
 */
#include "startup/core.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/loop.h"
#include "engine/services/store/store_services.h"
#include "engine/ui/label.h"
#include "platform/services/multi.h"
#include "protocol/network.h"
#include "rewards/ads/ads.h"
#include "settings/game_settings.h"
#include "startup/console/log_to_screen.h"
#include "startup/init.h"
#include "startup/loading/loading_operations.h"

namespace Velmora {
namespace {

constexpr int kStartFrameRate = 30;

// 12.34 is scaled to 123.4, rounded to 123 and divided back to 12.3.
std::string WithOneDecimal(float value) { return FormatNumber(RoundToInt(value * 10) / 10.0, ""); }

}  // namespace

Ref<Core> Core::Instance() {
  if (!_instance) Log::Error("_instance<Core> == null");
  return _instance;
}

void Core::OnWake() {
  // Set first, so that code called from the lines below can already reach the core through
  // Instance().
  _instance = this;
  isTestDebugLog = TestDebugLog;
  Loop::SetFrameLimit(kStartFrameRate);
  Multi::Initialize();
  // Here rather than at the start, so that no text of the start screen is written in another language first.
  Terms::SetLanguage(GameSettings::Instance().Language());
  // Taken from Terms after the language is set, not from the setting itself. The name is a
  // reference, so this writes Network::isRussian.
  isRussian = Terms::Language() == LanguageType::Russian;
}

void Core::OnStart() { StartRoutine(StartUp()); }

Routine Core::StartUp() {
  AddLoadingSteps();
  if (Device::IsMobile()) {
    if (isRussian && !Device::IsIPhone()) init->ShowOpenVKButton();
    network->isGooglePlayAuthenticate = Device::IsAndroid() && !Multi::Instance().auth->IsGuest();
  }
  co_await _loadingProcessor.Process([this](const std::string& text) { init->SetProgressText(text); });

  Ads::CheckExtraAdsAttribution();
  _reviewManager = StoreServices::Get().review;
  KeepAcrossScenes(GetObject());
}

void Core::AddLoadingSteps() {
  // Shared by two steps: it runs as one itself, and ConnectOperation later takes the address from
  // it.
  const auto resolver = std::make_shared<AvailableSeverResolver>(
      network->isTestServer ? "test" : "ru", ServerPort{portID},
      Device::IsWebPlayer() ? ConnectionType::WebSocket : ConnectionType::Socket);
  _loadingProcessor.Add(std::make_shared<MultiLoadingOperation>());
  _loadingProcessor.Add(resolver);
  // Comes after the resolver, which may store a user id and a code in the auth provider that this
  // step runs.
  _loadingProcessor.Add(std::make_shared<AuthOperation>());
  _loadingProcessor.Add(std::make_shared<ConnectOperation>(resolver, network));
}

void Core::OnFrame() {
  // While the statistics are hidden, or there is no console, neither the traffic nor the ping is
  // queried.
  if (!network->IsStartConnection || !logToScreen || !logToScreen->IsPingShown()) return;
  const TrafficFigures traffic = network->Traffic();
  textPing->SetText(std::to_string(network->getPing()));
  textSend->SetText(WithOneDecimal(traffic.count_perSec_Send_TCP));
  textSendLng->SetText(WithOneDecimal(traffic.length_perSec_Send_TCP));
  textRcv->SetText(WithOneDecimal(traffic.count_perSec_Receive_TCP));
  textRcvLng->SetText(WithOneDecimal(traffic.length_perSec_Receive_TCP));
}

}  // namespace Velmora
