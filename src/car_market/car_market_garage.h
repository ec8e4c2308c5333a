#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "car_market/car_market_view.h"
#include "engine/core/color.h"
#include "engine/core/time.h"
#include "engine/ui/fwd.h"
#include "uikit/lists/recycle_view.h"
#include "uikit/popup.h"

namespace Velmora::UI::Market::CarMarket::Tuning {
class TuningView;
}

namespace Velmora::UI::Mobile::Market::CarMarket {

using namespace Velmora::UI::Market::CarMarket;

// The question that every sending action of the market passes through.
class ConfirmView : public Popup {
 public:
  enum class ConfirmType : int { DeleteLot = 0, CreateBid = 1, ChangeBid = 2, CancelBid = 3, AcceptBid = 4 };

  void Initialize() override;
  void SetAction(ConfirmType type, std::function<void()> action);
  void Confirm();
  void Hide() override;

  Ref<ui::Button> _confirmButton;
  Ref<ui::Button> _cancelButton;
  Ref<ui::Label> _text;

 private:
  std::function<void()> _action;
};

// The bid entry: a new bid, or a change of the player's bid.
class PlaceBidView : public Popup {
 public:
  static constexpr int32_t MaxPrice = 999'999'999;
  static constexpr Color RedColor{1, 0.16f, 0.2f, 1};

  void Initialize() override;
  void ShowForCreation(std::shared_ptr<CarLot> lot);
  void ShowForEdit(std::shared_ptr<CarLot> lot);
  void Show() override;
  using Popup::Show;
  void Hide() override;
  void SetPriceStep();
  void OnValueChanged(const std::string& text);
  void CheckStep();
  void PlaceBid();

  Ref<ui::InputField> _inputField;
  Ref<ui::Label> _title;
  Ref<ui::Label> _priceStep;
  Ref<ui::Label> _priceStepDesctiption;
  Ref<ui::Label> _nextBid;
  Ref<ui::Button> _placeButton;
  Ref<ui::Button> _cancelButton;
  Ref<ConfirmView> _confirmView;
  Ref<Player> _player;
  std::shared_ptr<CarLot> _lot;
  int32_t CurrentPrice = 0;
};

// One of the sort screen's choices.
class SortButton : public Component {
 public:
  void Select();
  void Unselect();

  Ref<ui::Element> _selectedObject;
  Ref<ui::Button> _button;
};

enum class SortBidsType : int {
  ByAmountHighestToLowest = 0,
  ByAmountLowestToHighest = 1,
  ByDateNewToOld = 2,
  ByBidDateOldestToNewest = 3,
};

// The order of the owner's bids list.
class SortBidsView : public Popup {
 public:
  void Initialize() override;
  void Sort(SortBidsType type);
  void Apply();
  void ResetSort() { Sort(SortBidsType::ByAmountHighestToLowest); }

  std::vector<Ref<SortButton>> _buttons;  // by SortBidsType
  Ref<ui::Button> _applyButton;
  SortBidsType _sortBidsType = SortBidsType::ByAmountHighestToLowest;
};

// One bid in the owner's list.
class BidView : public Component {
 public:
  static inline Event<std::shared_ptr<CarLotBid>> OnAcceptBid;

  void Bind(std::shared_ptr<CarLotBid> bid);
  void FillInfo();
  void SetTimer();

  Ref<ui::Image> _icon;
  Ref<ui::Label> _nickname;
  Ref<ui::Label> _time;
  Ref<ui::Label> _price;
  Ref<ui::Button> _accept;
  Ref<PlayerButton> _playerButton;
  std::shared_ptr<CarLotBid> _bid;

 private:
  void OnWake() override;
  void OnDisable() override;
};

class BidsAdapter : public Adapter {
 public:
  void SetData(std::vector<std::shared_ptr<CarLotBid>> bids);
  int GetItemCount() const override { return static_cast<int>(_bids.size()); }
  Object& CreateView(int index, Object& parent) override;
  void BindView(Object& view, int index) override;

  Ref<BidView> _template;
  std::vector<std::shared_ptr<CarLotBid>> _bids;
};

// The owner's list of a lot's bids, while it is shown subscribed to them.
class BidsView : public Popup {
 public:
  // In the order of the sort screen's type.
  static std::vector<std::shared_ptr<CarLotBid>> Sorted(std::vector<std::shared_ptr<CarLotBid>> bids,
                                                        SortBidsType type);

  void Initialize() override;
  void SetLot(std::shared_ptr<CarLot> lot);
  void Show() override;
  using Popup::Show;
  void Hide() override;
  void SetTitle();
  void CheckUpdatingBids(const std::shared_ptr<CarLot>& lot);
  void OpenSortView();

  Ref<BidsAdapter> _bidsAdapter;
  Ref<SortBidsView> _sortView;
  Ref<ui::Label> _title;
  Ref<ui::Button> _sortButton;
  Ref<ui::Button> _closeButton;
  Ref<ui::Element> _noBids;
  Ref<Player> _player;
  std::shared_ptr<CarLot> _lot;

 private:
  bool _subscribed = false;
};

// One sale of the history.
class HistoryLotView : public Component {
 public:
  static inline Event<std::shared_ptr<HistoryLot>> OnOpenGarage;

  void Bind(std::shared_ptr<HistoryLot> record);

  Ref<ui::Image> _icon;
  Ref<ui::Label> _carName;
  Ref<ui::Label> _seller;
  Ref<ui::Label> _buyer;
  Ref<ui::Label> _price;
  Ref<ui::Label> _time;
  Ref<ui::Button> _garageButton;
  Ref<PlayerButton> _sellerButton;
  Ref<PlayerButton> _buyerButton;
  std::shared_ptr<HistoryLot> _record;

 private:
  void OnWake() override;
};

class HistoryAdapter : public Adapter {
 public:
  void SetLots(std::vector<std::shared_ptr<HistoryLot>> lots);
  int GetItemCount() const override { return static_cast<int>(_lots.size()); }
  Object& CreateView(int index, Object& parent) override;
  void BindView(Object& view, int index) override;

  Ref<HistoryLotView> _template;
  std::vector<std::shared_ptr<HistoryLot>> _lots;
};

// The sales of the last day, newest first.
class HistoryLotsView : public Popup {
 public:
  static constexpr int kHours = 24;

  void Initialize() override;
  void Show() override;
  using Popup::Show;
  void OnHistoryUpdated();

  Ref<HistoryAdapter> _historyAdapter;
  Ref<ui::Label> _title;
  Ref<ui::Button> _closeButton;
  Ref<ui::Element> _noSales;
  Ref<Player> _player;
};

// Over the garage's stage while it shows a lot's car or a sold one: who sells, the bids, the time left, and the
// actions that the player's relation to the lot allows.
class CarMarketGarage : public Component {
 public:
  void Initialize();
  void SetLot(std::shared_ptr<CarLot> lot);
  void FillInfo();
  void SetTimer();
  void UpdateTimer(double deltaSeconds);
  void SetHistoryLot(const std::shared_ptr<HistoryLot>& record);
  void AcceptBid(const std::shared_ptr<CarLotBid>& bid);
  // Closes the garage and this overlay.
  void Back();
  // The timer's text for the time left; "-" at zero, and nothing for less than a minute.
  static std::string TimerText(Milliseconds left);

  Ref<GarageView> _garageView;
  Ref<ui::Element> _window;  // the window that holds the garage and this overlay
  Ref<ui::Label> _title;
  Ref<Velmora::UI::Market::CarMarket::Tuning::TuningView> _tuningView;
  Ref<ConfirmView> _confirmView;
  Ref<PlaceBidView> _placeBidView;
  Ref<BidsView> _bidsView;
  Ref<Player> _player;

  Ref<ui::Element> _timerPanel;
  Ref<ui::Element> _ownBidPanel;
  Ref<ui::Element> _bidsCountPanel;
  Ref<ui::Element> _maxBidPanel;
  Ref<ui::Element> _soldLotPanel;
  Ref<ui::Element> _buyerPanel;
  Ref<ui::Element> _sellingPricePanel;
  Ref<ui::Element> _minimalSalePricePanel;

  Ref<ui::Button> _showTuningButton;
  Ref<ui::Button> _deleteLotButton;
  Ref<ui::Button> _backButton;
  Ref<ui::Button> _placeBidButton;
  Ref<ui::Button> _changeBidButton;
  Ref<ui::Button> _cancelBidButton;
  Ref<ui::Button> _viewBidsButton;

  Ref<ui::Label> _timerText;
  Ref<ui::Label> _sellerName;
  Ref<ui::Label> _bidsCountText;
  Ref<ui::Label> _maxBidText;
  Ref<ui::Label> _maxBidderText;
  Ref<ui::Label> _ownBidText;
  Ref<ui::Label> _viewBidsText;
  Ref<ui::Label> _buyerText;
  Ref<ui::Label> _sellingPriceText;
  Ref<ui::Label> _minimalSalePriceText;

  std::shared_ptr<CarLot> _lot;
  std::shared_ptr<HistoryLot> _historyLot;
  Milliseconds _currentTimer{-1};  // the time left; below zero: no countdown

 private:
  void OnFrame() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Unsubscribe();
  const TuningData* ShownTuning() const;
};

// Builds the market garage with its bid entry, confirmation, bids list and sort screen, and the history list, over the
// phone. The confirmation is built last, over the others.
struct CarMarketScreens {
  Ref<CarMarketGarage> garage;
  Ref<HistoryLotsView> history;
  Ref<ConfirmView> confirm;
  Ref<PlaceBidView> placeBid;
  Ref<BidsView> bids;
  Ref<SortBidsView> sort;
  Ref<ui::Element> loading;  // over the garage while a lot's tuning is awaited
};
CarMarketScreens BuildCarMarketGarage(Player& player, ui::Node overPhone);
CarMarketScreens BuildHistoryAndConfirmation(Player& player, ui::Node overPhone, CarMarketScreens screens);

}  // namespace Velmora::UI::Mobile::Market::CarMarket
