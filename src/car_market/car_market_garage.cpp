/*
 * Runs the market's screens for one car lot or one past sale, and builds their widgets. The two
 * builders at the end create and link the parts, and CarMarketGarage::Initialize then hooks up the
 * buttons. SetLot follows a live lot through its change event, while SetHistoryLot shows a
 * finished sale. Placing, cancelling, deleting and accepting all go through the shared
 * ConfirmView, which holds the action until the player agrees and then lets it call the player's
 * CarMarketController. Bids and history come back through that controller's events, which refill
 * the recycled lists.
 */
#include "car_market/car_market_garage.h"

#include <algorithm>

#include "car_market/money_entry.h"
#include "economy/car_market/tuning/tuning_view.h"
#include "engine/core/format.h"
#include "engine/services/terms.h"
#include "engine/ui/kit.h"
#include "engine/ui/literal.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "tuning/garage/garage_page.h"
#include "tuning/garage/garage_view.h"
#include "uikit/text/string_extencion.h"

namespace Velmora::UI::Mobile::Market::CarMarket {

// ConfirmView

void ConfirmView::Initialize() {
  _confirmButton->OnClick.Subscribe(this, &ConfirmView::Confirm);
  _cancelButton->OnClick.Subscribe(this, [this] { Hide(); });
}

// Keeps one action at a time: a second call before the answer replaces the first question and its
// action. The text is set before the popup shows.
void ConfirmView::SetAction(ConfirmType type, std::function<void()> action) {
  // Indexed by the number of ConfirmType, so the order must match the enum: CancelBid is 3 and
  // takes "Market/ConfirmRemoveText". A new type needs its term at the same position, or the
  // lookup reads past the end.
  static constexpr const char* kTerms[] = {"Market/ConfirmDeleteLotText", "Market/ConfirmCreateText",
                                           "Market/ConfirmChangeText", "Market/ConfirmRemoveText",
                                           "Market/ConfirmAcceptText"};
  _action = std::move(action);
  _text->SetText(Term(kTerms[static_cast<int>(type)]));
  Show();
}

// The action is taken out before it runs, so that a second press finds none.
void ConfirmView::Confirm() {
  std::function<void()> action = std::move(_action);
  // A moved-from std::function is valid but unspecified, so it is emptied explicitly.
  _action = nullptr;
  // Runs before Hide, which clears _action again. An action that called SetAction itself would
  // therefore lose its new question.
  if (action) action();
  Hide();
}

// Drops the pending action on every way out, so a cancelled question leaves nothing for a later
// Confirm to run.
void ConfirmView::Hide() {
  _action = nullptr;
  Popup::Hide();
}

// PlaceBidView

void PlaceBidView::Initialize() {
  _placeButton->OnClick.Subscribe(this, &PlaceBidView::PlaceBid);
  _cancelButton->OnClick.Subscribe(this, [this] { Hide(); });
  _inputField->OnChanged.Subscribe(this, &PlaceBidView::OnValueChanged);
}

void PlaceBidView::ShowForCreation(std::shared_ptr<CarLot> lot) {
  _lot = std::move(lot);
  _title->SetText(Term("Market/PlaceBid"));
  _placeButton->SetText(Term("Market/Place"));
  Show();
}

// Needs a lot that is not null, since PlayerBid is read before Show makes its check; the garage's
// button handler tests for it first.
void PlaceBidView::ShowForEdit(std::shared_ptr<CarLot> lot) {
  _lot = std::move(lot);
  // The price is set along with the field's text, so that CheckStep in Show already judges the
  // existing bid. If that bid is itself the highest, it falls in the refused band and the button
  // stays off until the amount is changed.
  CurrentPrice = _lot->PlayerBid;
  _inputField->SetText(StringExtencion::ToNumberString(CurrentPrice));
  _title->SetText(Term("Market/ChangeBid"));
  _placeButton->SetText(Term("Market/Edit"));
  Show();
}

// Does nothing without a lot. The lot's change event keeps the next accepted amount current while
// the popup is open, and Hide ends that subscription.
void PlaceBidView::Show() {
  if (!_lot) return;
  SetPriceStep();
  _lot->OnDataChanged.Subscribe(this, &PlaceBidView::SetPriceStep);
  CheckStep();
  Popup::Show();
}

// Only the subscription ends here. The lot is kept, and a repeated call does no harm, which
// matters because the garage's Back hides this popup whether or not it is open.
void PlaceBidView::Hide() {
  if (_lot) _lot->OnDataChanged.Unsubscribe(this);
  Popup::Hide();
}

// Shows the lowest amount that beats the highest bid: with a highest bid of 1000 and a step of 100
// it reads 1100. The sum is made in 64 bits so that two large 32-bit amounts cannot overflow.
void PlaceBidView::SetPriceStep() {
  if (_lot)
    _priceStep->SetText(StringExtencion::ToNumberString(static_cast<int64_t>(_lot->CurrentMaxBid) + _lot->PriceStep));
}

void PlaceBidView::OnValueChanged(const std::string& text) {
  CurrentPrice = MoneyEntry::Apply(*_inputField, text);
  CheckStep();
}

// Decides whether the entered amount may be sent, and colours the hint to match. It has to run
// after each change of CurrentPrice, as the button keeps its last state otherwise.
void PlaceBidView::CheckStep() {
  if (!_lot) return;
  const int64_t next = static_cast<int64_t>(_lot->CurrentMaxBid) + _lot->PriceStep;
  // Refused are amounts that reach the highest bid without a full step above it. With a highest
  // bid of 1000 and a step of 100, 1000 to 1099 are refused, while 999 and 1100 both pass: a bid
  // below the highest is allowed.
  const bool inRefusedBand = _lot->CurrentMaxBid <= CurrentPrice && CurrentPrice < next;
  // Being short of money or entering zero also turns the button off, but without the red, which is
  // kept for the refused band.
  _placeButton->SetInteractable(CurrentPrice > 0 && _player->money >= CurrentPrice && !inRefusedBand);
  _inputField->textColor = inRefusedBand ? RedColor : ui::Theme::kInk;
  _nextBid->SetColor(inRefusedBand ? RedColor : ui::Theme::kMutedInk);
  _priceStep->SetColor(inRefusedBand ? RedColor : ui::Theme::kInk);
  _priceStepDesctiption->SetColor(inRefusedBand ? RedColor : ui::Theme::kMutedInk);
}

void PlaceBidView::PlaceBid() {
  if (!_lot) return;
  // HasBid picks only the wording of the question. A new bid and a changed one go out through the
  // same PlaceBid call.
  const auto type = _lot->HasBid ? ConfirmView::ConfirmType::ChangeBid : ConfirmView::ConfirmType::CreateBid;
  // The lot's id and the price are captured by value, so what is sent is what the player was asked
  // about, even if the field or the lot changes before the answer. The player is checked again
  // when the action runs, as that happens later.
  _confirmView->SetAction(type, [player = _player, lotId = _lot->LotId, price = CurrentPrice] {
    if (player && player->CarMarketController) player->CarMarketController->PlaceBid(lotId, price);
  });
  Hide();
}

// SortButton, SortBidsView

void SortButton::Select() {
  _selectedObject->SetActive(true);
  _button->SetInteractable(false);
  _button->SetSelected(true);
}

void SortButton::Unselect() {
  _selectedObject->SetActive(false);
  _button->SetInteractable(true);
  _button->SetSelected(false);
}

// The buttons must be in _buttons before this runs, in the order of SortBidsType, because a
// button's index is cast straight to the type. ResetSort at the end marks the first one.
void SortBidsView::Initialize() {
  _applyButton->OnClick.Subscribe(this, &SortBidsView::Apply);
  for (size_t i = 0; i < _buttons.size(); ++i)
    _buttons[i]->_button->OnClick.Subscribe(this, [this, i] { Sort(static_cast<SortBidsType>(i)); });
  ResetSort();
}

// Records the order and moves the mark, but does not touch the list. BidsView reads _sortBidsType
// the next time it receives bids.
void SortBidsView::Sort(SortBidsType type) {
  _sortBidsType = type;
  for (const Ref<SortButton>& button : _buttons) button->Unselect();
  const auto index = static_cast<size_t>(type);
  if (index < _buttons.size()) _buttons[index]->Select();
}

void SortBidsView::Apply() { Back(); }

// BidView, BidsAdapter

void BidView::OnWake() {
  _accept->OnClick.Subscribe(this, [this] {
    if (_bid) OnAcceptBid(_bid);
  });
}

// Rows are reused for other bids, so the old bid's subscription must go before _bid is replaced;
// otherwise changes to the old bid would still refill this row. A null bid leaves the row's last
// texts in place.
void BidView::Bind(std::shared_ptr<CarLotBid> bid) {
  if (_bid) _bid->OnDataChanged.Unsubscribe(this);
  _bid = std::move(bid);
  if (!_bid) return;
  _bid->OnDataChanged.Subscribe(this, &BidView::FillInfo);
  FillInfo();
}

// The bid is kept but no longer followed. A row that is enabled again gets updates only after
// another Bind.
void BidView::OnDisable() {
  if (_bid) _bid->OnDataChanged.Unsubscribe(this);
}

void BidView::FillInfo() {
  if (!_bid) return;
  // The bid does not own its lot, so the lot may be gone by now; the row is then still filled,
  // only without a car's icon name.
  const std::shared_ptr<CarLot> lot = _bid->Lot.lock();
  _icon->SetSprite(CarIcons().GetSprite(lot ? std::to_string(lot->CarId) : ""));
  _nickname->SetText(Literal(_bid->Username));
  _price->SetText(StringExtencion::ToNumberString(_bid->Price));
  _playerButton->SetId(_bid->UserId);
  SetTimer();
}

// Minutes under half an hour are counted, and hours in full: a bid of 26 hours ago reads 26.
void BidView::SetTimer() {
  const auto age = std::chrono::duration_cast<std::chrono::minutes>(Network::ServerNow() -
                                                                    UtcFromUnixMilliseconds(_bid->UpdateTime));
  // The cast cuts off part minutes. An age of 29 minutes reads as 29 minutes, 45 as half an hour,
  // and 119 as 1 hour. A time slightly ahead of the server's clock gives zero or less and reads as
  // just now.
  const int64_t minutes = age.count();
  if (minutes < 1) return _time->SetText(Term("Market/JustNow"));
  if (minutes < 30) return _time->SetText(Term("Market/MinutesAgo", minutes));
  if (minutes < 60) return _time->SetText(Term("Market/HalfHourAgo"));
  _time->SetText(Term("Market/HoursAgo", minutes / 60));
}

void BidsAdapter::SetData(std::vector<std::shared_ptr<CarLotBid>> bids) {
  _bids = std::move(bids);
  OnDataChange();
}

// Copies the hidden template row. The copy starts inactive, so it does not appear before it has
// been bound.
Object& BidsAdapter::CreateView(int, Object& parent) {
  return Instantiate(_template->GetObject(), {.parent = &parent, .active = false});
}

void BidsAdapter::BindView(Object& view, int index) {
  // An index outside the current data is ignored, which leaves the row as it was instead of
  // reading past the vector.
  if (index >= 0 && index < GetItemCount()) view.Require<BidView>().Bind(_bids[index]);
}

// BidsView

std::vector<std::shared_ptr<CarLotBid>> BidsView::Sorted(std::vector<std::shared_ptr<CarLotBid>> bids,
                                                         SortBidsType type) {
  const auto byPrice = [](const auto& a, const auto& b) { return a->Price < b->Price; };
  const auto byTime = [](const auto& a, const auto& b) { return a->UpdateTime < b->UpdateTime; };
  // Descending orders swap the arguments of the comparison rather than negate it, since a negated
  // "less" would call equal bids smaller than each other and break the sort's contract. The sort
  // is stable: amounts 500, 700, 500 from A, B, C come out highest first as B, A, C.
  switch (type) {
    case SortBidsType::ByAmountHighestToLowest:
      std::ranges::stable_sort(bids, [&](const auto& a, const auto& b) { return byPrice(b, a); });
      break;
    case SortBidsType::ByDateNewToOld:
      std::ranges::stable_sort(bids, [&](const auto& a, const auto& b) { return byTime(b, a); });
      break;
    case SortBidsType::ByBidDateOldestToNewest: std::ranges::stable_sort(bids, byTime); break;
    // Covers ByAmountLowestToHighest, and any value outside the enum.
    default: std::ranges::stable_sort(bids, byPrice); break;
  }
  return bids;
}

// Needs _sortView and _player with its CarMarketController in place. It initializes the sort
// screen too, so the garage does not have to.
void BidsView::Initialize() {
  _sortView->Initialize();
  _sortButton->OnClick.Subscribe(this, &BidsView::OpenSortView);
  _closeButton->OnClick.Subscribe(this, [this] { Hide(); });
  _player->CarMarketController->OnCloseMarket.Subscribe(this, [this] { Hide(); });
}

// Opening a lot starts from the highest amount first again, whatever order was chosen for the
// previous one.
void BidsView::SetLot(std::shared_ptr<CarLot> lot) {
  _lot = std::move(lot);
  _sortView->ResetSort();
  Show();
}

void BidsView::Show() {
  if (!_lot) return;
  // The flag holds the subscription to one per opening, as Show may run again while the list is
  // already subscribed.
  if (!_subscribed) {
    _player->CarMarketController->OnBidsUpdated.Subscribe(this, &BidsView::CheckUpdatingBids);
    _player->CarMarketController->SubscribeOnBids(true, _lot->LotId);
    _subscribed = true;
  }
  SetTitle();
  // Rows and the "no bids" notice are both cleared until CheckUpdatingBids brings the answer, so
  // neither another lot's bids nor a premature "no bids" is seen.
  _bidsAdapter->SetData({});
  _noBids->SetActive(false);
  Popup::Show();
}

// Reached from several paths: the close button, the market's closing, accepting a bid, and the
// garage's Back. The flag makes sure the controller is told to stop only once. _lot must still be
// the subscribed lot here, as its id ends the subscription.
void BidsView::Hide() {
  if (_subscribed && _lot) {
    _player->CarMarketController->SubscribeOnBids(false, _lot->LotId);
    _player->CarMarketController->OnBidsUpdated.Unsubscribe(this);
    _subscribed = false;
  }
  Popup::Hide();
}

void BidsView::SetTitle() {
  if (_lot) _title->SetText(Term("Market/ViewBids", _lot->BidsCount));
}

void BidsView::CheckUpdatingBids(const std::shared_ptr<CarLot>& lot) {
  // Compares the objects, not their ids: an update counts only if it carries the very CarLot that
  // was given to SetLot.
  if (!lot || lot != _lot) return;
  // Sorted works on its own copy, so the lot's list of bids keeps its order.
  _bidsAdapter->SetData(Sorted(lot->Bids, _sortView->_sortBidsType));
  _noBids->SetActive(lot->Bids.empty());
  SetTitle();
}

void BidsView::OpenSortView() { _sortView->Show(*this); }

// HistoryLotView, HistoryAdapter, HistoryLotsView

void HistoryLotView::OnWake() {
  _garageButton->OnClick.Subscribe(this, [this] {
    if (_record) OnOpenGarage(_record);
  });
}

// Fills the row once. A sale is finished, so unlike BidView there is no change event to follow; a
// null record leaves the old texts.
void HistoryLotView::Bind(std::shared_ptr<HistoryLot> record) {
  _record = std::move(record);
  if (!_record) return;
  _icon->SetSprite(CarIcons().GetSprite(std::to_string(_record->CarId)));
  _carName->SetText(Literal(CarName(_record->CarId)));
  _seller->SetText(Literal(_record->SellerName));
  _buyer->SetText(Literal(_record->BuyerName));
  _price->SetText(StringExtencion::ToNumberString(_record->Price));
  _sellerButton->SetId(_record->SellerId);
  _buyerButton->SetId(_record->BuyerId);
  // Only the local time of day is shown, without a date.
  _time->SetText(FormatDate(UtcFromUnixMilliseconds(_record->Time), "HH:mm:ss", Zone::Local));
}

void HistoryAdapter::SetLots(std::vector<std::shared_ptr<HistoryLot>> lots) {
  _lots = std::move(lots);
  OnDataChange();
}

Object& HistoryAdapter::CreateView(int, Object& parent) {
  return Instantiate(_template->GetObject(), {.parent = &parent, .active = false});
}

void HistoryAdapter::BindView(Object& view, int index) {
  if (index >= 0 && index < GetItemCount()) view.Require<HistoryLotView>().Bind(_lots[index]);
}

// These subscriptions are made once and are not tied to Show and Hide, so the rows are refilled
// even when history arrives while the popup is closed.
void HistoryLotsView::Initialize() {
  _closeButton->OnClick.Subscribe(this, [this] { Hide(); });
  _player->CarMarketController->OnHistoryLotsUpdated.Subscribe(this, &HistoryLotsView::OnHistoryUpdated);
  _player->CarMarketController->OnCloseMarket.Subscribe(this, [this] { Hide(); });
}

// The request is sent on each opening, and OnHistoryUpdated fills the list when the answer comes;
// until then the rows of the last answer stay. kHours goes only into the title, not into the
// request.
void HistoryLotsView::Show() {
  _title->SetText(Term("Market/TransctionHistory", kHours));
  _player->CarMarketController->GetHistory();
  Popup::Show();
}

void HistoryLotsView::OnHistoryUpdated() {
  const auto& lots = _player->CarMarketController->HistoryLots;
  _noSales->SetActive(lots.empty());
  // The list is copied into the adapter in the controller's order; no sorting is done here.
  _historyAdapter->SetLots(lots);
}

// CarMarketGarage

void CarMarketGarage::Initialize() {
  BidView::OnAcceptBid.Subscribe(this, &CarMarketGarage::AcceptBid);
  _showTuningButton->OnClick.Subscribe(this, [this] {
    const CarPlayer* car = _garageView->CurrentCar();
    if (!car || !_tuningView) return;
    // The tuning may be null, when a live lot carries none.
    _tuningView->SetCar(*car, ShownTuning());
    _tuningView->Show();
  });
  _deleteLotButton->OnClick.Subscribe(this, [this] {
    if (!_lot) return;
    // The id is captured when the question is asked, so the answer acts on that lot even if _lot
    // has been replaced since. Back follows, as the deleted lot has nothing left to show.
    _confirmView->SetAction(ConfirmView::ConfirmType::DeleteLot, [this, lotId = _lot->LotId] {
      _player->CarMarketController->DeleteLot(lotId);
      Back();
    });
  });
  _backButton->OnClick.Subscribe(this, &CarMarketGarage::Back);
  _placeBidButton->OnClick.Subscribe(this, [this] {
    if (_lot) _placeBidView->ShowForCreation(_lot);
  });
  _changeBidButton->OnClick.Subscribe(this, [this] {
    if (_lot) _placeBidView->ShowForEdit(_lot);
  });
  _cancelBidButton->OnClick.Subscribe(this, [this] {
    if (!_lot) return;
    // Unlike deleting, cancelling a bid leaves the garage open; a change event from the lot then
    // redraws the buttons through FillInfo.
    _confirmView->SetAction(ConfirmView::ConfirmType::CancelBid,
                            [this, lotId = _lot->LotId] { _player->CarMarketController->CancelBid(lotId); });
  });
  _viewBidsButton->OnClick.Subscribe(this, [this] {
    if (_lot) _bidsView->SetLot(_lot);
  });
  _placeBidView->Initialize();
  _bidsView->Initialize();
  _confirmView->Initialize();
}

// The event is static and outlives this object, so a subscription left behind would call into a
// destroyed garage.
void CarMarketGarage::OnDestroy() { BidView::OnAcceptBid.Unsubscribe(this); }

// Works on the current _lot, so it has to run before _lot is replaced or reset.
void CarMarketGarage::Unsubscribe() {
  if (_lot) _lot->OnDataChanged.Unsubscribe(this);
}

void CarMarketGarage::OnDisable() { Unsubscribe(); }

// A sold car's tuning comes before a live lot's. The pointer leads into the lot or record held
// here and is not owned by the caller, so it must not be kept after either is replaced.
const TuningData* CarMarketGarage::ShownTuning() const {
  if (_historyLot) return &_historyLot->TuningData;
  if (_lot && _lot->TuningData) return &*_lot->TuningData;
  return nullptr;
}

// Leaves history mode and follows the new lot. With a null lot it only lets go of the old one; the
// texts on screen stay as they were.
void CarMarketGarage::SetLot(std::shared_ptr<CarLot> lot) {
  Unsubscribe();
  _historyLot.reset();
  _lot = std::move(lot);
  if (!_lot) return;
  _lot->OnDataChanged.Subscribe(this, &CarMarketGarage::FillInfo);
  FillInfo();
}

// Runs on opening and again on each change of the lot, so it sets every panel it governs both
// ways, including those that SetHistoryLot switched.
void CarMarketGarage::FillInfo() {
  if (!_lot) return;
  const CarLot& lot = *_lot;
  _title->SetText(Literal(CarName(lot.CarId)));
  _soldLotPanel->SetActive(false);
  _buyerPanel->SetActive(false);
  _sellingPricePanel->SetActive(false);
  _bidsCountPanel->SetActive(true);
  _timerPanel->SetActive(true);
  _minimalSalePricePanel->SetActive(lot.IsOwner);
  _maxBidPanel->SetActive(lot.BidsCount > 0);

  // Three cases: the owner gets delete and view bids, a player without a bid gets place bid, and
  // one with a bid gets change and cancel beside the own bid. The last two can also look at the
  // tuning.
  _showTuningButton->SetActive(!lot.IsOwner);
  _placeBidButton->SetActive(!lot.IsOwner && !lot.HasBid);
  const bool bidder = !lot.IsOwner && lot.HasBid;
  _changeBidButton->SetActive(bidder);
  _cancelBidButton->SetActive(bidder);
  _ownBidPanel->SetActive(bidder);
  _deleteLotButton->SetActive(lot.IsOwner);
  _viewBidsButton->SetActive(lot.IsOwner);

  _sellerName->SetText(Literal(lot.SellerName));
  _bidsCountText->SetText(std::to_string(lot.BidsCount));
  _maxBidText->SetText(StringExtencion::ToNumberString(lot.CurrentMaxBid));
  _maxBidderText->SetText(Literal(lot.CurrentMaxBidName));
  _ownBidText->SetText(StringExtencion::ToNumberString(lot.PlayerBid));
  _viewBidsText->SetText(Term("Market/ViewBids", lot.BidsCount));
  _minimalSalePriceText->SetText(StringExtencion::ToNumberString(lot.MinSalePrice));
  SetTimer();
}

// A lot whose end has passed reads "-" at once, not the timer of the lot shown before it.
void CarMarketGarage::SetTimer() {
  if (!_lot) return;
  // Measured against the server's clock, and again on each FillInfo, so the countdown is corrected
  // whenever the lot changes. A time that is not negative is written out by the next frame's
  // UpdateTimer.
  _currentTimer =
      std::chrono::duration_cast<Milliseconds>(UtcFromUnixMilliseconds(_lot->FinishTime) - Network::ServerNow());
  if (_currentTimer < Milliseconds(0)) _timerText->SetText("-");
}

std::string CarMarketGarage::TimerText(Milliseconds left) {
  if (left <= Milliseconds(0)) return "-";
  // For example, 5,700,000 ms are 95 minutes, giving 1 hour and 35 minutes. Exactly 26 hours give
  // 26 hours with the minutes left out, as a part that is zero is skipped.
  const int64_t minutesLeft = std::chrono::duration_cast<std::chrono::minutes>(left).count();
  // Hours in full, a day and more included.
  const int64_t hours = minutesLeft / 60;
  const int64_t minutes = minutesLeft % 60;
  std::string text;
  if (hours > 0) text += Format("{0} {1} ", hours, Translate("Game/h"));
  if (minutes > 0) text += Format("{0} {1}", minutes, Translate("Game/m"));
  return text;
}

void CarMarketGarage::UpdateTimer(double deltaSeconds) {
  // Below zero means that no countdown runs, so the text set elsewhere is left alone.
  if (_currentTimer < Milliseconds(0)) return;
  _currentTimer -= Milliseconds(static_cast<int64_t>(deltaSeconds * 1000));
  // Stops at zero rather than below it, since a negative value would mean "no countdown".
  // TimerText then gives "-".
  if (_currentTimer < Milliseconds(0)) _currentTimer = Milliseconds(0);
  _timerText->SetText(TimerText(_currentTimer));
}

void CarMarketGarage::OnFrame() {
  if (_lot && !_historyLot) UpdateTimer(Time::Delta());
}

// The record must not be null. The live lot is released first, so that its changes can no longer
// run FillInfo over the sale's panels.
void CarMarketGarage::SetHistoryLot(const std::shared_ptr<HistoryLot>& record) {
  Unsubscribe();
  _lot.reset();
  _historyLot = record;
  // Switches the countdown off; OnFrame also skips it while a history lot is set.
  _currentTimer = Milliseconds(-1);
  _title->SetText(Literal(CarName(record->CarId)));
  for (const Ref<ui::Button>& button :
       {_placeBidButton, _changeBidButton, _cancelBidButton, _deleteLotButton, _viewBidsButton})
    button->SetActive(false);
  for (const Ref<ui::Element>& panel :
       {_ownBidPanel, _bidsCountPanel, _maxBidPanel, _timerPanel, _minimalSalePricePanel})
    panel->SetActive(false);
  _soldLotPanel->SetActive(true);
  _buyerPanel->SetActive(true);
  _sellingPricePanel->SetActive(true);
  _showTuningButton->SetActive(true);
  _sellerName->SetText(Literal(record->SellerName));
  _buyerText->SetText(Literal(record->BuyerName));
  _sellingPriceText->SetText(StringExtencion::ToNumberString(record->Price));
}

void CarMarketGarage::AcceptBid(const std::shared_ptr<CarLotBid>& bid) {
  // The bid holds its lot weakly. If the lot is gone there is nothing to sell, and no question is
  // asked.
  const std::shared_ptr<CarLot> lot = bid ? bid->Lot.lock() : nullptr;
  if (!lot) return;
  // Only the two ids are kept for the sale, so the action does not depend on the bid's row or on
  // the list, which is hidden right after the question opens.
  _confirmView->SetAction(ConfirmView::ConfirmType::AcceptBid, [this, lotId = lot->LotId, userId = bid->UserId] {
    _player->CarMarketController->SellCarToUser(lotId, userId);
    Back();
  });
  _bidsView->Hide();
}

// Child views are hidden first, so that each ends its own subscriptions, then the lot's event is
// released while _lot is still set. The tuning view is optional and is checked; the other views
// must be linked.
void CarMarketGarage::Back() {
  _placeBidView->Hide();
  _bidsView->Hide();
  if (_tuningView) _tuningView->Hide();
  _garageView->Hide();
  Unsubscribe();
  _lot.reset();
  _historyLot.reset();
  _window->SetActive(false);
}

// The layout.

namespace {

constexpr float kStat = 190;

// The root hides or shows the whole card, while the value is the label that is rewritten.
struct Panel {
  Ref<ui::Element> root;
  Ref<ui::Label> value;
};

Panel AddPanel(ui::Node parent, const std::string& name, const char* caption) {
  const auto card = ui::Inset(parent, name).Padding(12, 8).Gap(2).MinWidth(kStat).AsColumn();
  ui::Caption(card, "Caption", Term(caption)).Muted();
  return {card, ui::Text(card, "Value", "").Bold().Ellipsis()};
}

}  // namespace

// First of the two build steps: the result still lacks the history list and the confirmation. The
// player's playerUI and its garagePage must exist already, as they are dereferenced here. Nothing
// is initialized in this function.
CarMarketScreens BuildCarMarketGarage(Player& player, ui::Node overPhone) {
  CarMarketScreens screens;
  const auto window = ui::Window(overPhone, "CarMarketGarage", "", 1180);
  window.root.Hidden();
  auto& garage = window.root.Add<CarMarketGarage>();
  garage._player = player;
  garage._window = window.root;
  garage._title = window.title;
  garage._backButton = window.close;
  garage._garageView = GarageView::Build(window, *player.playerUI->garagePage, Garage::GarageType::CarMarket);

  const auto panels = ui::Row(window, "Panels").Gap(10);
  // Only the value is kept, because the seller is shown for live lots and sold cars alike and the
  // panel is never switched.
  const auto seller = AddPanel(panels, "Seller", "Market/Seller");
  garage._sellerName = seller.value;
  const auto timer = AddPanel(panels, "Timer", "Market/TimeLeft");
  garage._timerPanel = timer.root;
  garage._timerText = timer.value;
  const auto bidsCount = AddPanel(panels, "BidsCount", "Market/Bids");
  garage._bidsCountPanel = bidsCount.root;
  garage._bidsCountText = bidsCount.value;
  const auto maxBid = AddPanel(panels, "MaxBid", "Market/MaxBid");
  garage._maxBidPanel = maxBid.root;
  garage._maxBidText = maxBid.value;
  // Placed inside the highest bid's panel, so the bidder's name disappears together with the
  // amount.
  garage._maxBidderText = ui::Caption(maxBid.root, "Bidder", "").Ellipsis();
  const auto ownBid = AddPanel(panels, "OwnBid", "Market/MyBid");
  garage._ownBidPanel = ownBid.root;
  garage._ownBidText = ownBid.value;
  const auto minimal = AddPanel(panels, "MinimalSalePrice", "Market/MinimalPrice");
  garage._minimalSalePricePanel = minimal.root;
  garage._minimalSalePriceText = minimal.value;
  const auto buyer = AddPanel(panels, "Buyer", "Market/Buyer");
  garage._buyerPanel = buyer.root;
  garage._buyerText = buyer.value;
  const auto price = AddPanel(panels, "SellingPrice", "Market/SellingPrice");
  garage._sellingPricePanel = price.root;
  garage._sellingPriceText = price.value;
  garage._soldLotPanel = ui::Around(ui::Badge(panels, "Sold", Term("Market/Sold"), ui::Theme::kPositive));

  const ui::Node footer = window.footer;
  garage._showTuningButton = ui::SecondaryButton(footer, "ShowTuning", Term("Market/ShowTuning"), "tune");
  garage._deleteLotButton = ui::DangerButton(footer, "DeleteLot", Term("Market/DeleteLot"), "delete");
  // The zero is a placeholder; FillInfo writes the real count into the label kept below.
  const auto viewBids = ui::SecondaryButton(footer, "ViewBids", Term("Market/ViewBids", 0), "list");
  garage._viewBidsButton = viewBids;
  garage._viewBidsText = viewBids->label;
  ui::Spacer(footer);
  garage._cancelBidButton = ui::DangerButton(footer, "CancelBid", Term("Market/CancelBid"), "close");
  garage._changeBidButton = ui::SecondaryButton(footer, "ChangeBid", Term("Market/ChangeBid"), "edit");
  garage._placeBidButton = ui::PrimaryButton(footer, "PlaceBid", Term("Market/PlaceBid"), "gavel");

  // Built hidden and handed out through the screens; nothing in the garage's own code switches it.
  const auto loading = ui::Scrim(window.root, "Loading").Hidden();
  ui::Text(loading, "Text", Term("Common/Loading")).Dark();
  screens.loading = loading;
  screens.garage = garage;

  // The owner's bids list and its sort screen.
  const auto bidsWindow = ui::Window(overPhone, "BidsView", "", 760);
  auto& bids = bidsWindow.root.Hidden().Add<BidsView>();
  bids._player = player;
  bids._title = bidsWindow.title;
  bids._closeButton = bidsWindow.close;
  bids._sortButton = ui::SecondaryButton(bidsWindow.header, "Sort", Term("Market/Sort"), "sort");
  const ui::Scrolled bidsList = ui::Scroll(bidsWindow, "List");
  bidsList.view.Height(330);
  auto& bidsAdapter = bidsList.view.Add<BidsAdapter>();
  {
    // This hidden card is the template that BidsAdapter copies for its rows. Its height of 86 must
    // stay equal to itemHeight below, by which the list places them.
    const auto card = ui::Card(bidsList.content).Named("BidRow").Height(86).Hidden();
    const auto row = ui::Row(card, "Cells").Cover().Gap(12).Padding(12, 6);
    auto& view = card.Add<BidView>();
    view._icon = ui::Picture(row, "Icon").Size(90, 50);
    view._icon->fit = ui::Sprite::Fit::Contain;
    const auto names = ui::Column(row, "Names").Gap(0).Grow().Across(ui::Align::Start);
    const auto nameButton = ui::LinkButton(names, "Bidder", "", "person");
    view._playerButton = nameButton.Add<PlayerButton>();
    view._playerButton->_button = nameButton;
    view._playerButton->_icon = nameButton->icon;
    view._nickname = nameButton->label;
    ui::Widget<ui::Label>(view._nickname).Ellipsis();
    view._time = ui::Caption(names, "Time").Muted();
    view._price = ui::Text(row, "Price").Bold().Width(160).Center();
    view._accept = ui::PrimaryButton(row, "Accept", Term("Market/Accept"), "check");
    bidsAdapter._template = view;
  }
  auto& bidsRecycle = bidsList.view.Add<RecycleView>();
  bidsRecycle._adapter = bidsAdapter;
  bidsRecycle._spacing = 8;
  bidsRecycle.itemHeight = 86;
  bids._bidsAdapter = bidsAdapter;
  bids._noBids = ui::EmptyState(bidsWindow, "gavel", Term("Market/NoBids")).Named("NoBids").Hidden();
  screens.bids = bids;

  const auto sortWindow = ui::Window(overPhone, "SortBidsView", Term("Market/Sort"), 520);
  auto& sort = sortWindow.root.Hidden().Add<SortBidsView>();
  // The order is that of SortBidsType, as SortBidsView turns a button's position into the type.
  // Moving a line here would make a label sort by another rule.
  const std::pair<const char*, const char*> sorts[] = {{"AmountHighest", "Market/SortAmountHighest"},
                                                       {"AmountLowest", "Market/SortAmountLowest"},
                                                       {"DateNewest", "Market/SortDateNewest"},
                                                       {"DateOldest", "Market/SortDateOldest"}};
  for (const auto& [name, term] : sorts) {
    const auto item = ui::MenuItem(sortWindow, name, Term(term));
    auto& button = item.Add<SortButton>();
    button._button = item;
    button._selectedObject = ui::Icon(item, "check").Named("Selected");
    sort._buttons.emplace_back(button);
  }
  sortWindow.close.Hidden();
  sort._applyButton = ui::PrimaryButton(sortWindow.footer, "Apply", Term("Market/Apply"), "check");
  bids._sortView = sort;
  screens.sort = sort;

  const auto bidWindow = ui::Window(overPhone, "PlaceBidView", Term("Market/PlaceBid"), 560);
  auto& placeBid = bidWindow.root.Hidden().Add<PlaceBidView>();
  placeBid._player = player;
  placeBid._title = bidWindow.title;
  // With the window's own close button hidden, the bid entry is left through Cancel or Place.
  bidWindow.close.Hidden();
  const auto step = ui::Row(bidWindow, "Step").Gap(8);
  placeBid._priceStepDesctiption = ui::Text(step, "Description", Term("Market/NextBidFrom")).Grow();
  placeBid._priceStep = ui::Heading(step, "Amount");
  placeBid._inputField = ui::NumberField(bidWindow, "Input", Term("Market/YourBid"), 13);
  placeBid._nextBid = ui::Caption(bidWindow, "Hint", Term("Market/NextBidHint"));
  placeBid._cancelButton = ui::SecondaryButton(bidWindow.footer, "Cancel", Term("Common/Cancel"));
  ui::Spacer(bidWindow.footer);
  placeBid._placeButton = ui::PrimaryButton(bidWindow.footer, "Place", Term("Market/Place"), "gavel");
  screens.placeBid = placeBid;

  // _confirmView is still unset in both the garage and the bid entry; BuildHistoryAndConfirmation
  // links it.
  garage._bidsView = bids;
  garage._placeBidView = placeBid;
  return screens;
}

// Takes the screens from BuildCarMarketGarage and returns them completed. Their garage and
// placeBid must be set, as both are written to at the end.
CarMarketScreens BuildHistoryAndConfirmation(Player& player, ui::Node overPhone, CarMarketScreens screens) {
  const auto historyWindow = ui::Window(overPhone, "HistoryLotsView", "", 900);
  auto& history = historyWindow.root.Hidden().Add<HistoryLotsView>();
  history._player = player;
  history._title = historyWindow.title;
  history._closeButton = historyWindow.close;
  const ui::Scrolled list = ui::Scroll(historyWindow, "List");
  list.view.Height(350);
  auto& adapter = list.view.Add<HistoryAdapter>();
  {
    // The template of a sale's row; its height of 90 must match itemHeight below.
    const auto card = ui::Card(list.content).Named("SaleRow").Height(90).Hidden();
    const auto row = ui::Row(card, "Cells").Cover().Gap(12).Padding(12, 6);
    auto& view = card.Add<HistoryLotView>();
    view._icon = ui::Picture(row, "Icon").Size(100, 56);
    view._icon->fit = ui::Sprite::Fit::Contain;
    const auto names = ui::Column(row, "Names").Gap(0).Grow().Across(ui::Align::Start);
    view._carName = ui::Text(names, "Car").Bold().OneLine();
    const auto people = ui::Row(names, "People").Gap(4);
    // Makes one person's link: it stores the name's label through the reference and returns the
    // PlayerButton, whose id HistoryLotView::Bind sets later.
    const auto addPerson = [&](const std::string& name, Ref<ui::Label>& label) -> Ref<PlayerButton> {
      const auto button = ui::LinkButton(people, name, "", "person");
      auto& playerButton = button.Add<PlayerButton>();
      playerButton._button = button;
      playerButton._icon = button->icon;
      label = button->label;
      ui::Widget<ui::Label>(label).Ellipsis();
      return playerButton;
    };
    view._sellerButton = addPerson("Seller", view._seller);
    ui::Icon(people, "arrow_forward", 20).Named("To");
    view._buyerButton = addPerson("Buyer", view._buyer);
    view._price = ui::Text(row, "Price").Bold().Width(150).Center();
    view._time = ui::Caption(row, "Time").Muted().Width(90).Center();
    view._garageButton = ui::IconButton(row, "Garage", "visibility");
    adapter._template = view;
  }
  auto& recycle = list.view.Add<RecycleView>();
  recycle._adapter = adapter;
  recycle._spacing = 8;
  recycle.itemHeight = 90;
  history._historyAdapter = adapter;
  history._noSales = ui::EmptyState(historyWindow, "history", Term("Market/NoSales")).Named("NoSales").Hidden();
  screens.history = history;

  const auto confirm = ui::Confirmation(overPhone, "MarketConfirm", Term("Market/ConfirmTitle"), "");
  auto& confirmView = confirm.root.Hidden().Add<ConfirmView>();
  confirmView._confirmButton = confirm.confirm;
  confirmView._cancelButton = confirm.cancel;
  confirmView._text = confirm.message;
  screens.confirm = confirmView;
  // The garage and the bid entry share this one confirmation, so a question from either replaces
  // one still open from the other.
  screens.garage->_confirmView = confirmView;
  screens.placeBid->_confirmView = confirmView;
  return screens;
}

}  // namespace Velmora::UI::Mobile::Market::CarMarket
