#pragma once

#include <functional>
#include <memory>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/ui/fwd.h"
#include "uikit/lists/scroll_list.h"
#include "uikit/popup.h"

namespace Velmora {
class Player;
namespace Homes {
class Housing;
}
namespace Vip {
class VipController;
}
namespace Bank::Deposit {
class DepositController;
}
namespace Bank::Transfers {
class TransfersController;
}
namespace Bank::Ui::Deposit {
class DepositView;
}
namespace Bank::Ui::Transfers {
class TransfersView;
}
}  // namespace Velmora

namespace Velmora::Bank::BillsService {

// One flat's unpaid utility bill, as the housing model last listed it.
struct Bill : ScrollList::Model {
  int ComplexType = 0;
  int Building = 0;  // from 0
  int Flat = 0;      // from 0
  int Debt = 0;      // money
};

}  // namespace Velmora::Bank::BillsService

// The bank's hub and the services it holds: the bills, the exchanger, the deposits and the transfers.
namespace Velmora::Bank::Ui {

// Asks once more before a bill is paid or diamonds are exchanged.
class BankConfirmView : public Popup {
 public:
  void Initialize() override;
  void Hide() override;
  void SetUtilityBillsInfo(int debt, std::function<void()> action);
  void SetCurrencyExchangeInfo(int diamondsCount, int coinsCount, std::function<void()> action);

  Ref<ui::Element> _utilityBillsGroup, _currencyExchangeGroup;
  Ref<ui::Label> _debtText, _exchangeText;
  Ref<ui::Button> _confirmButton, _cancelButton;

 private:
  void Confirm();

  std::function<void()> _action;
};

// A row of the bills: a flat's complex, building, number and debt, with a pay button while the money covers it.
class BillElement : public ScrollElementView {
 public:
  void SetInfo(std::shared_ptr<ScrollList::Model> model) override;
  void Release() override;

  Event<std::shared_ptr<BillsService::Bill>> OnPay;

  Ref<Player> _player;
  Ref<ui::Label> _titleText, _buildingText, _flatText, _debtText;
  Ref<ui::Button> _payButton;
  Ref<ui::Element> _disabledPayButton;

 private:
  void OnWake() override;
};

// The flats' unpaid bills, asked for each time it opens and followed while it is shown.
class UtilityBillsView : public Popup {
 public:
  void Initialize() override;
  void Dispose() override;
  void Show() override;
  using Popup::Show;
  void Hide() override;
  void SetBills();

  Ref<Homes::Housing> _housing;
  Ref<ScrollList> _bills;
  Ref<ui::Element> _noBills;
  Ref<ui::Button> _backButton;
  Ref<BankConfirmView> _confirmView;

 private:
  void PayBillConfirmation(std::shared_ptr<BillsService::Bill> bill);
  void Pay();

  std::shared_ptr<BillsService::Bill> _bill;
};

namespace CurrencyExchangerService {

// Diamonds for money at the server's rate, which it asks for once.
class CurrencyExchangerView : public Popup {
 public:
  void Initialize() override;
  void Dispose() override;
  void Show() override;
  using Popup::Show;

  // The bank message's rate: money for one diamond. Nothing is redrawn.
  void SetExchangeRate(int rate) { _exchangeRate = rate; }
  int ExchangeRate() const { return _exchangeRate; }

  void OnValueChanged(const std::string& text);
  void SetMoney();
  void CheckEnough();
  void Exchange();
  void SendExchangeRequest();

  Ref<Player> _player;
  Ref<ui::InputField> _diamondsInput;
  Ref<ui::Label> _moneyText, _rateText;
  Ref<ui::Element> _enoughGroup, _notEnoughGroup;
  Ref<ui::Button> _backButton, _exchangeButton;
  Ref<ui::Element> _disabledExchangeButton;
  Ref<BankConfirmView> _confirmView;
  Color _enoughColor, _insufficientColor;

 private:
  int _exchangeRate = 0;
  int _diamonds = 0;
  int _money = 0;
};

}  // namespace CurrencyExchangerService

// The bank's first page: four services and the way out. The zone of type Bank opens it.
class BankServicesView : public Popup {
 public:
  // Lays out the hub and every service screen in the HUD's windows.
  static BankServicesView& Build(Player& player);

  // With the player's own housing and controllers, once, as the HUD wakes.
  void Initialize() override;
  void Initialize(Homes::Housing* housing, Bank::Deposit::DepositController* depositController,
                  Bank::Transfers::TransfersController* transfersController, Vip::VipController* vipController);
  void Dispose() override;
  void Show() override;
  using Popup::Show;

  CurrencyExchangerService::CurrencyExchangerView& CurrencyExchanger() const { return *_currencyExchangerView; }

  // Each showing of the hub: the daily task of bank visits counts them.
  Event<> OnShowed;

  Ref<UtilityBillsView> _utilityBillsView;
  Ref<CurrencyExchangerService::CurrencyExchangerView> _currencyExchangerView;
  Ref<Ui::Deposit::DepositView> _depositView;
  Ref<Ui::Transfers::TransfersView> _transfersView;
  Ref<ui::Button> _billsButton, _exchangerButton, _depositButton, _transfersButton, _exitButton;
  Ref<Player> _player;
};

}  // namespace Velmora::Bank::Ui
