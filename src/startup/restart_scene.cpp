/*
 * Shows that the connection was lost and loads the start scene five seconds later. OnStart marks
 * the time, and OnFrame works out what is left from the clock, not from a count of frames.
 */
#include "startup/restart_scene.h"

#include <cmath>

#include "engine/scene/scenes.h"
#include "engine/ui/kit.h"
#include "protocol/scene_names.h"
#include "startup/title_backdrop.h"

namespace Velmora {
namespace {

constexpr double kCountdown = 5;  // seconds

}  // namespace

void RestartScene::Build() {
  const auto [screen, status] = BuildTitleBackdrop("RestartScreen");
  const auto reason = ui::Row(status);
  ui::Icon(reason, "wifi_off").Tint(ui::Theme::kGold);
  ui::Heading(reason, Term("Menu/ConnectionLost"));
  screen.Add<RestartScene>()._text = ui::Text(status, "Countdown").Center();
}

void RestartScene::OnStart() { _timeStart = Time::Now(); }

void RestartScene::OnFrame() {
  const double remaining = kCountdown - (Time::Now() - _timeStart);
  if (remaining > 0) {
    // Rounded up, so 3.2 seconds read as 4 and the last number shown is 1.
    _text->SetText(fmt::format("{} {}...", Translate("Menu/Reconnection"), std::ceil(remaining)));
  } else {
    Scenes::Load(kStartScene);
    // Stops further frames from asking for the load again.
    SetEnabled(false);
  }
}

}  // namespace Velmora
