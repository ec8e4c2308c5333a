#pragma once

#include <cstdint>
#include <string>

#include "engine/core/event.h"
#include "engine/ui/fwd.h"
#include "uikit/popup.h"

namespace Velmora {
class Player;
namespace Vip {
class VipController;
}
namespace Bank::Deposit {
class DepositController;
}
}  // namespace Velmora

// The bank's deposit service: the entry that asks for the deposit, the description, the form and the running deposit.
namespace Velmora::Bank::Ui::Deposit {

using DepositControllerType = Velmora::Bank::Deposit::DepositController;

// Whether the player can close the running deposit before its end.
class ConfirmDepositView : public Popup {
 public:
  void Initialize() override;

  Event<> OnDepositClosed;

  DepositControllerType* _depositController = nullptr;
  Ref<ui::Label> _descriptionText;
  Ref<ui::Button> _closeDepositButton, _backButton;
};

// The running deposit: its sum, term, rate, countdown and the income so far.
class CurrentDepositView : public Popup {
 public:
  void Initialize(DepositControllerType& depositController);
  void Show() override;
  using Popup::Show;
  void Hide() override;
  void SetInfo();

  // "1 d. 2 h. 3 m. 4 s.", without the parts that are 0; "-" once nothing remains.
  static std::string CountdownText(double remainingSeconds);
  // 0 to 1 of the way from start to end, in single precision; 0 when they are equal.
  static float Progress(int64_t nowMs, int64_t startMs, int64_t endMs);

  Ref<Popup> _bankServicesView;
  Ref<ConfirmDepositView> _confirmDepositView;
  Ref<ui::Label> _sumText, _daysText, _percentText, _timerText, _incomeText;
  Ref<ui::Slider> _progressBar;
  Ref<ui::Button> _closeButton, _takeButton, _backButton;

 private:
  void OnFrame() override;
  void Redraw();
  void CloseDeposit();
  void TakeDeposit();

  DepositControllerType* _depositController = nullptr;
  double _remainingTime = 0;  // seconds
  float _accruedIncome = 0;
};

// The form of a new deposit: a sum and a term, with the rate and the income previewed.
class OpenDepositView : public Popup {
 public:
  void Initialize(DepositControllerType& depositController, Vip::VipController& vipController);
  void Show() override;
  using Popup::Show;

  void SetDefaultValues();
  void OnInputFieldChange(const std::string& text);
  void InputValidation(const std::string& text);
  void CheckMoney();
  void OnSliderChanged(float value);
  void SetPercent();
  void SetIncome();
  void OpenDeposit();

  int64_t Sum() const { return _sum; }
  int Days() const { return _days; }

  Ref<Player> _player;
  Ref<Popup> _bankServicesView;
  Ref<CurrentDepositView> _currentDepositView;
  Ref<ui::InputField> _inputField;
  Ref<ui::Slider> _slider;
  Ref<ui::Label> _daysText, _percentText, _incomeText;
  Ref<ui::Element> _percentRect, _perWeekLabel;
  Ref<ui::Button> _openButton, _backButton;

 private:
  void OnOpened();

  DepositControllerType* _depositController = nullptr;
  Vip::VipController* _vipController = nullptr;
  // Typed sums may pass the 32-bit range; the end of editing clamps them into the terms.
  int64_t _sum = 0;
  float _percent = 0;
  float _percentForDays = 0;
  int _days = 0;
};

// What a deposit is, before the form.
class DepositDescriptionView : public Popup {
 public:
  void Initialize() override;

  Ref<OpenDepositView> _openDepositView;
  Ref<ui::Button> _continueButton, _backButton;
};

// The deposit entry of the hub: asks the server, then shows the running deposit or the description.
class DepositView : public Component {
 public:
  void Initialize(DepositControllerType& depositController, Vip::VipController& vipController);
  void Dispose();
  void Show();

  Ref<Popup> _bankServicesView;
  Ref<DepositDescriptionView> _depositDescriptionView;
  Ref<OpenDepositView> _openDepositView;
  Ref<CurrentDepositView> _currentDepositView;

 private:
  void CheckDeposit();

  DepositControllerType* _depositController = nullptr;
  bool _isRequested = false;
};

// Lays out the deposit screens in the HUD's windows; `hub` is the screen they go back to.
DepositView& BuildDepositViews(Player& player, Popup& hub);

}  // namespace Velmora::Bank::Ui::Deposit
