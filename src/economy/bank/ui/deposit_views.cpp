/*
 * Implements the bank's deposit screens and builds their layout. DepositView asks the controller
 * for the state of the deposit, and CheckDeposit then opens either the running deposit or the
 * description, which leads on to the form. Requests go out through the deposit controller, and the
 * outcome is read from its fields when OnStateUpdated fires, not from a return value.
 * BuildDepositViews creates and links the views; DepositView::Initialize must follow, because
 * DepositView::Show does nothing without a controller. The rate and income in the form are
 * previews computed from the controller's terms and the VIP multiplier.
 */
#include "economy/bank/ui/deposit_views.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "economy/bank/deposit_controller.h"
#include "economy/vip/vip_controller.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/services/terms.h"
#include "engine/ui/kit.h"
#include "player/player.h"
#include "player/player_ui.h"

namespace Velmora::Bank::Ui::Deposit {
namespace {

constexpr Color kFieldColor{1, 0.77f, 0.28f, 1};
constexpr Color kShortColor{1, 0, 0, 1};
constexpr const char* kNoBreakSpace = "\u00A0";

// Space-grouped, as the deposit screens show every sum.
std::string Grouped(int64_t value) { return FormatNumber(static_cast<double>(value), "N0", Culture::Named("sv-SE")); }

// Without spaces and no-break spaces, as a grouped sum is typed or shown.
std::string WithoutSpaces(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ') continue;
    // The no-break space takes two bytes in UTF-8, so two are compared and the extra increment
    // skips the second one. "12 500" becomes "12500" with either kind of space.
    if (text.substr(i, 2) == kNoBreakSpace) {
      ++i;
      continue;
    }
    plain += text[i];
  }
  return plain;
}

// 0 for what does not parse.
int64_t ParseLong(std::string_view text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be consumed: "12a" gives 0, and so does a number too large for 64 bits.
  // A leading minus is accepted, so callers must deal with negative values.
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// The bare tick count is used as milliseconds, the unit in which a deposit's StartTime and EndTime
// are compared with it.
int64_t NowMilliseconds() { return Time::Utc().time_since_epoch().count(); }

}  // namespace

// ---- The confirmation of an early close ----

void ConfirmDepositView::Initialize() {
  // The request goes out first, then the confirmation goes back, and only then does the event let
  // the running deposit's screen go back as well.
  _closeDepositButton->OnClick.Subscribe(this, [this] {
    if (_depositController) _depositController->CloseDepositRequest();
    Back();
    OnDepositClosed();
  });
  _backButton->OnClick.Subscribe(this, [this] { Back(); });
}

// ---- The running deposit ----

std::string CurrentDepositView::CountdownText(double remainingSeconds) {
  // Written as a negated comparison so that NaN also gives the dash.
  if (!(remainingSeconds > 0)) return "-";
  // The cap keeps the cast within the 64-bit range for huge or infinite input. For example, 93784
  // seconds split into 1 day, 2 hours, 3 minutes and 4 seconds.
  const int64_t total = static_cast<int64_t>(std::min(remainingSeconds, 1e12));
  const int64_t days = total / 86400, hours = total / 3600 % 24, minutes = total / 60 % 60, seconds = total % 60;
  std::string text;
  if (days > 0) text += Format("{0} {1}. ", days, Translate("Game/d"));
  if (hours > 0) text += Format("{0} {1}. ", hours, Translate("Game/h"));
  if (minutes > 0) text += Format("{0} {1}. ", minutes, Translate("Game/m"));
  if (seconds > 0) text += Format("{0} {1}.", seconds, Translate("Game/s"));
  // Less than one whole second, such as 0.5, truncates to 0 and leaves no parts. Past this check
  // the text holds at least one part, so the trimming below always stops; 7200 seconds would
  // otherwise end in a space after the hours.
  if (text.empty()) return "-";
  while (text.back() == ' ') text.pop_back();
  return text;
}

float CurrentDepositView::Progress(int64_t nowMs, int64_t startMs, int64_t endMs) {
  const float now = static_cast<float>(nowMs), start = static_cast<float>(startMs), end = static_cast<float>(endMs);
  // Compared after the conversion to float, so different times that round to the same float also
  // give 0 instead of a division by zero. With start 1000, end 5000 and now 2000 the result is
  // 0.25; times outside the span are clamped to 0 or 1.
  if (start == end) return 0;
  const float progress = (now - start) / (end - start);
  return std::isnan(progress) ? 0 : std::clamp(progress, 0.0f, 1.0f);
}

void CurrentDepositView::Initialize(DepositControllerType& depositController) {
  _depositController = &depositController;
  // The confirmation's Initialize takes no arguments, so its controller is handed over through the
  // field.
  _confirmDepositView->_depositController = &depositController;
  _confirmDepositView->Initialize();
  _confirmDepositView->OnDepositClosed.Subscribe(this, [this] { Back(); });
  _closeButton->OnClick.Subscribe(this, &CurrentDepositView::CloseDeposit);
  _takeButton->OnClick.Subscribe(this, &CurrentDepositView::TakeDeposit);
  _backButton->OnClick.Subscribe(this, [this] { Back(); });
}

void CurrentDepositView::Show() {
  // Listens only while the screen is in use: Hide drops this subscription. The labels are filled
  // before the popup is shown.
  _depositController->OnStateUpdated.Subscribe(this, &CurrentDepositView::SetInfo);
  SetInfo();
  Popup::Show();
}

void CurrentDepositView::Hide() {
  if (_depositController) _depositController->OnStateUpdated.Unsubscribe(this);
  Popup::Hide();
}

void CurrentDepositView::SetInfo() {
  // A deposit that has ended or was closed elsewhere leaves nothing to show here.
  if (!_depositController->IsOpen) return Back();
  // Percentage is a fraction, so 0.25 is shown as 25%. Exactly one of the close and take buttons
  // is visible, depending on IsComplete.
  const Velmora::Bank::Deposit::Deposit& deposit = _depositController->CurrentDeposit;
  _sumText->SetText(Grouped(deposit.Sum));
  _daysText->SetText(Format(DepositControllerType::GetDaysText(deposit.Days), deposit.Days));
  _percentText->SetText(Format("{0}%", deposit.Percentage * 100));
  _closeButton->GetObject().SetActive(!deposit.IsComplete);
  _takeButton->GetObject().SetActive(deposit.IsComplete);
  // Milliseconds to seconds. Each state update sets the countdown afresh from the clock, and
  // OnFrame subtracts frame time in between.
  _remainingTime = static_cast<double>(deposit.EndTime - NowMilliseconds()) / 1000;
  Redraw();
}

void CurrentDepositView::OnFrame() {
  _remainingTime -= Time::Delta();
  Redraw();
}

// The countdown uses _remainingTime, while the progress is read from the clock on every call. The
// accrued income is the elapsed share of the full income: a progress of 0.25 with an income of
// 1000 shows 250 in front of the grey total. The value is kept in _accruedIncome because
// CloseDeposit quotes it.
void CurrentDepositView::Redraw() {
  const Velmora::Bank::Deposit::Deposit& deposit = _depositController->CurrentDeposit;
  _timerText->SetText(CountdownText(_remainingTime));
  const float progress = Progress(NowMilliseconds(), deposit.StartTime, deposit.EndTime);
  _accruedIncome = progress * static_cast<float>(deposit.Income);
  _incomeText->SetText(Grouped(static_cast<int64_t>(_accruedIncome)) + "<color=#7D7D7D>/" + Grouped(deposit.Income) +
                       "</color>");
  _progressBar->SetValueSilently(progress);
}

// Quotes the income of the latest Redraw, with the fraction cut off, so the confirmation names the
// same sum as the screen behind it.
void CurrentDepositView::CloseDeposit() {
  _confirmDepositView->_descriptionText->SetText(
      Format(Translate("Bank/CloseDepositDescriptions"), Grouped(static_cast<int64_t>(_accruedIncome))));
  _confirmDepositView->Show(*this);
}

void CurrentDepositView::TakeDeposit() {
  _depositController->TakeDepositRequest();
  Back();
}

// ---- The form ----

void OpenDepositView::Initialize(DepositControllerType& depositController, Vip::VipController& vipController) {
  // The controllers are kept as plain pointers, not owned, so they must outlive the form's use of
  // them.
  _depositController = &depositController;
  _vipController = &vipController;
  _inputField->OnChanged.Subscribe(this, &OpenDepositView::OnInputFieldChange);
  _inputField->OnEndEdit.Subscribe(this, &OpenDepositView::InputValidation);
  _slider->OnChanged.Subscribe(this, &OpenDepositView::OnSliderChanged);
  _openButton->OnClick.Subscribe(this, &OpenDepositView::OpenDeposit);
  _backButton->OnClick.Subscribe(this, [this] { Back(); });
  _depositController->OnTermsLoaded.Subscribe(this, &OpenDepositView::SetDefaultValues);
  // Terms that arrived before this subscription would not be announced again here, so they are
  // applied at once.
  if (_depositController->DepositTermsLoaded) SetDefaultValues();
}

void OpenDepositView::SetDefaultValues() {
  _slider->SetRange(
      static_cast<float>(_depositController->MinDepositDays),
      static_cast<float>(std::max(_depositController->MaxDepositDays, _depositController->MinDepositDays)));
}

void OpenDepositView::Show() {
  _inputField->SetTextSilently("");
  // Each opening starts at the longest term. The direct call covers a slider already standing at
  // its maximum, so that _days and its text are set even when the value does not change.
  const float before = _slider->Value();
  _slider->SetValue(_slider->MaxValue());
  if (_slider->Value() == before) OnSliderChanged(_slider->Value());
  _slider->SetInteractable(false);
  // Must come after the slider is set, since OnSliderChanged runs SetPercent and SetIncome, which
  // show this label and write both texts, possibly from the sum of the last visit.
  _perWeekLabel->GetObject().SetActive(false);
  _sum = 0;
  _percent = 0;
  _openButton->SetInteractable(false);
  _percentText->SetText("-");
  _incomeText->SetText("-");
  Popup::Show();
}

// Runs on each edit and regroups the digits in place: "12500" becomes "12 500". The sum is not
// clamped yet, because a half-typed number is often below the minimum; CheckMoney just keeps the
// open button disabled. Text that does not parse turns into 0.
void OpenDepositView::OnInputFieldChange(const std::string& text) {
  const std::string plain = WithoutSpaces(text);
  _slider->SetInteractable(!plain.empty());
  _sum = ParseLong(plain);
  _inputField->SetTextSilently(plain.empty() ? std::string() : Grouped(_sum));
  CheckMoney();
  SetPercent();
  SetIncome();
}

// Runs when editing ends and forces the sum into the terms. With limits of 1000 and 50000, 70000
// becomes 50000 and 200 becomes 1000. Empty, negative or unparsable input ends at the minimum.
void OpenDepositView::InputValidation(const std::string& text) {
  const std::string plain = WithoutSpaces(text);
  if (plain.empty() || plain.find('-') != std::string::npos) {
    _sum = _depositController->MinDepositSum;
  } else {
    _sum = std::max<int64_t>(std::min<int64_t>(ParseLong(plain), _depositController->MaxDepositSum),
                             _depositController->MinDepositSum);
  }
  _inputField->SetTextSilently(Grouped(_sum));
  _slider->SetInteractable(true);
  CheckMoney();
  SetPercent();
  SetIncome();
}

// Two separate signals: red means that the player's money does not cover the sum, or that there is
// no player, while a sum outside the terms only disables the button.
void OpenDepositView::CheckMoney() {
  const bool isShort = !_player || _player->money < _sum;
  _openButton->SetInteractable(!isShort && _depositController->MinDepositSum <= _sum &&
                               _sum <= _depositController->MaxDepositSum);
  _inputField->textColor = isShort ? kShortColor : kFieldColor;
}

void OpenDepositView::OnSliderChanged(float value) {
  // Snaps to a whole day, so 6.7 becomes 7, and writes it back silently because this handler
  // itself runs on slider changes.
  _days = static_cast<int>(std::nearbyint(value));
  _slider->SetValueSilently(static_cast<float>(_days));
  _daysText->SetText(Format(DepositControllerType::GetDaysText(_days), Format("<size=55>{0}</size>\n", _days)));
  SetPercent();
  SetIncome();
}

// The controller's rate counts as weekly and is scaled to the term. A rate of 0.02 with a
// multiplier of 1.5 gives 0.03, shown as 3%, and 0.06 over 14 days. SetIncome reads
// _percentForDays, so this must run before it.
void OpenDepositView::SetPercent() {
  _percent = _depositController->GetPercent(_sum) * _vipController->GetDepositPercentsMultiplier();
  _percentForDays = _percent / 7 * static_cast<float>(_days);
  _percentText->SetText(Format("{0:0.##}%", _percent * 100));
  _perWeekLabel->GetObject().SetActive(true);
}

void OpenDepositView::SetIncome() {
  _incomeText->SetText(_sum <= 0 ? std::string("-") : Grouped(DepositControllerType::GetIncome(_sum, _percentForDays)));
}

void OpenDepositView::OpenDeposit() {
  // The form stays until the server's state says whether the deposit was opened: a refused one is not shown as open.
  _openButton->SetInteractable(false);
  // Subscribed before the request is sent, so the answer cannot be missed.
  _depositController->OnStateUpdated.Subscribe(this, &OpenDepositView::OnOpened);
  // The request takes a 32-bit sum while _sum has 64 bits, hence the clamp before the cast.
  _depositController->OpenDepositRequest(static_cast<int>(std::clamp<int64_t>(_sum, 0, INT32_MAX)), _days);
}

void OpenDepositView::OnOpened() {
  // Handles a single update: unsubscribing first keeps later state changes from closing the form
  // or opening screens again.
  _depositController->OnStateUpdated.Unsubscribe(this);
  Hide();
  if (_depositController->IsOpen) {
    _currentDepositView->Show(*_bankServicesView);
  } else {
    _bankServicesView->Show();
  }
}

// ---- The description ----

void DepositDescriptionView::Initialize() {
  _continueButton->OnClick.Subscribe(this, [this] { _openDepositView->Show(*this); });
  _backButton->OnClick.Subscribe(this, [this] { Back(); });
}

// ---- The entry ----

void DepositView::Initialize(DepositControllerType& depositController, Vip::VipController& vipController) {
  // Passes the controllers on to the views that need them; the description gets none, as it only
  // leads to the form.
  _depositController = &depositController;
  _depositDescriptionView->Initialize();
  _openDepositView->Initialize(depositController, vipController);
  _currentDepositView->Initialize(depositController);
}

// Also removes the subscriptions of the form and the running deposit, using those views as keys,
// since neither has a Dispose of its own.
void DepositView::Dispose() {
  if (!_depositController) return;
  _depositController->OnStateUpdated.Unsubscribe(this);
  _depositController->OnTermsLoaded.Unsubscribe(_openDepositView.Get());
  _depositController->OnStateUpdated.Unsubscribe(_currentDepositView.Get());
}

void DepositView::Show() {
  // A second press while the answer is pending is ignored; otherwise it would send another
  // request. CheckDeposit clears the flag.
  if (_isRequested || !_depositController) return;
  _isRequested = true;
  _depositController->OnStateUpdated.Subscribe(this, &DepositView::CheckDeposit);
  _depositController->GetDepositStateRequest();
}

void DepositView::CheckDeposit() {
  _isRequested = false;
  _depositController->OnStateUpdated.Unsubscribe(this);
  if (_depositController->IsOpen) {
    _currentDepositView->Show(*_bankServicesView);
  } else {
    _depositDescriptionView->Show(*_bankServicesView);
  }
}

// ---- The layout ----

DepositView& BuildDepositViews(Player& player, Popup& hub) {
  // Only creates and links the views. The order counts: the form takes its link to the running
  // deposit from the entry, so that screen is built earlier, and the description receives its link
  // to the form last.
  const ui::Node windows = player.playerUI->hud.windows;
  Object& holder = hub.GetObject().CreateChild("DepositView");
  auto& entry = holder.Add<DepositView>();
  entry._bankServicesView = hub;

  // The description.
  {
    const auto window = ui::Window(windows, "DepositDescription", Term("Bank/Deposit"), 620);
    auto& view = window.root.Hidden().Add<DepositDescriptionView>();
    window.close.Hidden();
    ui::Icon(window, "savings", 64);
    ui::Text(window, "Description", Term("Bank/DepositDescription")).Center();
    view._backButton = ui::SecondaryButton(window.footer, "Back", Term("Common/Back"), "arrow_back");
    ui::Spacer(window.footer);
    view._continueButton = ui::PrimaryButton(window.footer, "Continue", Term("Bank/Continue"), "arrow_forward");
    entry._depositDescriptionView = view;
  }
  // The running deposit and its confirmation.
  {
    const auto window = ui::Window(windows, "CurrentDeposit", Term("Bank/YourDeposit"), 620);
    auto& view = window.root.Hidden().Add<CurrentDepositView>();
    window.close.Hidden();
    view._bankServicesView = hub;
    const auto facts = ui::Column(window, "Facts").Gap(8);
    view._sumText = ui::Stat(facts, "Sum", Term("Bank/DepositSum"));
    view._daysText = ui::Stat(facts, "Days", Term("Bank/Term"));
    view._percentText = ui::Stat(facts, "Percent", Term("Bank/Rate"));
    view._timerText = ui::Stat(facts, "Timer", Term("Bank/TimeLeft"));
    view._incomeText = ui::Stat(facts, "Income", Term("Bank/Income"));
    view._progressBar = ui::Bar(window, "Progress", ui::Theme::kPositive);
    view._backButton = ui::SecondaryButton(window.footer, "Back", Term("Common/Back"), "arrow_back");
    ui::Spacer(window.footer);
    view._closeButton = ui::DangerButton(window.footer, "Close", Term("Bank/CloseDeposit"), "lock_open");
    view._takeButton = ui::PrimaryButton(window.footer, "Take", Term("Bank/TakeDeposit"), "savings");

    const auto confirm =
        ui::Confirmation(windows, "ConfirmDeposit", Term("Bank/CloseDeposit"), Term("Bank/CloseDepositDescriptions"),
                         Term("Bank/CloseDeposit"), "lock_open");
    auto& confirmation = confirm.root.Hidden().Add<ConfirmDepositView>();
    // CloseDeposit replaces this text with one naming the accrued income before it shows the
    // confirmation.
    confirmation._descriptionText = confirm.message;
    confirmation._closeDepositButton = confirm.confirm;
    confirmation._backButton = confirm.cancel;
    view._confirmDepositView = confirmation;
    entry._currentDepositView = view;
  }
  // The form.
  {
    const auto window = ui::Window(windows, "OpenDeposit", Term("Bank/OpenDeposit"), 640);
    auto& view = window.root.Hidden().Add<OpenDepositView>();
    window.close.Hidden();
    view._player = player;
    view._bankServicesView = hub;
    view._currentDepositView = entry._currentDepositView;
    const auto sum = ui::FormRow(window, "SumRow", Term("Bank/DepositSum"), "payments");
    view._inputField = ui::NumberField(sum, "Sum", Term("Bank/EnterSum"), 13).Grow();
    view._daysText = ui::Text(window, "Days").Center();
    // The range of 1 to 1 holds until SetDefaultValues applies the loaded terms.
    view._slider = ui::RangeSlider(window, "Slider", 1, 1, true);
    const auto rate = ui::Row(window, "RateRow").Gap(8);
    ui::Text(rate, "Caption", Term("Bank/Rate")).Muted().Grow();
    view._percentText = ui::Text(rate, "Percent").Bold();
    view._perWeekLabel = ui::Caption(rate, "PerWeek", Term("Bank/PerWeek")).Muted();
    view._percentRect = rate;
    const auto income = ui::Row(window, "IncomeRow").Gap(8);
    ui::Text(income, "Caption", Term("Bank/IncomeAtEnd")).Muted().Grow();
    view._incomeText = ui::Price(income, "Income", Currency::Money);
    view._backButton = ui::SecondaryButton(window.footer, "Back", Term("Common/Back"), "arrow_back");
    ui::Spacer(window.footer);
    view._openButton = ui::PrimaryButton(window.footer, "Open", Term("Bank/OpenDeposit"), "savings");
    entry._openDepositView = view;
    entry._depositDescriptionView->_openDepositView = view;
  }
  return entry;
}

}  // namespace Velmora::Bank::Ui::Deposit
