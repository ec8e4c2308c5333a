/*
 * Builds the phone's market tab with its two inner pages, and opens either one on request. A
 * request goes through Select, which brings up the phone and the market tab, and then SelectLater,
 * which picks the inner page.
 */
#include "economy/market/market_tab.h"

#include "engine/services/terms.h"
#include "engine/ui/kit.h"
#include "player/phone/phone.h"
#include "player/player_ui.h"
#include "uikit/tabs/mobile_tab_button.h"
#include "uikit/tabs/mobile_tab_group.h"

namespace Velmora {

MarketTab& MarketTab::Build(PlayerUI& playerUI) {
  Phone& phone = *playerUI.phone;
  const ui::PageParts page = phone.AddTab(PhoneTab::Market, "Market", Term("Market/Title"), "storefront");
  auto& tab = page.root.Add<MarketTab>();
  tab._playerUI = playerUI;
  tab._marketTabButton = phone.TabButton(PhoneTab::Market);

  const auto bar = ui::TabBar(page, "Tabs");
  const auto stack = ui::Stack(page, "Pages").Grow();
  auto& group = bar.Add<MobileTabGroup>();
  group._continueFromLastButton = true;  // the phone comes back to the market's page it left
  tab._marketTabGroup = group;
  // Makes a tab button and its column as a pair, so the group can show one with the other. The
  // column goes out through `into`, the button as the result.
  const auto addPage = [&](const std::string& name, const char* term, ui::Sprite icon, Ref<ui::Element>& into) {
    const auto button = ui::Tab(bar, name, Term(term), std::move(icon));
    const auto column = ui::Column(stack, name + "Page").Gap(10).Grow();
    into = column;
    return Ref<MobileTabButton>(group.AddTab(button.GetObject(), column.GetObject()));
  };
  tab._warehouseButton = addPage("Warehouse", "Market/Warehouse", "inventory_2", tab.warehousePage);
  tab._carMarketButton = addPage("CarMarket", "Market/CarMarket", "directions_car", tab.carMarketPage);
  return tab;
}

void MarketTab::SelectWarehouse() { Select(_warehouseButton); }
void MarketTab::SelectCarMarket(std::function<void()> then) { Select(_carMarketButton, std::move(then)); }

void MarketTab::Select(Ref<MobileTabButton> page, std::function<void()> then) {
  // Opened only when closed, so a phone already in use is not opened a second time.
  if (!_playerUI->isMobile()) _playerUI->OpenMobile();
  _playerUI->phone->Select(PhoneTab::Market);
  StartRoutine(SelectLater(page, std::move(then)));
}

// The parameters are taken by value because the routine goes on after its caller has returned,
// when references could dangle.
Routine MarketTab::SelectLater(Ref<MobileTabButton> page, std::function<void()> then) {
  co_await NextFrame();
  // Without a page to show, `then` is not run either.
  if (!page) co_return;
  _marketTabGroup->Select(*page);
  if (then) then();
}

}  // namespace Velmora
