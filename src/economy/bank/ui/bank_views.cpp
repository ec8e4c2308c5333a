/*
 * Builds the bank's windows and runs the hub, the bills, the exchanger and their confirmations.
 * BankServicesView::Build lays everything out hidden and wires the widgets into public references;
 * Initialize must follow, since it attaches the button handlers and hands out the housing model
 * and the controllers. The hub's buttons then open the services. Paying and exchanging both go
 * through a BankConfirmView, which holds the action to run until it is confirmed or hidden.
 */
#include "economy/bank/ui/bank_views.h"

#include <charconv>

#include "economy/bank/deposit_controller.h"
#include "economy/bank/transfers_controller.h"
#include "economy/bank/ui/deposit_views.h"
#include "economy/bank/ui/transfer_views.h"
#include "economy/vip/vip_controller.h"
#include "engine/core/format.h"
#include "engine/services/terms.h"
#include "engine/ui/kit.h"
#include "places/housing/housing.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "uikit/text/text_convector.h"

namespace Velmora::Bank::Ui {
namespace {

using CurrencyExchangerService::CurrencyExchangerView;

// Digits in groups of three; red when the player's money falls short.
std::string GoldPrice(int price, bool affordable) {
  static const Culture kSpaces{.groupSeparator = " "};
  const std::string text = FormatNumber(price, "n0", kSpaces);
  return affordable ? text : TextConvector::Colored(TextConvector::HaventMoneyColor, text);
}

// Returns the value label, not the column around it, so the caller keeps just the part that
// changes from bill to bill.
Ref<ui::Label> Cell(ui::Node row, std::string name, ui::Words caption, float width) {
  const auto cell = ui::Column(row, name).Gap(0).Width(width);
  ui::Caption(cell, "Caption", std::move(caption)).Muted().Ellipsis();
  return ui::Text(cell, "Value").Bold().Ellipsis();
}

// Makes the one hidden row that BuildBills gives the list as its prefab. The references set here
// are those that BillElement::SetInfo fills for each bill.
BillElement& BillRow(ui::Node parent, Player& player) {
  const auto card = ui::Card(parent).Named("Bill").Hidden();
  auto& row = card.Add<BillElement>();
  row._player = player;
  const auto line = ui::Row(card, "Line").Gap(16).MinHeight(64);
  row._titleText = ui::Text(line, "Complex").Bold().Grow().Ellipsis();
  row._buildingText = Cell(line, "Building", Term("Housing/Building"), 90);
  row._flatText = Cell(line, "Flat", Term("Housing/FlatNo"), 90);
  const auto debt = ui::Column(line, "Debt").Gap(0).Width(120);
  ui::Caption(debt, "Caption", Term("Bank/Debt")).Muted().Ellipsis();
  row._debtText = ui::Price(debt, "Value", Currency::Money);
  const auto actions = ui::Row(line, "Actions").MinWidth(150).Along(ui::Align::End);
  row._payButton = ui::PrimaryButton(actions, "Pay", Term("Bank/Pay"), "payments");
  // A second, faded button stands in for the first when the money falls short. SetInfo shows
  // exactly one of the two.
  const auto disabled = ui::PrimaryButton(actions, "PayDisabled", Term("Bank/Pay"), "money_off").Opacity(0.45f);
  disabled->SetInteractable(false);
  row._disabledPayButton = disabled;
  return row;
}

// The bills and the exchanger each get a confirmation of their own, with the same layout. Both
// groups of content are built every time, and the Set methods choose which one is seen.
BankConfirmView& BuildConfirm(ui::Node windows, std::string name) {
  const auto confirm = ui::Confirmation(windows, std::move(name), Term("Bank/Confirmation"),
                                        Term("Bank/ConfirmQuestion"), Term("Common/Confirm"), "account_balance");
  auto& view = confirm.root.Hidden().Add<BankConfirmView>();
  const auto bills = ui::Row(confirm, "UtilityBills").Gap(8);
  ui::Text(bills, "Caption", Term("Bank/PayBillSum")).Muted();
  view._debtText = ui::Price(bills, "Debt", Currency::Money);
  view._utilityBillsGroup = bills;
  const auto exchange = ui::Column(confirm, "CurrencyExchange");
  view._exchangeText = ui::Text(exchange, "Text").Center();
  view._currencyExchangeGroup = exchange;
  view._confirmButton = confirm.confirm;
  view._cancelButton = confirm.cancel;
  return view;
}

UtilityBillsView& BuildBills(Player& player, ui::Node windows) {
  const auto window = ui::Window(windows, "UtilityBills", Term("Bank/UtilityBills"), 860);
  auto& view = window.root.Hidden().Add<UtilityBillsView>();
  // A first value; BankServicesView::Initialize sets it again with the housing it is given.
  view._housing = player.Find<Homes::Housing>();
  // The window's own close button is hidden, which leaves Back in the footer as the way out.
  window.close.Hidden();
  const auto scroll = ui::Scroll(window, "Bills").Gap(8);
  scroll.view.MaxHeight(380);
  auto& list = scroll.view.Add<ScrollList>();
  list._parent = scroll.content;
  list._elementPrefab = BillRow(scroll.content, player);
  view._bills = list;
  view._noBills = ui::Around(ui::Note(window, "NoBills", Term("Bank/NoBills"), ui::Theme::kMutedInk, "task_alt"));
  view._backButton = ui::SecondaryButton(window.footer, "Back", Term("Common/Back"), "arrow_back");
  view._confirmView = BuildConfirm(windows, "ConfirmBill");
  return view;
}

CurrencyExchangerView& BuildExchanger(Player& player, ui::Node windows) {
  const auto window = ui::Window(windows, "CurrencyExchanger", Term("Bank/CurrencyExchange"), 560);
  auto& view = window.root.Hidden().Add<CurrencyExchangerView>();
  view._player = player;
  window.close.Hidden();
  view._rateText = ui::Text(window, "Rate").Center();
  const auto give = ui::FormRow(window, "Give", Term("Bank/Diamonds"), "diamond");
  const auto field = ui::NumberField(give, "Diamonds", Term("Bank/DiamondsPlaceholder"), 9).Grow();
  view._diamondsInput = field;
  const auto get = ui::FormRow(window, "Get", Term("Bank/YouGet"), "payments");
  view._moneyText = ui::Price(get, "Money", Currency::Money);
  // This note and the next are alternatives: CheckEnough shows one and hides the other.
  view._enoughGroup = ui::Around(ui::Note(window, "Enough", Term("Bank/ExchangeNote"), ui::Theme::kMutedInk, "info"));
  view._notEnoughGroup =
      ui::Around(ui::Note(window, "NotEnough", Term("Bank/NotEnoughDiamonds"), ui::Theme::kNegative, "error"));
  view._backButton = ui::SecondaryButton(window.footer, "Back", Term("Common/Back"), "arrow_back");
  ui::Spacer(window.footer);
  view._exchangeButton = ui::PrimaryButton(window.footer, "Exchange", Term("Bank/Exchange"), "currency_exchange");
  const auto disabled =
      ui::PrimaryButton(window.footer, "ExchangeDisabled", Term("Bank/Exchange"), "currency_exchange").Opacity(0.45f);
  disabled->SetInteractable(false);
  view._disabledExchangeButton = disabled;
  // Kept in the view so that CheckEnough can switch the input's colour both ways.
  view._enoughColor = ui::Theme::kInk;
  view._insufficientColor = ui::Theme::kNegative;
  view._confirmView = BuildConfirm(windows, "ConfirmExchange");
  return view;
}

}  // namespace

// ---- The confirmation ----

void BankConfirmView::Initialize() {
  _confirmButton->OnClick.Subscribe(this, &BankConfirmView::Confirm);
  _cancelButton->OnClick.Subscribe(this, [this] { Back(); });
}

// Hiding drops the pending action, so a later press cannot run what was left from an earlier
// question, and whatever the action captured is let go.
void BankConfirmView::Hide() {
  _action = nullptr;
  Popup::Hide();
}

// Call this before Show, as it supplies both the text and the action. Both groups are switched off
// first, so whichever was shown last does not stay beside the bill.
void BankConfirmView::SetUtilityBillsInfo(int debt, std::function<void()> action) {
  _debtText->SetText(std::to_string(debt));
  _action = std::move(action);
  _utilityBillsGroup->GetObject().SetActive(false);
  _currencyExchangeGroup->GetObject().SetActive(false);
  _utilityBillsGroup->GetObject().SetActive(true);
}

void BankConfirmView::SetCurrencyExchangeInfo(int diamondsCount, int coinsCount, std::function<void()> action) {
  // The translated text takes the diamonds as its first argument and the money as its second.
  _exchangeText->SetText(Format(Translate("Bank/ConfirmExchange"), diamondsCount, coinsCount));
  _action = std::move(action);
  _utilityBillsGroup->GetObject().SetActive(false);
  _currencyExchangeGroup->GetObject().SetActive(true);
}

void BankConfirmView::Confirm() {
  // The action is moved out before it runs, so a repeated press finds nothing to call. With no
  // action set, confirming just goes back.
  if (auto action = std::exchange(_action, nullptr)) action();
  Back();
}

// ---- The bills ----

void BillElement::OnWake() {
  _payButton->OnClick.Subscribe(this, [this] {
    // The static cast relies on the list being filled with bills alone, as SetBills does. A row
    // without a model ignores the press.
    if (auto bill = std::static_pointer_cast<BillsService::Bill>(CurrentModel)) OnPay(bill);
  });
}

void BillElement::SetInfo(std::shared_ptr<ScrollList::Model> model) {
  // The base call stores the model first, and the rest of the method then reads it back as a bill.
  ScrollElementView::SetInfo(model);
  const BillsService::Bill& bill = *GetModel<BillsService::Bill>();
  // Building and flat count from 0 but are shown from 1: building 0, flat 11 gives "Bill1_12".
  GetObject().SetName("Bill" + std::to_string(bill.Building + 1) + "_" + std::to_string(bill.Flat + 1));
  _titleText->SetText(Term(Format("Housing/Complex/{0}", bill.ComplexType)));
  _buildingText->SetText(std::to_string(bill.Building + 1));
  _flatText->SetText(std::to_string(bill.Flat + 1));
  // Money equal to the debt is enough, and without a player nothing is affordable. The test is
  // made as the row is filled, so it reflects the money held at that time.
  const bool affordable = _player && _player->money >= bill.Debt;
  _debtText->SetText(GoldPrice(bill.Debt, affordable));
  _payButton->GetObject().SetActive(affordable);
  _disabledPayButton->GetObject().SetActive(!affordable);
}

void BillElement::Release() {
  // Subscribers are dropped with the bill. SetBills subscribes again for each row it adds, so
  // without this a reused row could report one press twice.
  OnPay.Clear();
  ScrollElementView::Release();
}

void UtilityBillsView::Initialize() {
  _bills->Initialize();
  _confirmView->Initialize();
  _backButton->OnClick.Subscribe(this, [this] { Back(); });
}

void UtilityBillsView::Dispose() {
  if (_housing) _housing->OnBillsUpdated.Unsubscribe(this);
}

void UtilityBillsView::Show() {
  // The early return while open keeps a second Show from subscribing again. Without a housing
  // model there is nothing to list, and the window stays closed.
  if (IsActive() || !_housing) return;
  _housing->OnBillsUpdated.Subscribe(this, &UtilityBillsView::SetBills);
  // The bills already held are drawn at once, then fresh ones are asked for. The subscription
  // above comes first, so that their arrival redraws the list.
  SetBills();
  _housing->GetBills();
  Popup::Show();
}

void UtilityBillsView::Hide() {
  // A hidden window does not follow the model; the next Show subscribes anew and redraws.
  if (_housing) _housing->OnBillsUpdated.Unsubscribe(this);
  Popup::Hide();
}

void UtilityBillsView::SetBills() {
  // The list is rebuilt from nothing on every update. Each row gets its own copy of the bill, so
  // it does not depend on the housing model's storage, which may change while the window is open.
  _bills->ClearAll();
  for (const Homes::Bill& owed : _housing->Bills) {
    auto bill = std::make_shared<BillsService::Bill>();
    bill->ComplexType = static_cast<int>(owed.ComplexType);
    bill->Building = owed.Building;
    bill->Flat = owed.Flat;
    bill->Debt = owed.Debt;
    if (auto* row = _bills->AddElement<BillElement>(bill)) {
      row->OnPay.Subscribe(this, &UtilityBillsView::PayBillConfirmation);
    }
  }
  // The note appears when no rows were made, which is also the case before the first answer if the
  // model holds no bills yet.
  _noBills->GetObject().SetActive(_bills->CountElements() == 0);
}

void UtilityBillsView::PayBillConfirmation(std::shared_ptr<BillsService::Bill> bill) {
  // The bill waits here while the player is asked. Cancelling leaves it in place, unused, until
  // the next press overwrites it.
  _bill = std::move(bill);
  _confirmView->SetUtilityBillsInfo(_bill->Debt, [this] { Pay(); });
  _confirmView->Show(*this);
}

void UtilityBillsView::Pay() {
  // Taken out of the field, so one confirmation pays at most once.
  const std::shared_ptr<BillsService::Bill> bill = std::exchange(_bill, nullptr);
  if (!bill || !_housing) return;
  // The housing model drops the bill that it holds, found by its flat.
  for (const Homes::Bill& owed : _housing->Bills) {
    // The model's list may have been replaced while the question was open, so the bill is looked
    // up again by complex, building and flat. The debt is not compared. If the flat is no longer
    // listed, nothing is paid.
    if (static_cast<int>(owed.ComplexType) == bill->ComplexType && owed.Building == bill->Building &&
        owed.Flat == bill->Flat) {
      // The loop must end right after this call, since paying can remove the very entry being
      // visited.
      _housing->PayBill(owed);
      return;
    }
  }
}

// ---- The exchanger ----

namespace CurrencyExchangerService {

void CurrencyExchangerView::Initialize() {
  _confirmView->Initialize();
  _backButton->OnClick.Subscribe(this, [this] { Back(); });
  _diamondsInput->OnChanged.Subscribe(this, &CurrencyExchangerView::OnValueChanged);
  _exchangeButton->OnClick.Subscribe(this, &CurrencyExchangerView::Exchange);
  // Asked for once; the game scene starts after login, so the connection is up.
  if (_player && _player->network) {
    // Unlike SendExchangeRequest, this does not wait for isLoadPlayerProcess. The answer comes
    // back through SetExchangeRate; until then the rate is 0 and so is the money shown.
    _player->network->Send(ServerAction::Bank, BankRequestPacket(BankRequest::ExchangeRate));
  }
  // Puts the buttons and notes in their starting state, in which no diamonds are entered and the
  // exchange is disabled.
  CheckEnough();
}

void CurrencyExchangerView::Dispose() {}

void CurrencyExchangerView::Show() {
  // The rate may have arrived since the last showing, and SetExchangeRate draws nothing, so the
  // line and the money are worked out again here.
  _rateText->SetText(Format(Translate("Bank/ExchangeRate"), _exchangeRate));
  SetMoney();
  CheckEnough();
  Popup::Show();
}

void CurrencyExchangerView::OnValueChanged(const std::string& text) {
  if (text.empty()) {
    _diamonds = 0;
  } else if (text.find('-') != std::string::npos) {
    // The field is emptied without relying on another change callback, so the count is zeroed by
    // hand on the next line.
    _diamondsInput->SetTextSilently("");
    _diamonds = 0;
  } else {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number that fits an int. "12" gives 12, while "12a", which stops
    // early, and "99999999999", which overflows, both give 0.
    _diamonds = error == std::errc() && end == text.data() + text.size() ? value : 0;
  }
  SetMoney();
  CheckEnough();
}

void CurrencyExchangerView::SetMoney() {
  // Saturated: a product beyond the int32 range is not what the server would pay either way.
  const int64_t money = int64_t{_exchangeRate} * _diamonds;
  // The product is formed in 64 bits, so it cannot overflow before the clamp. At a rate of 1000,
  // 3000000 diamonds make 3000000000, which is shown as 2147483647.
  _money = static_cast<int>(std::clamp<int64_t>(money, INT32_MIN, INT32_MAX));
  _moneyText->SetText(std::to_string(_money));
}

void CurrencyExchangerView::CheckEnough() {
  // With 50 diamonds held, entering 50 is enough and 51 is not. Zero counts as enough too, so an
  // empty field is not marked as an error, but the button below also asks for more than zero.
  const bool enough = _diamonds >= 0 && _player && _player->diamonds >= _diamonds;
  _diamondsInput->textColor = enough ? _enoughColor : _insufficientColor;
  _exchangeButton->GetObject().SetActive(enough && _diamonds > 0);
  // The exact opposite of the condition above, so one of the two buttons is always shown. Change
  // both together.
  _disabledExchangeButton->GetObject().SetActive(!(enough && _diamonds > 0));
  _enoughGroup->GetObject().SetActive(enough);
  _notEnoughGroup->GetObject().SetActive(!enough);
}

void CurrencyExchangerView::Exchange() {
  // The question shows the figures as they stand at the press, while SendExchangeRequest reads the
  // diamonds again when it is confirmed.
  _confirmView->SetCurrencyExchangeInfo(_diamonds, _money, [this] { SendExchangeRequest(); });
  _confirmView->Show(*this);
}

void CurrencyExchangerView::SendExchangeRequest() {
  if (_player && _player->isLoadPlayerProcess && _player->network) {
    // Only the number of diamonds is sent. The money worked out here is a preview and takes no
    // part in the request.
    _player->network->Send(ServerAction::Bank, BankRequestPacket(BankRequest::ExchangeDiamonds).addInt(_diamonds));
  }
  // Clearing comes after the send because a change of text can reset the diamonds to 0 through
  // OnValueChanged. The field is emptied even when the request was not sent.
  _diamondsInput->SetText("");
}

}  // namespace CurrencyExchangerService

// ---- The hub ----

BankServicesView& BankServicesView::Build(Player& player) {
  // The hub and the service windows are siblings in the same HUD layer, not nested in one another.
  const ui::Node windows = player.playerUI->hud.windows;
  const auto window = ui::Window(windows, "Bank", Term("Bank/Title"), 560);
  auto& view = window.root.Hidden().Add<BankServicesView>();
  view._player = player;
  const auto services = ui::Column(window, "Services").Gap(8);
  view._billsButton = ui::MenuItem(services, "UtilityBills", Term("Bank/UtilityBills"), "receipt_long");
  view._exchangerButton =
      ui::MenuItem(services, "CurrencyExchange", Term("Bank/CurrencyExchange"), "currency_exchange");
  view._depositButton = ui::MenuItem(services, "Deposit", Term("Bank/Deposit"), "savings");
  view._transfersButton = ui::MenuItem(services, "Transfers", Term("Bank/Transfers"), "swap_horiz");
  view._exitButton = window.close;

  view._utilityBillsView = BuildBills(player, windows);
  view._currencyExchangerView = BuildExchanger(player, windows);
  // The deposit screens are given the hub, so the hub's view has to exist before this call.
  view._depositView = Ui::Deposit::BuildDepositViews(player, view);
  view._transfersView = Ui::Transfers::BuildTransferViews(player);
  return view;
}

void BankServicesView::Initialize() {
  // Uses the player that Build stored. The other overload does the work and takes its dependencies
  // as arguments.
  Initialize(_player->Find<Homes::Housing>().Get(), _player->DepositController.get(),
             _player->TransfersController.get(), _player->VipController.get());
}

void BankServicesView::Initialize(Homes::Housing* housing, Bank::Deposit::DepositController* depositController,
                                  Bank::Transfers::TransfersController* transfersController,
                                  Vip::VipController* vipController) {
  // The bills view tests this pointer when it is shown and when it pays, so a null housing leaves
  // the bills closed.
  _utilityBillsView->_housing = housing;
  _utilityBillsView->Initialize();
  _currencyExchangerView->Initialize();
  // These views take references, so the pointers are tested before being dereferenced. Both need
  // the VIP controller besides their own.
  if (depositController && vipController) _depositView->Initialize(*depositController, *vipController);
  if (transfersController && vipController) _transfersView->Initialize(*transfersController, *vipController);
  _billsButton->OnClick.Subscribe(this, [this] { _utilityBillsView->Show(*this); });
  _exchangerButton->OnClick.Subscribe(this, [this] { _currencyExchangerView->Show(*this); });
  // The deposit screens already received the hub when they were built, so it is not passed here as
  // it is to the other three.
  _depositButton->OnClick.Subscribe(this, [this] { _depositView->Show(); });
  _transfersButton->OnClick.Subscribe(this, [this] { _transfersView->Show(*this); });
  _exitButton->OnClick.Subscribe(this, [this] { Hide(); });
}

void BankServicesView::Dispose() {
  // Undoes the five subscriptions made in Initialize. A button added there belongs in this list as
  // well.
  for (const Ref<ui::Button>& button :
       {_billsButton, _exchangerButton, _depositButton, _transfersButton, _exitButton}) {
    button->OnClick.Unsubscribe(this);
  }
  _utilityBillsView->Dispose();
  _currencyExchangerView->Dispose();
  _depositView->Dispose();
  _transfersView->Dispose();
}

void BankServicesView::Show() {
  // The popup is shown before the event is raised, so listeners find the hub already open.
  Popup::Show();
  OnShowed();
}

}  // namespace Velmora::Bank::Ui
