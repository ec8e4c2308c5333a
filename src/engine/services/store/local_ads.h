#pragma once

#include <set>

#include "engine/services/store/store_services.h"

namespace Velmora {

// The stand-in for ads mediation. It has no ads of its own: a presenter, which the game supplies, puts a placeholder
// on the screen. Without one every showing fails.
class LocalAds final : public IAdsService {
 public:
  using OnClosed = std::function<void(bool watchedToTheEnd)>;
  using Presenter = std::function<void(AdFormat, OnClosed)>;

  void SetPresenter(Presenter presenter) { _presenter = std::move(presenter); }

  std::string Name() const override { return "Local"; }
  void Initialize() override;
  bool IsInitialized() const override { return _isInitialized; }
  void Load(AdFormat format, const std::string& unitId) override;
  bool IsReady(AdFormat format, const std::string& unitId) const override;
  void Show(AdFormat format, const std::string& unitId) override;

 private:
  void Present(AdFormat format, const std::string& unitId);
  AdEvents& EventsOf(AdFormat format) { return format == AdFormat::Rewarded ? rewarded : interstitial; }

  Presenter _presenter;
  bool _isInitialized = false;
  std::set<std::pair<AdFormat, std::string>> _loaded;
};

}  // namespace Velmora
