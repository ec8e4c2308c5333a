#include "startup/placeholder_ad.h"

#include <cmath>

#include "engine/ui/kit.h"

namespace Velmora {
namespace {

constexpr double kLength = 6;  // seconds

}  // namespace

void PlaceholderAd::Install() {
  // With another ad service the cast gives null and nothing is installed.
  if (auto* ads = dynamic_cast<LocalAds*>(StoreServices::Get().ads.get())) ads->SetPresenter(&Present);
}

void PlaceholderAd::Present(AdFormat format, LocalAds::OnClosed onClosed) {
  const auto canvas = ui::ScreenCanvas("PlaceholderAd", ui::Order::kAds).Hidden().Dark();
  PlaceholderAd& ad = canvas.Add<PlaceholderAd>();
  ad._format = format;
  ad._onClosed = std::move(onClosed);

  const auto screen = ui::Shape(canvas, "Screen", ui::Theme::kNight).BlockPointer().AsColumn().Center().Gap(16);
  ui::IconTile(screen, "campaign", ui::Theme::kGold, 128);
  ui::Title(screen, Term("Ads/Placeholder")).FontSize(44);
  ui::Text(screen, Term("Ads/PlaceholderNote")).Muted();
  ad._bar = ui::Bar(screen, "Bar", ui::Theme::kGold).Width(420);
  ad._countdown = ui::Heading(screen, "Countdown");
  // The button reports false; only the countdown's end reports true.
  ui::SecondaryButton(screen, "Close", Term("Ads/Close"), "close")
      .At(ui::Anchor::kTopRight, {-24, -24})
      ->OnClick.Subscribe(&ad, [&ad] { ad.Close(false); });

  // The service waits to hear of the close, so the ad runs to its end even if the game restarts behind it.
  KeepAcrossScenes(canvas.GetObject());
  // Shown last, since OnFrame needs the bar and the countdown set above.
  canvas->SetActive(true);
}

void PlaceholderAd::OnFrame() {
  const double left = kLength - _shown.Seconds();
  if (left <= 0) return Close(true);
  // With 4.5 of the 6 seconds left, the bar stands at 0.25 and the text says 5.
  _bar->SetValue(static_cast<float>(1 - left / kLength));
  _countdown->SetText(Term(_format == AdFormat::Rewarded ? "Ads/RewardIn" : "Ads/ClosesIn", std::ceil(left)));
}

void PlaceholderAd::Close(bool watchedToTheEnd) {
  DestroyNow(GetObject());
  _onClosed(watchedToTheEnd);
}

}  // namespace Velmora
