// The life of the screens, and the phone.

#include "player/player_ui.h"

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "player/phone/phone.h"
#include "player/player.h"
#include "uikit/popup.h"
#include "uikit/tabs/mobile_tab_group.h"
#include "vehicles/catalogue/my_cars.h"

namespace Velmora {

// Screens are initialised and disposed in the order they were added here.
void PlayerUI::AddScreen(Popup& screen) { _screens.push_back(screen); }

bool PlayerUI::isMobile() const { return player->activity.Is(Activity::Phone); }
bool PlayerUI::isTuningGarage() const { return player->activity.Is(Activity::TuningGarage); }

void PlayerUI::OnWake() {
  Terms::OnLanguageChanged().Subscribe(this, &PlayerUI::RedrawBalances);
  phone->_mobileTabGroup->Initialize();
  for (const Ref<Popup>& screen : _screens) Guarded("initialising a screen", [&] { screen->Initialize(); });
}

// Unlike OnWake, this checks the phone and each screen before use, since a reference may already
// be empty when the scene is torn down.
void PlayerUI::OnDestroy() {
  if (phone) phone->_mobileTabGroup->Dispose();
  for (const Ref<Popup>& screen : _screens) {
    if (screen) screen->Dispose();
  }
}

// OpenMobile may leave the phone closed, so the activity is read again afterwards and the tab is
// chosen only if the phone did open.
void PlayerUI::OpenSettings() {
  OpenMobile();
  if (isMobile()) phone->Select(PhoneTab::Settings);
}

void PlayerUI::ChangeInterface(bool value) {
  for (const Ref<ui::Canvas>& canvas : canvases) canvas->SetEnabled(value);
}

}  // namespace Velmora
