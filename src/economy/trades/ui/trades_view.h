#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/ui/fwd.h"
#include "protocol/wire/prize_item_type.h"
#include "uikit/popup.h"

namespace Velmora {
class IconCatalog;
class ObjectPool;
class Player;
}  // namespace Velmora

namespace Velmora::Trades {
class TradesController;
struct TradeItem;
}  // namespace Velmora::Trades

namespace Velmora::Trades::Ui {

namespace items {
class ItemView;
class ItemsPanel;
}  // namespace items
class AddView;

// What the trade screens read of the player card that the trade was launched from.
struct TradePartner {
  int playerId = -1;  // the account, as the card's reply names it
  std::string nickname;
  std::string clanTag;
  int moneyLimit = 0;  // what the player may still send this player
  int diamondsLimit = 0;
};

// The countdown that both sides' readiness starts: real time, so that a pause of the game does not stretch it.
class TradeTimer : public Component {
 public:
  static constexpr float Duration = 10;  // seconds

  void Launch();
  void Stop();
  bool IsRunning() const;

  Ref<ui::Slider> _fill;
  Ref<ui::Label> _text;

  Event<> OnComplete;

 private:
  void OnFrame() override;
  void Show();

  float _elapsed = 0;
  bool _completed = false;
};

class TradesView;

// Covers the trade popup until the other player has joined.
class WaitingView : public Popup {
 public:
  void Initialize() override;
  void Show(Popup& back, const std::string& partnerName);
  // Sends the cancellation and hides; the trade ends when the server says so.
  void Cancel();
  void Hide() override;

  Ref<TradesView> _tradesView;
  Ref<ui::Label> _text;
  Ref<ui::Button> _cancelButton, _closeButton;

 private:
  void StartTrade();
  void Unsubscribe();
};

// Which of the six kinds to offer; a kind with nothing to offer is faded and cannot be chosen.
class SelectionView : public Popup {
 public:
  void Initialize() override;
  void Show(Popup& back);
  using Popup::Show;

  std::array<Ref<AddView>, 6> _addViews;  // money, diamonds, car, boat, skin, hat
  std::array<Ref<ui::Button>, 6> _kindButtons;
  std::array<Ref<ui::Element>, 6> _kindGroups;
  Ref<ui::Button> _cancelButton, _closeButton;

 private:
  Ref<Popup> _tradePopup;
};

// The trade has been carried out.
class SuccessView : public Popup {
 public:
  void Initialize() override;
  void Show(const std::string& partnerName);
  using Popup::Show;

  Ref<ui::Label> _text;
  Ref<ui::Button> _okButton, _closeButton;
};

// The trade's table: both sides' nine slots, the add, remove and ready buttons, both ready marks and the countdown. The
// player card launches it; it follows the controller from the trade's start to its end, and nothing else.
class TradesView : public Popup {
 public:
  static constexpr float kFadedAlpha = 0.25f;  // of a button that cannot be pressed now

  static TradesView& Build(Player& player);

  void Initialize() override;
  void Initialize(std::shared_ptr<const IconCatalog> iconCatalog);
  void Dispose() override;

  // The player card's Trade button: asks the card's player and waits for them.
  void LaunchTrade();
  // The reactions to the controller, while a trade that this popup asked for runs.
  void StartTrade();
  void AddItem(const TradeItem& item);
  void RemoveItem(bool isOpposite, int slot);
  void ItemAddFailed();
  void FinishTrade();
  void SuccessTrade();
  void SetReady();
  void SetOppositeReady();
  void LaunchTimer();
  void SetCarefulChangeCar();

  // The buttons.
  void SetSelectedItem();
  void SetItemToRemove();
  void ConfirmTrade();
  void CancelConfirmTrade();
  void CloseTrade();
  void ConfirmTradeAfterTimer();

  void ShowLoading(bool shown);
  const TradePartner& Partner() const { return _partner; }
  const IconCatalog* Icons() const { return _iconCatalog.get(); }
  TradesController& Controller() const;
  bool IsWaiting() const { return _isWaiting; }

  Ref<Player> _player;
  // The card's player at the moment of the launch; the scene reads it from the card.
  std::function<TradePartner()> partner;

  Ref<WaitingView> _waitingView;
  Ref<SelectionView> _selectionView;
  Ref<SuccessView> _successView;
  Ref<TradeTimer> _timer;
  Ref<ui::Element> _loading;
  Ref<ui::Label> _ownIdText, _oppositeIdText, _oppositeNameText;
  Ref<items::ItemsPanel> _ownPanel, _oppositePanel;
  Ref<items::ItemView> _itemPrefab;
  Ref<ui::Element> _carefulChangeCar;
  Ref<ui::Element> _ownReady;
  Ref<ui::Element> _oppositeReady, _oppositeReadyText, _oppositeNotReadyText;
  Ref<ui::Button> _addButton, _removeButton, _confirmButton, _cancelConfirmButton, _closeButton;
  Ref<ui::Element> _addGroup, _removeGroup, _confirmGroup;

 private:
  void Subscribe();
  void Unsubscribe();
  void SetButtons();
  std::string PartnerName() const;

  std::shared_ptr<ObjectPool> _pool;
  std::shared_ptr<const IconCatalog> _iconCatalog;
  TradePartner _partner;
  bool _isWaiting = false;  // the start that this popup asked for has not come yet
};

}  // namespace Velmora::Trades::Ui
