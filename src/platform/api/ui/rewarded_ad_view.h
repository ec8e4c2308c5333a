#pragma once

#include <span>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "engine/ui/sprite.h"

namespace Velmora::Api::UI {

// The screen of an ad that the game's API serves: its slides one after another, a timer that pays the reward when it
// runs out, the advertiser's link, and a cancel that asks first. Its owner listens to the three events and destroys it.
class RewardedAdView : public Component {
 public:
  // Makes a hidden screen that outlives a change of scene, as an ad is watched to its end whatever happens behind it.
  static Ref<RewardedAdView> Create();

  // Starts the slideshow over `duration` seconds, each slide taking an equal share of it.
  void Initialize(std::span<const ui::Sprite> slides, float duration);
  // Without an advertiser's page there is nothing to open.
  void SetHasLink(bool hasLink);
  void Next();
  void Previous();

  bool IsConfirmingCancel() const;
  int PageIndex() const { return _pageIndex; }
  float Timer() const { return _timer; }

  Event<> CancelRequested;
  Event<> RedirectRequested;
  Event<> Elapsed;

  Color defaultPageColor = Color::Hex(0xFFFFFF, 0.35f);
  Color activePageColor = kWhite;

 private:
  void OnFrame() override;
  void ShowPage();
  void WriteTimer();

  Ref<ui::Image> _banner;
  Ref<ui::Label> _timerText;
  Ref<ui::Image> _timerFill;

  Ref<ui::Button> redirectButton, nextButton, previousButton, cancelButton, confirmCancelButton, continueButton;
  Ref<ui::Element> _cancelConfirmation;
  Ref<ui::Element> _pagesParent;
  std::vector<Ref<ui::Image>> _pages;
  std::vector<ui::Sprite> _slides;

  bool _elapsed = false;
  float _duration = 0;     // seconds
  float _timer = 0;        // seconds shown so far, not counting the time the cancel question stands
  float _switchRate = 0;   // seconds per slide; 0 when there is nothing to switch to
  float _switchTimer = 0;  // seconds on the current slide
  bool _canNavigate = false;
  int _pageIndex = 0;
};

}  // namespace Velmora::Api::UI
