/*
 * Building a client first settles the server addresses, then registers three scene plans, and only
 * then asks for the start scene.
 */
#include "scenes/client.h"

#include "platform/app_settings.h"
#include "protocol/scene_names.h"
#include "scenes/game_scene.h"
#include "scenes/start_scenes.h"

namespace Velmora {

Client::Client(const ClientOptions& options) : Application(options.application) {
  AppSettings& settings = AppSettings::Get();
  // Drops every trailing slash: "host/api//" becomes "host/api". contentUrl below is made to end
  // in a slash instead.
  if (options.apiUrl) settings.apiUrl = options.apiUrl->substr(0, options.apiUrl->find_last_not_of('/') + 1);
  if (options.contentUrl) {
    settings.contentUrl = *options.contentUrl + (options.contentUrl->ends_with('/') ? "" : "/");
    settings.testContentUrl = settings.contentUrl;
  }

  Scenes::Register(kStartScene, PlanStartScene);
  Scenes::Register(kRestartScene, PlanRestartScene);
  Scenes::Register(kGameScene, PlanGameScene);
  Scenes::Load(kStartScene);
}

}  // namespace Velmora
