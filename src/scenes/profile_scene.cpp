/*
 * Adds the profile tab to the phone and lays the skin selector and the nickname view in one row.
 * PlayerUI keeps both views, and its own methods answer the selector's two events. The phone has
 * to exist beforehand, since AddTab is called on it at once.
 */
#include "engine/ui/kit.h"
#include "player/phone/phone.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "social/profile/characters_checker.h"
#include "social/profile/nickname_view.h"
#include "social/profile/skin_selector_view.h"

namespace Velmora {

// The phone's profile page: the look with its live preview, and the nickname.
void BuildProfile(Player& player) {
  PlayerUI& playerUI = *player.playerUI;
  const ui::PageParts page = playerUI.phone->AddTab(PhoneTab::Profile, "Profile", Term("Mobile/Profile"), "person");
  playerUI.CharactersChecker = page.root.Add<CharactersChecker>();
  const auto row = ui::Row(page, "Cards").Across(ui::Align::Start).Gap(ui::Theme::kGap).Grow();
  SkinSelectorView& selector = SkinSelectorView::Build(row, playerUI);
  playerUI._skinSelectorView = selector;
  selector.SkinChanged.Subscribe(&playerUI, &PlayerUI::OnSkinSelectorViewSkinChanged);
  selector.SelectRequested.Subscribe(&playerUI, &PlayerUI::OnSkinSelectorViewSelectRequested);
  NicknameView& nickname = NicknameView::Build(row, playerUI);
  nickname.Initialize();
  playerUI.nicknameView = nickname;
  // Refreshing on this event renews the page at each opening rather than once at build time.
  playerUI.OnMobileOpened.Subscribe(&playerUI, &PlayerUI::RefreshProfile);
}

}  // namespace Velmora
