/*
 * Builds the phone as a hidden canvas with a side bar, a stack of pages and a waiting overlay.
 * AddTab makes a button and its page together and keeps the buttons in the same order as `_tabs`,
 * which TabButton relies on to find a button by its index. The alerts box is the HUD's own: it
 * moves when the phone opens and closes, and a spacer under the tabs takes its height while the
 * phone is open. Block and Unblock show and hide the overlay.
 */
#include "player/phone/phone.h"

#include "engine/services/terms.h"
#include "engine/ui/element.h"
#include "engine/ui/kit.h"
#include "engine/ui/label.h"
#include "engine/ui/literal.h"
#include "player/check_input_type_is_keyboard.h"
#include "player/player_ui.h"
#include "uikit/tabs/mobile_tab_button.h"
#include "uikit/tabs/mobile_tab_group.h"

namespace Velmora {
namespace {

constexpr float kSideBarWidth = 300;
constexpr float kPagePadding = 24;
constexpr float kCloseButtonRoom = 60;
constexpr float kFooterRoom = 60;  // the side bar's two caption lines of the player's id and server, and a gap

}  // namespace

Phone& Phone::Build(PlayerUI& playerUI) {
  const auto canvas = ui::ScreenCanvas("Phone", ui::Order::kPhone).Hidden().BlockPointer();
  auto& phone = canvas.Add<Phone>();
  phone.mobileCanvas = canvas;

  const auto main = ui::Row(canvas, "Main").Across(ui::Align::Stretch).Gap(0);
  phone.mobile_objects_main = main;
  phone._mobileTabGroup = main.Add<MobileTabGroup>();
  phone.BuildSideBar(main, playerUI);
  phone.pages = ui::Shape(main, "Pages", ui::Theme::kPage).Padding(kPagePadding).Grow();
  const auto close = ui::IconButton(main, "Close", "close").At(ui::Anchor::kTopRight, Vec2(-kPagePadding));
  close->OnClick.Subscribe(&playerUI, &PlayerUI::CloseMobile);
  AddShortcut(*close, Key::P)._workWithCursorNoLoked = true;
  AddShortcut(*close, Key::Escape)._workWithCursorNoLoked = true;

  phone.KeepAlertsClear(playerUI);

  // A canvas of its own, ordered one above the windows, lets the overlay cover those too. As a
  // child of the phone's canvas it goes away with the phone.
  const auto overlay = ui::Scrim(ui::ScreenCanvas(canvas.GetObject(), "Overlay", ui::Order::kWindows + 1), "Waiting");
  ui::Icon(overlay.Dark(), "hourglass_top", 56);
  phone.mobilePanelBlackInactive = overlay.Hidden();
  return phone;
}

// The alerts lie over the HUD. While the phone is open they stand at the foot of its side bar, above the player's id,
// and grow upwards over the free end of the tab list; they go back to the top of the screen when it closes.
void Phone::KeepAlertsClear(PlayerUI& playerUI) {
  const Ref<ui::Element> alerts = playerUI.hud.alerts;
  // Style and position are copied here, before the first opening changes them, so closing can put
  // back exactly these.
  const ui::LayoutStyle overHud = alerts->Style();
  const Vec2 overHudOffset = alerts->Position();
  playerUI.OnMobileOpened.Subscribe(this, [alerts] {
    ui::LayoutStyle& style = alerts->EditStyle();
    style.anchorMin = style.anchorMax = style.pivot = ui::Anchor::kBottomLeft;
    style.maxSize.x = kSideBarWidth - 2 * ui::Theme::kPadding;
    // 24 + 60 = 84 up from the bottom edge, which clears the footer's two lines.
    alerts->SetPosition({ui::Theme::kPadding, kPagePadding + kFooterRoom});
  });
  playerUI.OnMobileClosed.Subscribe(this, [alerts, overHud, overHudOffset] {
    alerts->EditStyle() = overHud;
    alerts->SetPosition(overHudOffset);
  });
}

void Phone::OnWake() { Terms::OnLanguageChanged().Subscribe(this, &Phone::ShowAccount); }

// The tab list gives the alerts the room that they take at its foot, and scrolls when that leaves too little.
void Phone::OnFrame() {
  if (!mobileCanvas->GetObject().IsActive()) return;
  const bool any =
      std::ranges::any_of(_alerts->GetObject().Children(), [](const auto& child) { return child->IsActive(); });
  const float room = any ? _alerts->Size().y : 0;
  // A difference of up to half a unit is left alone, so the style is not edited every frame: 40 to
  // 40.3 changes nothing, 40 to 41 does.
  if (std::abs(_alertsRoom->Style().size.y - room) > 0.5f) _alertsRoom->EditStyle().size.y = room;
}

void Phone::ShowPlayer(std::string_view nickname, int userId, std::string_view serverName) {
  nicknameText->SetText(Literal(nickname));
  // Id and server name are kept because ShowAccount runs again, without arguments, when the
  // language changes.
  _userId = userId;
  _serverName = serverName;
  ShowAccount();
}

void Phone::ShowAccount() {
  userIdText->SetText(Term("Game/User ID").Text() + ": " + std::to_string(_userId));
  serverNameText->SetText(Term("Game/Server").Text() + ": " + Literal(_serverName));
}

void Phone::BuildSideBar(ui::Node parent, PlayerUI& playerUI) {
  // The labels made below are handed to PlayerUI's balance widgets, so that it can fill them; the
  // phone itself never writes the level, experience or balances.
  BalanceWidgets& widgets = playerUI.balances;
  const auto bar = ui::Shape(parent, "SideBar", ui::Theme::kNight).Dark().Width(kSideBarWidth);
  bar.AsColumn().Padding(ui::Theme::kPadding, kPagePadding).Gap(16);

  const auto who = ui::Row(bar, "Player");
  ui::IconTile(who, "person", kWhite, 52).Round();
  const auto lines = ui::Column(who).Gap(0).Grow();
  nicknameText = ui::Heading(lines, "Nickname").Ellipsis();
  widgets.mobile_level = ui::Caption(lines, "Level").Bold().OneLine().Tint(ui::Theme::kGold);

  const auto experience = ui::Column(bar).Gap(6);
  widgets.mobile_exp_slider = ui::Bar(experience, "ExpBar", ui::Theme::kGold);
  widgets.mobile_exp = ui::Caption(experience, "Exp").OneLine();

  const auto wallet = ui::Inset(bar, "Wallet");
  widgets.moneyTextMobile = ui::Price(wallet, "Money", Currency::Money);
  widgets.diamondsTextMobile = ui::Price(wallet, "Diamonds", Currency::Diamonds);
  standing = ui::Column(bar, "Standing").Gap(8);

  // This holds the tab buttons and must hold nothing else, since a child's index here is also its
  // index in `_tabs`.
  _tabList = ui::Scroll(bar, "Tabs").Gap(4).content;
  _alertsRoom = ui::Column(bar, "AlertsRoom");
  _alerts = playerUI.hud.alerts;
  const auto footer = ui::Column(bar, "Footer").Gap(2);
  userIdText = ui::Caption(footer, "UserId").OneLine();
  serverNameText = ui::Caption(footer, "ServerName").Ellipsis();
}

ui::PageParts Phone::AddTab(PhoneTab tab, const std::string& name, const Term& title, ui::Sprite icon) {
  Object& button = ui::MenuItem(_tabList, name, title, std::move(icon)).MinHeight(56).GetObject();
  // The new button starts at the end of the list and moves to its sorted place. With Profile,
  // Items and Map present, Garage goes in at index 1. The tabs may therefore be added in any
  // order.
  const auto place = _tabs.insert(std::ranges::upper_bound(_tabs, tab), tab);
  button.SetSiblingIndex(static_cast<int>(place - _tabs.begin()));

  const ui::PageParts page = ui::Page(pages, name + "Page", title);
  // Keeps a long title from running under the close button in the corner.
  ui::Around(page.title).Padding({.right = kCloseButtonRoom});
  _mobileTabGroup->AddTab(button, page.root.GetObject());
  return page;
}

MobileTabButton& Phone::TabButton(PhoneTab tab) const {
  const auto found = std::ranges::find(_tabs, tab);
  // Asking for a tab that was never added throws, and so does Select, which comes through here.
  if (found == _tabs.end()) throw std::logic_error("The phone has no such tab");
  return _tabList->GetObject().Children()[found - _tabs.begin()]->Require<MobileTabButton>();
}

void Phone::Select(PhoneTab tab) const { _mobileTabGroup->Select(TabButton(tab)); }

void Phone::Block(double seconds) {
  // Without this, the timer of an earlier Block would end the new one too soon: Block(5) at 0 s
  // and again at 3 s must last until 8 s, not 5 s.
  CancelCalls();
  mobilePanelBlackInactive->SetActive(true);
  CallAfter(seconds, &Phone::Unblock);
}

// A timer still pending from Block may call this again later, which only hides the hidden panel; a
// new Block cancels that timer first.
void Phone::Unblock() { mobilePanelBlackInactive->SetActive(false); }

}  // namespace Velmora
