// The HUD's regions and its own pieces, the phone and the loading screen.

#include "engine/ui/kit.h"
#include "player/check_input_type_is_keyboard.h"
#include "player/hud/change_pop_up.h"
#include "player/hud/money_booster.h"
#include "player/hud/progress_bar.h"
#include "player/hud/resource_sprites.h"
#include "player/hud/window_close_key.h"
#include "player/phone/phone.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "settings/screenshots.h"
#include "startup/prompts/server_notices.h"
#include "uikit/action_button.h"
#include "uikit/loading_screen.h"

namespace Velmora {
namespace {

namespace Anchor = ui::Anchor;
using ui::Align;

constexpr float kMargin = Hud::kMargin;
constexpr float kGap = 8;
// Used here only to work out the width of the toggle table, so it has to agree with the size of
// the toggles put there.
constexpr float kToggleSize = 56;
constexpr int kTogglesPerRow = 6;

// Lays out the empty regions that the other builders fill, so it has to run before anything that
// takes a place from `hud`.
void BuildRegions(PlayerUI& playerUI) {
  const auto controls = ui::ScreenCanvas("Controls", ui::Order::kControls).Dark();
  const auto root = ui::ScreenCanvas("Hud", ui::Order::kHud).Dark();
  playerUI.canvases = {controls, root};

  Hud& hud = playerUI.hud;
  hud.controls = controls;
  hud.root = root;
  constexpr float kChatHeight = 290;
  // The height is capped because the guidance starts at a fixed place below: 290 for the chat plus
  // a gap of 8 under the top margin. A taller cap has to go through kChatHeight, which moves both.
  hud.chat = ui::Column(root, "ChatRegion").At(Anchor::kTopLeft, {kMargin, -kMargin}).Width(380).MaxHeight(kChatHeight);
  hud.guidance =
      ui::Column(root, "Guidance").At(Anchor::kTopLeft, {kMargin, -(kMargin + kChatHeight + kGap)}).Gap(kGap);

  // Two lines against the right edge: the toolbar, balances and minimap side by side, and the menu
  // below them. The menu thus moves down by itself when the upper line grows.
  const auto corner = ui::Column(root, "Corner").At(Anchor::kTopRight, Vec2(-kMargin)).Across(Align::End);
  const auto top = ui::Row(corner, "Top").Across(Align::Start).Gap(kGap);
  hud.toolbar = ui::Row(top, "Toolbar").Gap(kGap);
  hud.balances = ui::Row(top, "Balances").Gap(kGap);
  hud.minimap = ui::Stack(top, "MinimapRegion");
  hud.menu = ui::Row(corner, "Menu").Gap(kGap);

  // Six toggles of 56 with a gap of 8 after each, less the last gap, make 6 * 64 - 8 = 376 wide.
  // The bottom offset lifts the table over the controls.
  hud.toggles = ui::Table(root, "Toggles", kTogglesPerRow)
                    .At(Anchor::kBottomLeft, {kMargin, Hud::kControlsHeight + kMargin})
                    .Width(kTogglesPerRow * (kToggleSize + kGap) - kGap)
                    .Gap(kGap);
  // A row, growing leftward: a column of two would reach the menu under the minimap on a wide screen.
  hud.actions = ui::Row(root, "Actions")
                    .At(Anchor::kBottomRight, {-kMargin, Hud::kControlsHeight + kGap})
                    .Across(Align::End)
                    .Gap(kGap);
  hud.bottomCenter = ui::Column(root, "BottomCenter").At(Anchor::kBottom, {0, kMargin}).MaxWidth(440).Center();
  hud.notices = ui::Column(root, "Notices").At(Anchor::kTop, {0, -128}).MaxWidth(470).Center().Gap(kGap);

  hud.windows = ui::ScreenCanvas("Windows", ui::Order::kWindows);
  hud.windows->GetObject().Add<WindowCloseKey>(playerUI);
  // Alerts have a canvas of their own, apart from the notices on the HUD's, and start 52 higher:
  // 76 below the top edge against 128.
  const auto alerts = ui::ScreenCanvas("Alerts", ui::Order::kNotices).Dark();
  hud.alerts = ui::Column(alerts).At(Anchor::kTop, {0, -76}).MaxWidth(470).Center().Gap(kGap);
}

void BuildBalances(PlayerUI& playerUI) {
  const Hud& hud = playerUI.hud;
  BalanceWidgets& widgets = playerUI.balances;
  const auto wallet = ui::HudPill(hud.balances, "Wallet").MinHeight(Hud::kSmallButton).Round().Gap(16);
  widgets.moneyText = ui::Price(wallet, "Money", Currency::Money);
  widgets.diamondsText = ui::Price(wallet, "Diamonds", Currency::Diamonds);

  const Color ink = ui::Theme::kHudInk;
  // The popups hang on the HUD's root, not in the wallet's row, and are spaced by hand. Level,
  // clan and experience stand 40 apart at -150, -110 and -70; money, diamonds and resources 45
  // apart at -30, 15 and 60. A new one needs a free step.
  widgets.addExp = ChangePopUp::Build(hud.root, "AddExp", {70, -70}, {}, ink);
  widgets.addExpClan = ChangePopUp::Build(hud.root, "AddExpClan", {138, -110}, {}, ui::Theme::kAccentSoft);
  widgets.addLevel = ChangePopUp::Build(hud.root, "AddLevel", {70, -150}, {}, ui::Theme::kGold);
  widgets.addMoneys = ChangePopUp::Build(hud.root, "AddMoney", {60, -30}, ui::CurrencySprite(Currency::Money), ink);
  widgets.addDiamonds =
      ChangePopUp::Build(hud.root, "AddDiamonds", {60, 15}, ui::CurrencySprite(Currency::Diamonds), ink);
  widgets.addResources =
      ChangePopUp::Build(hud.root, "AddResources", {60, 60}, ResourceSprite(ResourceType::Wood), ink);
}

template <class Offer>
Offer& BuildAction(const Hud& hud, std::string name, const Term& words, ui::Sprite icon) {
  // The button starts hidden, and the Offer component sits on the button's own object and gets the
  // button to work with. Both buttons made this way answer to the same key, so a change of key
  // here changes both.
  const auto button = ui::HudAction(hud.actions, std::move(name), words, std::move(icon)).Hidden();
  AddShortcut(*button, Key::E);
  return button.Add<Offer>(*button);
}

}  // namespace

void BuildHud(Player& player) {
  PlayerUI& playerUI = *player.playerUI;
  // The regions come first: the balances, the action buttons, the notices, the progress bar and
  // the phone's button are all placed in them.
  BuildRegions(playerUI);
  BuildBalances(playerUI);
  playerUI._actionButton = BuildAction<ActionButton>(playerUI.hud, "Action", Term("Game/Action"), "touch_app");
  playerUI._popupTriggerActionButton =
      BuildAction<PopupTriggerActionButton>(playerUI.hud, "Open", Term("Game/Open"), "storefront");
  Screenshots::Build(playerUI);
  playerUI.moneyBooster = MoneyBooster::Build(playerUI.hud.notices);
  playerUI.progressBar = ProgressBar::Build(playerUI.hud.bottomCenter);
  playerUI.serverNotices = ServerNotices::Build(player);
  player._loadingScreen = LoadingScreen::Build();

  // Built before its button, so that the phone is in place by the time a click can open it.
  playerUI.phone = Phone::Build(playerUI);
  const auto open = ui::HudButton(playerUI.hud.menu, "Phone", "smartphone");
  open->OnClick.Subscribe(&playerUI, &PlayerUI::OpenMobile);
  AddShortcut(*open, Key::P);
}

}  // namespace Velmora
