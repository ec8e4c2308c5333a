#pragma once

#include <functional>

#include "engine/core/routine.h"
#include "engine/scene/object.h"
#include "engine/ui/fwd.h"

namespace Velmora {

class MobileTabButton;
class MobileTabGroup;
class PlayerUI;

// The phone's market tab: a second tab group with the warehouse's resource market and the car market, each on a page
// that its own feature fills. The player reaches either from the phone, or from a market site's action button.
class MarketTab : public Component {
 public:
  static MarketTab& Build(PlayerUI& playerUI);

  // Opens the phone when it is closed, then the market tab and the page. The page is shown a frame later, once the
  // phone's own tab group has shown the market tab; `then` runs once the page is shown.
  void SelectWarehouse();
  void SelectCarMarket(std::function<void()> then = {});

  // Columns that fill the tab under its own tab bar: ui::Node(marketTab.warehousePage).
  Ref<ui::Element> warehousePage;
  Ref<ui::Element> carMarketPage;
  Ref<MobileTabButton> _marketTabButton;
  Ref<MobileTabButton> _warehouseButton;
  Ref<MobileTabButton> _carMarketButton;
  Ref<MobileTabGroup> _marketTabGroup;

 private:
  void Select(Ref<MobileTabButton> page, std::function<void()> then = {});
  Routine SelectLater(Ref<MobileTabButton> page, std::function<void()> then);

  Ref<PlayerUI> _playerUI;
};

}  // namespace Velmora
