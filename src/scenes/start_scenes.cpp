/*
 * Plans the start and restart scenes as lists of build functions, which run only when the steps
 * are carried out. The start scene makes the core object first, because the start screen and the
 * log console are both built from it. Those two are then handed back to the network component,
 * which is created before either exists.
 */
#include "scenes/start_scenes.h"

#include "engine/audio/audio_listener.h"
#include "platform/app_settings.h"
#include "play/handler_table.h"
#include "protocol/network.h"
#include "rewards/ads/ads.h"
#include "startup/console/log_to_screen.h"
#include "startup/core.h"
#include "startup/firebase_script.h"
#include "startup/focus_sound_controller.h"
#include "startup/init.h"
#include "startup/restart_scene.h"

namespace Velmora {
namespace {

Core& BuildCore() {
  Object& object = Object::Create("Core");
  object.SetTag("Core");

  const AppSettings& settings = AppSettings::Get();
  Core& core = object.Add<Core>();
  core.TestDebugLog = settings.debugLog;
  core.portID = settings.serverPort;
  core.versionServer = settings.protocolVersion;
  core.site_url = settings.siteUrl;
  core.audioListener = object.CreateChild("AudioListener");
  core.audioListener->Add<AudioListener>();

  Network& network = object.Add<Network>();
  core.network = network;
  // Copied from the core so that both carry the one version from the app settings.
  network.versionServer = core.versionServer;
  network.handlers = AllHandlers();
  // The ads are given the network and the network keeps the ads, so the network has to be added
  // first.
  network.ads = object.Add<Ads>(network);
  object.Add<FocusSoundController>();
  object.Add<FirebaseScript>();
  return core;
}

void BuildStartScene() {
  Core& core = BuildCore();
  core.init = BuildStartScreen(core);
  core.network->startScreen = core.init;
  core.logToScreen = LogToScreen::Build(core);
  core.network->canvasLogGo = core.logToScreen->GetObject();
}

}  // namespace

SceneSteps PlanStartScene() { return {&BuildStartScene}; }

SceneSteps PlanRestartScene() { return {&RestartScene::Build}; }

}  // namespace Velmora
