/*
 * Rewrites the countdown label from the server's clock a few times a second, and restarts the game
 * at the first refresh that finds the expiry reached.
 */
#include "startup/ban_duration_view.h"

#include "engine/ui/label.h"
#include "protocol/network.h"
#include "startup/core.h"
#include "uikit/text/localized_timer_formatter.h"

namespace Velmora {
namespace {

constexpr float kUpdateRate = 0.3f;                   // seconds
constexpr int64_t kLatestTime = 253'402'300'799'999;  // the end of the year 9999

}  // namespace

BanDurationView::BanDurationView(ui::Label& timerText) : _timerText(timerText) {}

void BanDurationView::Show(int64_t expiresTime) {
  Show();
  _expiresTime = UtcTime(Milliseconds(std::clamp<int64_t>(expiresTime, 0, kLatestTime)));
  // Written at once, as OnFrame could leave an old text standing until its next refresh.
  WriteTimerText();
}

void BanDurationView::OnFrame() {
  _updateTime += Time::Delta();
  if (_updateTime < kUpdateRate) return;
  // The overshoot is dropped: with frames of 0.125 s a refresh comes every third frame, at 0.375
  // s.
  _updateTime = 0;
  if (_expiresTime > Network::ServerNow()) return WriteTimerText();
  Hide();
  Core::Instance()->network->RestartGame();
}

void BanDurationView::WriteTimerText() {
  const Milliseconds left = _expiresTime - Network::ServerNow();
  // 999 ms or a negative rest empties the label; 1000 ms is still formatted.
  _timerText->SetText(left < std::chrono::seconds(1)
                          ? ""
                          : LocalizedTimerFormatter::FormatDetailed(left, Translate("Menu/BanDuration")));
}

}  // namespace Velmora
