// The errands' screens: the offer of a scrap or truck errand, the chest, and the widget of the running errand.

#include "engine/ui/kit.h"
#include "jobs/errands/errands.h"
#include "jobs/errands/world_works_one_time.h"
#include "jobs/player_works.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "rewards/ads/ad_button_look.h"

namespace Velmora {

// Creates the component under the HUD's root and gives it two windows and a widget, each hidden
// until an errand needs it. PlayerWorks is looked up once, here, so it has to be on the player
// before this runs.
Errands& Errands::Build(Player& player, WorldWorksOneTime& works) {
  const Hud& hud = player.playerUI->hud;
  auto& errands = hud.root->GetObject().CreateChild("Errands").Add<Errands>();
  errands._player = player;
  errands._works = works;
  errands._playerWorks = player.Find<PlayerWorks>();

  const auto window = ui::Window(hud.windows, "WorkOneTime", Term("Work/ErrandTitle"), 560);
  // The errand's own name replaces the general title each time OfferWorkOneTime fills the window.
  errands._windowTitle = window.title;
  errands._windowTask = ui::Text(window, "Task");
  const auto reward = ui::Row(window, "Reward").Gap(16);
  ui::Text(reward, "Caption", Term("Work/Reward")).Muted();
  // One window serves both scrap and truck errands, so it holds both amounts. The elements taken
  // with ui::Around below let an amount be switched on or off together with its icon.
  errands._windowMoney = ui::Amount(reward, "Money", ui::CurrencySprite(ui::Currency::Money));
  errands._windowScrap = ui::Amount(reward, "Scrap", "recycling");
  errands._windowMoneyIcon = ui::Around(errands._windowMoney);
  errands._windowScrapIcon = ui::Around(errands._windowScrap);
  const auto take = ui::PrimaryButton(window.footer, "Take", Term("Work/Take"), "check");
  take->OnClick.Subscribe(&errands, &Errands::GetWorkOneTime);
  // Closing only hides the window. The stored ids stay, and the action button can offer the errand
  // again.
  window.close->OnClick.Subscribe(&errands, [&errands] { errands.WorkOneTime_window->SetActive(false); });
  errands.WorkOneTime_window = window.root.Hidden();

  const auto chest = ui::Confirmation(hud.windows, "WorkOneTimeChest", Term("Work/ChestTitle"), Term("Work/ChestOffer"),
                                      Term("Work/ChestOpen"), "redeem");
  errands._chestPrice = ui::Amount(chest, "Price", ui::CurrencySprite(ui::Currency::Money));
  errands._chestOpen = chest.confirm;
  AdButtonLook::Follow(*chest.confirm);
  // The confirm button starts the ad and leaves the window open; it is hidden once the reward
  // arrives, on cancel, or when the player leaves the area.
  errands._chestOpen->OnClick.Subscribe(&errands, &Errands::WorkOneTime_Chest_WindowClick);
  chest.cancel->OnClick.Subscribe(&errands, [&errands] { errands.WorkOneTime_chest_window->SetActive(false); });
  errands.WorkOneTime_chest_window = chest.root.Hidden();

  // Tow errands borrow this widget through ShowDeliveryTaskWidget, which is why its cancel button
  // has to deal with both kinds of errand.
  const auto widget = ui::HudPanel(hud.notices, "WorkOneTimeWidget");
  const auto row = ui::Row(widget).Gap(12);
  const auto words = ui::Column(row).Gap(2).Grow();
  errands._widgetTitle = ui::Text(words, "Title").Bold().OneLine();
  errands._widgetTask = ui::Caption(words, "Task").Muted();
  errands._widgetMoney = ui::Amount(row, "Money", ui::CurrencySprite(ui::Currency::Money), ui::Theme::kTextSize);
  errands._widgetScrap = ui::Amount(row, "Scrap", "recycling", ui::Theme::kTextSize);
  errands._widgetMoneyAmount = ui::Around(errands._widgetMoney);
  errands._widgetScrapAmount = ui::Around(errands._widgetScrap);
  const auto cancel = ui::IconButton(row, "Cancel", "close", 44);
  cancel->OnClick.Subscribe(&errands, &Errands::CancelWorkOneTime);
  errands._widget = widget.Hidden();
  return errands;
}

}  // namespace Velmora
