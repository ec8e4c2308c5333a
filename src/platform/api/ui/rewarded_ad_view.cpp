/*
 * Builds the rewarded ad screen in code and runs its two clocks, one for the reward and one for
 * the slides. Create lays out the elements, keeps those that change later and wires the buttons;
 * Initialize has to follow, since it takes the slides and makes the screen visible. From then on
 * OnFrame advances both clocks, and the automatic switch shares Next with the arrow button, so
 * both end in ShowPage. Leaving, opening the link and running out of time are announced as events,
 * and closing the screen is left to whoever listens.
 */
#include "platform/api/ui/rewarded_ad_view.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/kit.h"

namespace Velmora::Api::UI {
namespace {

constexpr float kTimerSize = 64;
// The ring is what the disc leaves uncovered: 64 - 2 * 6 makes the disc 52 across.
constexpr float kTimerRing = 6;
constexpr float kPageDot = 12;

}  // namespace

Ref<RewardedAdView> RewardedAdView::Create() {
  const auto canvas = ui::ScreenCanvas("VelmoraRewardedAd", ui::Order::kAds).Hidden().Dark();
  RewardedAdView& view = canvas.Add<RewardedAdView>();
  const auto screen = ui::Shape(canvas, "Screen", ui::Theme::kNight).BlockPointer();

  view._banner = ui::Picture(screen, "Banner").Anchors(Vec2(0), Vec2(1), {24, 88, 24, 112});
  view._banner->fit = ui::Sprite::Fit::Contain;

  const auto top = ui::Row(screen, "Top").Gap(12).Across(ui::Align::Center).At(ui::Anchor::kTopRight, {-24, -16});
  const auto timer = ui::Stack(top, "Timer").Size(kTimerSize);
  ui::Shape(timer, "Track", ui::Theme::kHudInset).Round();
  view._timerFill = ui::Shape(timer, "Fill", ui::Theme::kGold).Round();
  view._timerFill->fill = ui::Fill::Clockwise;
  // The seconds stand on a dark disc inside the ring that fills.
  const auto disc = ui::Stack(timer, "Disc").Size(kTimerSize - 2 * kTimerRing).At(ui::Anchor::kCenter);
  ui::Shape(disc, "Face", ui::Theme::kNight).Round();
  view._timerText = ui::Heading(disc, "Seconds").Center().Bold();
  view.cancelButton = ui::IconButton(top, "CloseAd", "close");
  ui::Around(ui::Badge(screen, "Label", Term("RewardedAd/Label"), ui::Theme::kGold))
      .At(ui::Anchor::kTopLeft, {24, -28});

  const auto bottom = ui::Row(screen, "Bottom").Gap(16).Across(ui::Align::Center).At(ui::Anchor::kBottom, {0, 24});
  view.previousButton = ui::IconButton(bottom, "Previous", "chevron_left");
  view._pagesParent = ui::Row(bottom, "Pages").Gap(8).Across(ui::Align::Center);
  view.nextButton = ui::IconButton(bottom, "Next", "chevron_right");
  view.redirectButton = ui::PrimaryButton(bottom, "Redirect", Term("RewardedAd/Open"), "open_in_new");

  const auto question = ui::Confirmation(canvas, "CancelAd", Term("RewardedAd/CancelTitle"),
                                         Term("RewardedAd/CancelQuestion"), Term("RewardedAd/Leave"), "help");
  // The dialog's own cancel button is the one that stays with the ad, so it becomes
  // continueButton, while its confirm button is the one that leaves.
  question.cancel->SetText(Term("RewardedAd/Continue"));
  view.continueButton = question.cancel;
  view.confirmCancelButton = question.confirm;
  view._cancelConfirmation = question.root.Hidden();

  view.previousButton->OnClick.Subscribe(&view, &RewardedAdView::Previous);
  view.nextButton->OnClick.Subscribe(&view, &RewardedAdView::Next);
  view.redirectButton->OnClick.Subscribe(&view, [&view] { view.RedirectRequested(); });
  // Opens the question and nothing more; CancelRequested is raised by the confirm button.
  view.cancelButton->OnClick.Subscribe(&view, [&view] { view._cancelConfirmation->SetActive(true); });
  view.continueButton->OnClick.Subscribe(&view, [&view] { view._cancelConfirmation->SetActive(false); });
  view.confirmCancelButton->OnClick.Subscribe(&view, [&view] { view.CancelRequested(); });

  KeepAcrossScenes(canvas.GetObject());
  return view;
}

void RewardedAdView::Initialize(std::span<const ui::Sprite> slides, float duration) {
  _slides.assign(slides.begin(), slides.end());
  // A negative duration becomes zero, and the ad then elapses on its first frame.
  _duration = std::max(duration, 0.0f);
  _timer = 0;
  _canNavigate = _slides.size() > 1;
  // Three slides over 30 seconds get 10 seconds each. With fewer than two the rate is 0, which
  // also avoids a division by zero.
  _switchRate = _slides.size() < 2 ? 0 : _duration / static_cast<float>(_slides.size());
  _switchTimer = 0;
  _pageIndex = 0;
  _elapsed = false;
  _cancelConfirmation->SetActive(false);
  nextButton->GetObject().SetActive(_canNavigate);
  previousButton->GetObject().SetActive(_canNavigate);

  // Dots of an earlier run go first, so that _pages matches _slides index by index.
  for (const Ref<ui::Image>& page : _pages) DestroyNow(page->GetObject());
  _pages.clear();
  for (size_t i = 0; i < _slides.size(); ++i) {
    _pages.push_back(ui::Shape(_pagesParent, "Page" + std::to_string(i + 1), kWhite).Size(kPageDot).Round());
  }
  _pagesParent->SetActive(_canNavigate);
  ShowPage();
  WriteTimer();
  // Activated last, with the first slide and the full time already in place.
  GetObject().SetActive(true);
}

void RewardedAdView::SetHasLink(bool hasLink) { redirectButton->GetObject().SetActive(hasLink); }

bool RewardedAdView::IsConfirmingCancel() const { return _cancelConfirmation->IsActive(); }

void RewardedAdView::OnFrame() {
  const float delta = static_cast<float>(Time::Delta());
  // The reward clock stands still while the cancel question is open, but the slides below keep
  // switching.
  if (!_elapsed && !IsConfirmingCancel()) {
    _timer += delta;
    WriteTimer();
    if (_timer >= _duration) {
      // Set before the event is raised, so that Elapsed comes once for each Initialize even if the
      // screen stays open.
      _elapsed = true;
      Elapsed();
      return;  // the owner may have destroyed the screen
    }
  }
  if (_canNavigate && _switchRate > 0) {
    _switchTimer += delta;
    if (_switchTimer > _switchRate) {
      _switchTimer = 0;
      Next();
    }
  }
}

void RewardedAdView::WriteTimer() {
  // A zero duration shows a full ring instead of dividing by zero.
  _timerFill->SetFillAmount(_duration > 0 ? std::clamp(_timer / _duration, 0.0f, 1.0f) : 1);
  // Rounded up, so 4.2 seconds left read as 5, and 0 appears when the time is really out.
  _timerText->SetText(std::to_string(static_cast<int>(std::ceil(std::max(_duration - _timer, 0.0f)))));
}

void RewardedAdView::Next() {
  if (!_canNavigate) return;
  // A step by hand restarts the slide's share too, so the slide just chosen gets its whole time.
  _switchTimer = 0;
  _pageIndex = (_pageIndex + 1) % static_cast<int>(_slides.size());
  ShowPage();
}

void RewardedAdView::Previous() {
  if (!_canNavigate) return;
  _switchTimer = 0;
  const int count = static_cast<int>(_slides.size());
  // Adding count keeps the left side from going negative, as % keeps the sign in C++: from page 0
  // of 3, (0 - 1 + 3) % 3 gives 2.
  _pageIndex = (_pageIndex - 1 + count) % count;
  ShowPage();
}

void RewardedAdView::ShowPage() {
  for (size_t i = 0; i < _pages.size(); ++i) {
    _pages[i]->SetColor(static_cast<int>(i) == _pageIndex ? activePageColor : defaultPageColor);
  }
  // Without slides the banner turns transparent, while the timer runs as usual.
  if (_slides.empty()) {
    _banner->SetSprite({});
    _banner->SetColor(kWhite.WithAlpha(0));
    return;
  }
  _banner->SetSprite(_slides[_pageIndex % _slides.size()]);
  // Restores the opacity that a run without slides took away.
  _banner->SetColor(kWhite);
}

}  // namespace Velmora::Api::UI
