#pragma once

#include <vector>

#include "engine/ui/kit/windows.h"
#include "uikit/popup.h"

namespace Velmora {

class Player;
class SettingOption;

// The phone's settings page. Initialising it is what puts the stored settings into effect in a new game scene.
class SettingsPopup : public Popup {
 public:
  static SettingsPopup& Build(const ui::PageParts& page, Player& player);

  void Initialize() override;
  void Dispose() override;

 private:
  template <class Option, class... Arguments>
  void AddOption(ui::Node list, const char* name, Arguments... arguments);

  void OnStart() override;

  std::vector<Ref<SettingOption>> _settingOptions;
};

}  // namespace Velmora
