/*
 * Shows a short text that drifts upward and fades out. Build creates the row hidden; the Show
 * methods set the text, restart the clock and make it visible. OnFrame then derives position and
 * opacity from the elapsed time alone, and hides the row when the time is up.
 */
#include "player/hud/change_pop_up.h"

#include "engine/ui/kit.h"

namespace Velmora {
namespace {

constexpr float kSeconds = 3.5f;
constexpr float kOpaqueSeconds = 1;
// Canvas units.
constexpr float kRise = 200;
constexpr float kHeight = 36;

}  // namespace

ChangePopUp& ChangePopUp::Build(ui::Node parent, std::string name, Vec2 start, ui::Sprite icon, Color color) {
  const auto row = ui::HudPill(parent, std::move(name)).Hidden().MinHeight(kHeight).Padding(14, 0);
  row.At(ui::Anchor::kCenter).Pivot(ui::Anchor::kLeft);
  auto& popUp = row.Add<ChangePopUp>();
  popUp._rect = row;
  popUp._start = start;
  popUp._text = ui::Heading(row, "Text").OneLine().Tint(color);
  if (icon) popUp._icon = ui::Icon(row, std::move(icon));
  return popUp;
}

void ChangePopUp::Show(const std::string& text) {
  _text->SetText(text);
  _startTime = Time::Now();
  _rect->SetActive(true);
  // Places the row at once; otherwise it could appear where the last run left it, still faded.
  OnFrame();
}

void ChangePopUp::SetIcon(ui::Sprite icon) {
  if (_icon) _icon->SetSprite(std::move(icon));
}

void ChangePopUp::Show(const std::string& text, Color color) {
  // The colour stays on the label, so a later Show without one uses it again.
  _text->SetColor(color);
  Show(text);
}

void ChangePopUp::ShowDifference(int64_t difference, std::string_view pattern) {
  _text->SetColor(difference > 0 ? ui::Theme::kHudPositive : ui::Theme::kHudNegative);
  Show((difference > 0 ? "+ " : "- ") + FormatNumber(static_cast<double>(std::abs(difference)), pattern));
}

void ChangePopUp::OnFrame() {
  const auto elapsed = static_cast<float>(Time::Now() - _startTime);
  if (elapsed >= kSeconds) return _rect->SetActive(false);
  _rect->SetPosition(_start + Vec2(0, kRise * elapsed / kSeconds));
  // At 1.75 seconds the row has risen 100 units and its opacity is 1 - 0.75 / 2.5 = 0.7.
  _rect->SetOpacity(1 - InverseLerp(kOpaqueSeconds, kSeconds, elapsed));
}

}  // namespace Velmora
