#pragma once

#include <memory>
#include <vector>

#include "economy/car_market/car_market_controller.h"
#include "engine/core/color.h"
#include "engine/core/routine.h"
#include "engine/ui/fwd.h"
#include "player/lot_sorting_type.h"
#include "uikit/icons/icon_catalog.h"
#include "uikit/lists/recycle_view.h"
#include "uikit/object_pool.h"
#include "uikit/popup.h"

namespace Velmora {
class GarageView;
class Player;
}  // namespace Velmora

namespace Velmora::UI::Mobile::Market::CarMarket {
class CarMarketGarage;
class HistoryLotsView;
}  // namespace Velmora::UI::Mobile::Market::CarMarket

namespace Velmora::UI::Market::CarMarket::Creation {
class CreatingLotView;
}

namespace Velmora::UI::Market::CarMarket {

using Velmora::CarMarket::CarLot;
using Velmora::CarMarket::CarLotBid;
using Velmora::CarMarket::CarMarketController;
using Velmora::CarMarket::HistoryLot;

// Whether a lot belongs in a tab; MyBids lists it on the my-bids page. A car that the catalogue lacks is in no class.
bool IsShownIn(LotSortingType type, const CarLot& lot, const Player& player);

// A button beside a player's name that opens their card by account id; one's own shows no icon and opens nothing.
class PlayerButton : public Component {
 public:
  void SetId(int id);
  void Click() const;

  Ref<ui::Button> _button;
  Ref<ui::Element> _icon;
  int _id = -1;

 private:
  void OnWake() override;
};

// The car's picture by catalogue id, a placeholder for one that the catalogue lacks.
const SpriteCatalog& CarIcons();
// The car's name, or "?" for an id that the catalogue lacks.
std::string CarName(int carId);

// One row of the lot list and of the my-bids page.
class CarLotView : public PooledObject {
 public:
  static inline Event<std::shared_ptr<CarLot>> OnOpenLot;
  static inline Event<std::shared_ptr<CarLot>> OnEditLot;
  static inline Event<std::shared_ptr<CarLot>> OnTakeLot;

  void Bind(std::shared_ptr<CarLot> lot);
  void FillInfo();
  // The maximum-bid column shows the player's own bid.
  void SetMyBid();
  void Release() override;

  Ref<ui::Image> _icon;
  Ref<ui::Image> _background;
  Ref<ui::Label> _carName;
  Ref<ui::Label> _nickname;
  Ref<ui::Label> _bidsCount;
  Ref<ui::Label> _maxBid;
  Ref<ui::Label> _takeText;
  Ref<ui::Button> _open;
  Ref<ui::Button> _edit;
  Ref<ui::Button> _take;
  Ref<PlayerButton> _playerButton;
  Color _canTakeColor;
  Color _defaultColor;
  std::shared_ptr<CarLot> _lot;

 private:
  void OnWake() override;
  void OnDisable() override;
  void Unbind();
};

// The rows of the lot list.
class LotsAdapter : public Adapter {
 public:
  void SetLots(std::vector<std::shared_ptr<CarLot>> lots);
  int GetItemCount() const override { return static_cast<int>(_lots.size()); }
  Object& CreateView(int index, Object& parent) override;
  void BindView(Object& view, int index) override;

  Ref<CarLotView> _template;
  std::vector<std::shared_ptr<CarLot>> _lots;
};

// The MyBids tab: the lots won, then those with the player's bid, each under its heading.
class MyBidsScrollView : public Component {
 public:
  void SetLots(const std::vector<std::shared_ptr<CarLot>>& lots, int maxCountBids);

  Ref<CarLotView> _template;
  Ref<ui::Element> _winningContent;
  Ref<ui::Element> _currentContent;
  Ref<ui::Element> _content;
  Ref<ui::Label> _winningBids;
  Ref<ui::Label> _currentBids;
  std::vector<Ref<CarLotView>> _rows;

 private:
  Fresh<std::shared_ptr<ObjectPool>> _pool;
};

}  // namespace Velmora::UI::Market::CarMarket

namespace Velmora::UI::Market::TradingCar {

using namespace Velmora::UI::Market::CarMarket;

// The car market's page under the phone's market tab: the lots in eight tabs, the player's counts against the limits,
// and lot creation while the market was opened at its worker.
class CarMarketView : public Popup {
 public:
  static CarMarketView& Build(Player& player, ui::Element& page);

  void Initialize() override;
  void Dispose() override;
  void Show() override;
  using Popup::Show;
  void Hide() override;

  void SetSortingLots(LotSortingType type);
  void SetHeaderText(LotSortingType type);
  void SetLots();
  void SetCountsTexts();
  void CheckCountCars(int own);
  void OpenLot(std::shared_ptr<CarLot> lot);
  void SetCarInGarage(const std::shared_ptr<CarLot>& lot);
  void TakeLot(const std::shared_ptr<CarLot>& lot);
  void OpenGarageFromHistory(const std::shared_ptr<HistoryLot>& record);
  void CreateLot();

  LotSortingType _currentSortingType = LotSortingType::All;
  Ref<Player> _player;
  Ref<LotsAdapter> _lotsAdapter;
  Ref<RecycleView> _lotsList;
  Ref<GarageView> _garageView;
  Ref<UI::Mobile::Market::CarMarket::CarMarketGarage> _carMarketGarage;
  Ref<Creation::CreatingLotView> _creatingLotView;
  Ref<MyBidsScrollView> _myBids;
  Ref<UI::Mobile::Market::CarMarket::HistoryLotsView> _historyLotsView;
  Ref<ui::Element> _goToPort;
  Ref<ui::Element> _createLotPanel;
  Ref<ui::Label> _createLotText;
  Ref<ui::Button> _createButton;
  std::vector<Ref<ui::Button>> _tabs;  // by LotSortingType
  Ref<ui::Button> _historyButton;
  Ref<ui::Label> _myLotsText;
  Ref<ui::Label> _myBidsText;
  Ref<ui::Element> _loadingPanel;
  Ref<ui::Element> _noLots;
  Ref<ui::Label> _headerBid;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Routine CheckTuning(std::shared_ptr<CarLot> lot);
  CarMarketController& Market() const;

  bool _shown = false;  // subscribed to the lots
};

}  // namespace Velmora::UI::Market::TradingCar
