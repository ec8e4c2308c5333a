#pragma once

#include <memory>
#include <utility>

#include "platform/services/multi.h"

namespace Velmora {

// Stands in for the game's ads provider while it lives, with one that shows each interstitial at once, as a mediation
// network would; the game's own has none.
class InterstitialsAtOnce final : public Multiplatform::IAdsProvider {
 public:
  static InterstitialsAtOnce& Install() {
    auto provider = std::make_unique<InterstitialsAtOnce>();
    InterstitialsAtOnce& installed = *provider;
    installed._own = std::exchange(Multi::Instance().ads, std::move(provider));
    return installed;
  }
  // Gives the game its own provider back.
  static void Uninstall() {
    auto& current = dynamic_cast<InterstitialsAtOnce&>(*Multi::Instance().ads);
    Multi::Instance().ads = std::move(current._own);
  }

  bool IsRewardedReady() const override { return false; }
  bool IsInterstitialReady() const override { return true; }
  Routine Initialize() override { co_return; }
  void ShowRewarded(Callback, Callback onShowFailed, Callback, Callback) override { onShowFailed(); }
  void ShowInterstitial(Callback onShow, Callback, CloseCallback onClose) override {
    ++shown;
    onShow();
    onClose(true);
  }

  int shown = 0;

 private:
  std::unique_ptr<IAdsProvider> _own;
};

}  // namespace Velmora
