#include "player/hud/money_booster.h"

#include "engine/ui/kit.h"
#include "player/hud/time_formats.h"

namespace Velmora {
namespace {

constexpr double kBoosterSeconds = 240;

}  // namespace

MoneyBooster& MoneyBooster::Build(ui::Node parent) {
  // The panel is what a job shows and hides; the timer inside it shows while a booster runs.
  const ui::Node panel = ui::Column(parent, "BoosterTimerPanel");
  const auto pill = ui::HudPill(panel, "Booster").Hidden();
  auto& booster = pill.Add<MoneyBooster>();
  ui::Icon(pill, ui::Sprite::Icon("bolt", ui::Theme::kGold));
  ui::Text(pill, Term("Game/MoneyBooster"));
  booster._timer = ui::Text(pill, "Timer").Bold().OneLine().MinWidth(62);
  booster.boosterTimerWindow_panel = panel;
  return booster;
}

void MoneyBooster::Start() {
  boosterStart_time = Time::Real() + kBoosterSeconds;
  GetObject().SetActive(true);
  OnFrame();
}

void MoneyBooster::OnFrame() {
  const double left = boosterStart_time - Time::Real();
  _timer->SetText(GetTimeStringFormat(FloorToInt(left)));
  if (left <= 0) GetObject().SetActive(false);
}

}  // namespace Velmora
