/*
 * Carries a trade from the request to its outcome. LaunchTrade shows the table with the waiting
 * view over it, and once the controller reports the start, the table is emptied and subscribes to
 * the trade's events. Changes to the offer and to readiness go to the controller, and the table is
 * updated when its events come back. With both sides ready a countdown runs, whose end sends the
 * final confirmation. A reported cancel or success goes through FinishTrade, which ends the
 * subscriptions and hides the windows. Initialize has to come before the first launch.
 */
#include "economy/trades/ui/trades_view.h"

#include <algorithm>
#include <cmath>

#include "economy/trades/trades_controller.h"
#include "economy/trades/ui/add_views.h"
#include "economy/trades/ui/items/item_view.h"
#include "engine/core/time.h"
#include "engine/services/terms.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "player/player.h"
#include "protocol/network.h"
#include "uikit/icons/icon_catalog.h"
#include "uikit/object_pool.h"
#include "uikit/text/text_convector.h"

namespace Velmora::Trades::Ui {
namespace {

constexpr int kPooledViews = 2;

// Button and group are set together here, so a faded button is also one that cannot be pressed.
void Allow(const Ref<ui::Button>& button, const Ref<ui::Element>& group, bool allowed) {
  button->SetInteractable(allowed);
  group->SetOpacity(allowed ? 1 : TradesView::kFadedAlpha);
}

}  // namespace

// ---- The countdown ----

void TradeTimer::Launch() {
  // Starts from zero even when a countdown is under way. The completed flag must be cleared as
  // well, or OnFrame would not report the end of this run.
  _elapsed = 0;
  _completed = false;
  GetObject().SetActive(true);
  Show();
}

void TradeTimer::Stop() { GetObject().SetActive(false); }

bool TradeTimer::IsRunning() const { return GetObject().IsActive() && !_completed; }

void TradeTimer::OnFrame() {
  _elapsed += Time::RealDelta();
  Show();
  if (_elapsed >= Duration && !_completed) {
    // Set before the event goes out, so a handler that asks IsRunning gets false and the same run
    // cannot complete twice.
    _completed = true;
    OnComplete();
    GetObject().SetActive(false);
  }
}

void TradeTimer::Show() {
  if (_fill) _fill->SetValueSilently(std::clamp(_elapsed / Duration, 0.0f, 1.0f));
  // Rounded up, so the text reaches 0 only when the time is over: 2.3 seconds left reads 3. A long
  // frame that overshoots by 1.4 would give -1, which the lower bound turns into 0.
  const int seconds = static_cast<int>(std::ceil(Duration - _elapsed));
  if (_text) _text->SetText(Term("Trades/ConductingTrade", std::max(seconds, 0)));
}

// ---- The waiting view ----

void WaitingView::Initialize() {
  _cancelButton->OnClick.Subscribe(this, &WaitingView::Cancel);
  _closeButton->OnClick.Subscribe(this, &WaitingView::Cancel);
}

void WaitingView::Show(Popup& back, const std::string& partnerName) {
  _text->SetText(Term("Trades/WaitingPlayer", partnerName));
  TradesController& controller = _tradesView->Controller();
  // Clears what an earlier Show may have left, so each event reaches this view once.
  Unsubscribe();
  controller.OnStartTrade.Subscribe(this, &WaitingView::StartTrade);
  // Nothing may come of the request (the other player left, or is trading already): the server's cancel ends the wait.
  controller.OnCancelTrade.Subscribe(this, [this] { _tradesView->FinishTrade(); });
  Popup::Show(back);
}

void WaitingView::Cancel() {
  _tradesView->Controller().CancelTrade();
  Hide();
  // The table was already shown beneath the wait, so it has to be closed too; hiding this view
  // alone would leave a table without a trade.
  _tradesView->FinishTrade();
}

void WaitingView::Hide() {
  Unsubscribe();
  Popup::Hide();
}

void WaitingView::StartTrade() {
  Unsubscribe();
  // Leads back to the popup given to Show, which is the table.
  Back();
}

void WaitingView::Unsubscribe() {
  // Hide can run when no table or player is attached, and Controller() dereferences both
  // unchecked.
  if (!_tradesView || !_tradesView->_player || !_tradesView->_player->TradesController) return;
  TradesController& controller = _tradesView->Controller();
  controller.OnStartTrade.Unsubscribe(this);
  controller.OnCancelTrade.Unsubscribe(this);
}

// ---- The choice of a kind ----

void SelectionView::Initialize() {
  for (size_t i = 0; i < _addViews.size(); ++i) {
    _kindButtons[i]->OnClick.Subscribe(this, [this, i] {
      if (!_tradePopup) return;
      // The chosen screen gets the table as its way back, not this window, so leaving it skips the
      // choice of a kind.
      Popup& back = *_tradePopup;
      Hide();
      _addViews[i]->Show(back);
    });
  }
  _cancelButton->OnClick.Subscribe(this, [this] { Back(); });
  _closeButton->OnClick.Subscribe(this, [this] { Back(); });
}

void SelectionView::Show(Popup& back) {
  _tradePopup = back;
  for (size_t i = 0; i < _addViews.size(); ++i) {
    // The list has to be rebuilt before Available is asked, since the listed kinds answer from it.
    // A kind whose last free item is already on the table is thus faded.
    _addViews[i]->SetItems();
    Allow(_kindButtons[i], _kindGroups[i], _addViews[i]->Available());
  }
  Popup::Show(back);
}

// ---- The success view ----

void SuccessView::Initialize() {
  _okButton->OnClick.Subscribe(this, [this] { Hide(); });
  _closeButton->OnClick.Subscribe(this, [this] { Hide(); });
}

void SuccessView::Show(const std::string& partnerName) {
  _text->SetText(Term("Trades/ExchangeWithCompleted", partnerName));
  // Shown without a popup to go back to, as the table is closed by now.
  Popup::Show();
}

// ---- The table ----

TradesController& TradesView::Controller() const { return *_player->TradesController; }

// Keeps a catalogue that was set earlier and otherwise makes a default one, so the pointer is not
// null.
void TradesView::Initialize() { Initialize(_iconCatalog ? _iconCatalog : std::make_shared<const IconCatalog>()); }

void TradesView::Initialize(std::shared_ptr<const IconCatalog> iconCatalog) {
  _iconCatalog = std::move(iconCatalog);
  _pool = std::make_shared<ObjectPool>(*_itemPrefab, kPooledViews, &GetObject());
  _waitingView->_tradesView = *this;
  _waitingView->Initialize();
  _selectionView->Initialize();
  for (const Ref<AddView>& add : _selectionView->_addViews) {
    // Each screen gets its table first, so its Initialize can already rely on it.
    add->_tradesView = *this;
    add->Initialize();
  }
  _successView->Initialize();
  _addButton->OnClick.Subscribe(this, [this] { _selectionView->Show(*this); });
  _removeButton->OnClick.Subscribe(this, &TradesView::SetItemToRemove);
  _confirmButton->OnClick.Subscribe(this, &TradesView::ConfirmTrade);
  _cancelConfirmButton->OnClick.Subscribe(this, &TradesView::CancelConfirmTrade);
  _closeButton->OnClick.Subscribe(this, &TradesView::CloseTrade);
  // The panel reads this flag when it places a view, so it must be set before the first item
  // arrives. The opposite panel keeps the default false.
  _ownPanel->_canSelect = true;
  _ownPanel->OnItemSelected.Subscribe(this, &TradesView::SetSelectedItem);
}

void TradesView::Dispose() {
  Unsubscribe();
  // Unsubscribe covers the events of a running trade; the start belongs to LaunchTrade and is
  // taken off separately.
  if (_player && _player->TradesController) Controller().OnStartTrade.Unsubscribe(this);
}

std::string TradesView::PartnerName() const {
  return TextConvector::ClanAndNickname(_partner.clanTag, _partner.nickname);
}

void TradesView::LaunchTrade() {
  if (!_player || !_player->TradesController) return;
  // Asked once for each launch and then kept, so the names shown later, even after success, are
  // those of the player the request went to. With no partner function set, a default partner is
  // used.
  _partner = partner ? partner() : TradePartner{};
  TradesController& controller = Controller();
  // At most one subscription, however often the card's button is pressed.
  controller.OnStartTrade.Unsubscribe(this);
  controller.OnStartTrade.Subscribe(this, &TradesView::StartTrade);
  _isWaiting = true;
  controller.StartTrade(_partner.playerId);
  // The table comes first because the waiting view takes it as its way back.
  Show();
  _waitingView->Show(*this, PartnerName());
}

void TradesView::StartTrade() {
  TradesController& controller = Controller();
  // One launch answers to one start: the handler removes itself here, and the next launch adds it
  // again.
  controller.OnStartTrade.Unsubscribe(this);
  _isWaiting = false;
  Subscribe();
  _ownPanel->Clear();
  _oppositePanel->Clear();
  _ownIdText->SetText(Term("Trades/Id", _player->network ? _player->network->userId : -1));
  _oppositeIdText->SetText(Term("Trades/Id", _partner.playerId));
  _oppositeNameText->SetText(PartnerName());
  _timer->Stop();
  // These read the controller's flags and the freshly emptied panels, so they come after the
  // clearing.
  SetReady();
  SetOppositeReady();
  SetButtons();
  _carefulChangeCar->SetActive(false);
  ShowLoading(false);
}

// Ends every subscription of a trade first, so that each start subscribes each handler once.
void TradesView::Subscribe() {
  Unsubscribe();
  TradesController& controller = Controller();
  controller.OnItemAdded.Subscribe(this, &TradesView::AddItem);
  controller.OnItemRemoved.Subscribe(this, &TradesView::RemoveItem);
  controller.OnItemAddFailed.Subscribe(this, &TradesView::ItemAddFailed);
  controller.OnCancelTrade.Subscribe(this, &TradesView::FinishTrade);
  controller.OnSuccessTrade.Subscribe(this, &TradesView::SuccessTrade);
  controller.OnReadyChanged.Subscribe(this, &TradesView::SetReady);
  controller.OnOppositReadyChanged.Subscribe(this, &TradesView::SetOppositeReady);
  controller.OnAllReady.Subscribe(this, &TradesView::LaunchTimer);
  controller.OnCarChanged.Subscribe(this, &TradesView::SetCarefulChangeCar);
}

void TradesView::Unsubscribe() {
  // Done ahead of the check below, because the timer belongs to the table and must be detached
  // even when the player is gone.
  if (_timer) _timer->OnComplete.Unsubscribe(this);
  if (!_player || !_player->TradesController) return;
  TradesController& controller = Controller();
  controller.OnItemAdded.Unsubscribe(this);
  controller.OnItemRemoved.Unsubscribe(this);
  controller.OnItemAddFailed.Unsubscribe(this);
  controller.OnCancelTrade.Unsubscribe(this);
  controller.OnSuccessTrade.Unsubscribe(this);
  controller.OnReadyChanged.Unsubscribe(this);
  controller.OnOppositReadyChanged.Unsubscribe(this);
  controller.OnAllReady.Unsubscribe(this);
  controller.OnCarChanged.Unsubscribe(this);
}

void TradesView::AddItem(const TradeItem& item) {
  // The cast throws if the pool's prefab carries no ItemView, so the prefab must be one.
  auto& view = dynamic_cast<items::ItemView&>(_pool->GetDisabledObject());
  view.SetItem(item, _iconCatalog.get());
  view.GetObject().SetActive(true);
  (item.IsOpposite ? _oppositePanel : _ownPanel)->AddItem(view, item.SlotIndex);
  // The overlay waits for an answer about the own side. A partner's item may arrive meanwhile and
  // must not lift it.
  if (!item.IsOpposite) ShowLoading(false);
  SetButtons();
}

void TradesView::RemoveItem(bool isOpposite, int slot) {
  (isOpposite ? _oppositePanel : _ownPanel)->RemoveItem(slot);
  if (!isOpposite) ShowLoading(false);
  SetButtons();
}

void TradesView::ItemAddFailed() { ShowLoading(false); }

void TradesView::SetButtons() {
  // Remove needs a selection and confirm at least one own item; the partner's items do not count.
  // With all nine own slots filled and nothing selected, only confirm can be pressed.
  Allow(_addButton, _addGroup, !_ownPanel->IsFull());
  Allow(_removeButton, _removeGroup, _ownPanel->SelectedItem() != nullptr);
  Allow(_confirmButton, _confirmGroup, _ownPanel->ItemsCount() > 0);
}

void TradesView::SetReady() {
  const bool isReady = Controller().IsReady;
  // While the own side is ready its offer is locked: the groups that change it give way to the
  // withdraw button.
  _addGroup->SetActive(!isReady);
  _removeGroup->SetActive(!isReady);
  _confirmGroup->SetActive(!isReady);
  _cancelConfirmButton->SetActive(isReady);
  _ownReady->SetActive(isReady);
  ShowLoading(false);
}

void TradesView::SetOppositeReady() {
  const bool isReady = Controller().OppositIsReady;
  _oppositeReady->SetActive(isReady);
  _oppositeReadyText->SetActive(isReady);
  _oppositeNotReadyText->SetActive(!isReady);
}

void TradesView::LaunchTimer() {
  const TradesController& controller = Controller();
  // One confirmation for each countdown: the completion is subscribed at most once.
  _timer->OnComplete.Unsubscribe(this);
  // Both flags are checked again, so the same event stops the countdown when either side is no
  // longer ready.
  if (controller.IsReady && controller.OppositIsReady) {
    _timer->OnComplete.Subscribe(this, &TradesView::ConfirmTradeAfterTimer);
    _timer->Launch();
  } else {
    _timer->Stop();
  }
}

void TradesView::SetCarefulChangeCar() { _carefulChangeCar->SetActive(true); }

void TradesView::FinishTrade() {
  _isWaiting = false;
  Unsubscribe();
  // A start reported after this point would otherwise fill a table that is already closed.
  if (_player && _player->TradesController) Controller().OnStartTrade.Unsubscribe(this);
  _timer->Stop();
  ShowLoading(false);
  // Hides whatever the trade may have open, so callers need not know how far it had got.
  _selectionView->Hide();
  for (const Ref<AddView>& add : _selectionView->_addViews) add->Hide();
  _waitingView->Hide();
  Hide();
}

void TradesView::SuccessTrade() {
  // Comes first so the success window stands alone. The partner is kept, so the name is still
  // known afterwards.
  FinishTrade();
  _successView->Show(PartnerName());
}

// The remove button follows the own side's selection.
void TradesView::SetSelectedItem() { SetButtons(); }

void TradesView::SetItemToRemove() {
  const items::ItemView* selected = _ownPanel->SelectedItem();
  if (!selected || !selected->Item()) return;
  // The card stays in place until the controller reports the removal, which then calls RemoveItem.
  Controller().RemoveItem(selected->Item()->SlotIndex);
}

void TradesView::ConfirmTrade() {
  Controller().ReadyToTrade(true);
  ShowLoading(true);
}

void TradesView::CancelConfirmTrade() {
  Controller().ReadyToTrade(false);
  // Stopped at once, without waiting for the answer, so the countdown cannot confirm a trade that
  // was just withdrawn.
  _timer->OnComplete.Unsubscribe(this);
  _timer->Stop();
  ShowLoading(true);
}

void TradesView::CloseTrade() {
  Controller().CancelTrade();
  _timer->OnComplete.Unsubscribe(this);
  _timer->Stop();
  Back();
}

void TradesView::ConfirmTradeAfterTimer() {
  _timer->OnComplete.Unsubscribe(this);
  Controller().ConfirmTrade();
  // Stays up until FinishTrade or another event lowers it.
  ShowLoading(true);
}

void TradesView::ShowLoading(bool shown) { _loading->SetActive(shown); }

}  // namespace Velmora::Trades::Ui
