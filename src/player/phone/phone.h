#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/kit/windows.h"

namespace Velmora {

class MobileTabButton;
class MobileTabGroup;
class PlayerUI;

// The places of the phone's tabs, from the top. The first that exists is the one the phone opens on.
enum class PhoneTab { Profile, Garage, Items, Factories, Map, Clan, Business, Market, Tops, Admin, Settings };

// The in-game menu: the player's level and balances and a tab for each feature, beside the open page.
// PlayerUI opens and closes it.
class Phone : public Component {
 public:
  static Phone& Build(PlayerUI& playerUI);

  // The tab's button is called `name`, and its page that with "Page" added. The page is active while the tab is open.
  //
  //   const ui::PageParts page = playerUI.phone->AddTab(PhoneTab::Garage, "Garage", Term("Mobile/Garage"), "garage");
  ui::PageParts AddTab(PhoneTab tab, const std::string& name, const Term& title, ui::Sprite icon);
  MobileTabButton& TabButton(PhoneTab tab) const;
  // While the phone is open.
  void Select(PhoneTab tab) const;

  // Names the player in the side bar, and keeps the words in the interface language.
  void ShowPlayer(std::string_view nickname, int userId, std::string_view serverName);

  // Takes no input for that long, or until Unblock: for a request whose answer is awaited.
  void Block(double seconds);
  void Unblock();

  Ref<ui::Canvas> mobileCanvas;          // also the parent of screens that take the whole phone
  Ref<ui::Element> mobile_objects_main;  // the side bar and the pages
  Ref<ui::Element> pages;                // a stack; also the parent of sub-pages
  Ref<MobileTabGroup> _mobileTabGroup;
  Ref<ui::Element> standing;  // a column of the side bar under the balances, for what the player holds: the VIP level
  Ref<ui::Label> nicknameText;
  Ref<ui::Label> userIdText;
  Ref<ui::Label> serverNameText;

 private:
  void OnWake() override;
  void OnFrame() override;
  void BuildSideBar(ui::Node parent, PlayerUI& playerUI);
  void KeepAlertsClear(PlayerUI& playerUI);
  void ShowAccount();

  Ref<ui::Element> _tabList;
  Ref<ui::Element> _alertsRoom;  // as tall as the alerts that stand over the side bar's foot
  Ref<ui::Element> _alerts;
  std::vector<PhoneTab> _tabs;  // in the list's order
  Ref<ui::Element> mobilePanelBlackInactive;
  int _userId = 0;
  std::string _serverName;
};

}  // namespace Velmora
