#pragma once

#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/services/store/local_ads.h"
#include "engine/ui/fwd.h"

namespace Velmora {

// What the stand-in ad service shows: a screen that says it is no real ad, for six seconds or until it is closed.
class PlaceholderAd : public Component {
 public:
  // Offers it to the ad service, if that is the stand-in.
  static void Install();

 private:
  static void Present(AdFormat format, LocalAds::OnClosed onClosed);

  void OnFrame() override;
  void Close(bool watchedToTheEnd);

  AdFormat _format = AdFormat::Interstitial;
  LocalAds::OnClosed _onClosed;
  Stopwatch _shown;
  Ref<ui::Label> _countdown;
  Ref<ui::Slider> _bar;
};

}  // namespace Velmora
