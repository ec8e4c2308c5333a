/*
 * Gives money and diamonds in two steps, a lookup and then a confirmation, each a request sent out
 * through an event and an answer that comes back through a receiver method. The ids and flags
 * record which step is pending, and one deadline ends a wait that gets no answer.
 */
#include "social/admin/add_moneys_view.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/services/terms.h"
#include "engine/ui/label.h"
#include "engine/ui/literal.h"
#include "engine/ui/theme.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"

namespace Velmora::UI::Admin {
namespace {

int ReadOr0(const Ref<ui::InputField>& field) { return Text::ParseInt(Text::Trim(field->GetText())).value_or(0); }

}  // namespace

void AddMoneysView::Initialize() {
  requestInfoButton->OnClick.Subscribe(this, &AddMoneysView::RequestInfo);
  confirmButton->OnClick.Subscribe(this, &AddMoneysView::Confirm);
  userIdField->OnChanged.Subscribe(this, [this](const std::string&) { ForgetRecipient(); });
  SetConfirmable(false);
}

void AddMoneysView::Dispose() {
  requestInfoButton->OnClick.Unsubscribe(this);
  confirmButton->OnClick.Unsubscribe(this);
  userIdField->OnChanged.Unsubscribe(this);
}

void AddMoneysView::SetConfirmable(bool confirmable) { confirmButton->SetInteractable(confirmable); }

void AddMoneysView::RequestInfo() {
  userAvailable = false;
  _verifiedId = 0;
  const int userId = ReadOr0(userIdField);
  const int money = ReadOr0(moneyField);
  const int diamonds = ReadOr0(diamondsField);
  moneyText->SetText(fmt::format("{}", money));
  diamondsText->SetText(fmt::format("{}", diamonds));
  userIdText->SetText(fmt::format("{}", userId));
  SetConfirmable(false);
  // One amount may be 0 but not both: 0 money with 5 diamonds goes on to the lookup.
  if (userId <= 0 || (money == 0 && diamonds == 0)) {
    _askedId = 0;
    nicknameText->SetText(Term("Admin/Moneys/Invalid"));
    return;
  }
  // Set before the request goes out, because OnUserInfoReceived accepts only an answer that
  // matches it.
  _askedId = userId;
  nicknameText->SetText(Term("Admin/Moneys/Loading"));
  _deadline.Stop();
  _deadline = CallAfter(kAnswerTimeLimit, &AddMoneysView::GiveUp);
  UserInfoRequested(userId);
}

void AddMoneysView::OnUserInfoReceived(bool available, const std::string& nickname, int userId) {
  if (_askedId == 0 || userId != _askedId) return;
  // With this cleared, a second answer to the same lookup is ignored.
  _askedId = 0;
  _deadline.Stop();
  userAvailable = available;
  _verifiedId = available ? userId : 0;
  nicknameText->SetText(available ? Term("Admin/Moneys/Found", Literal(nickname), userId)
                                  : Term("Admin/Moneys/NotFound"));
  SetConfirmable(available);
}

// The amounts are read again, so that what was changed after the lookup is what goes; the id must be the one found.
void AddMoneysView::Confirm() {
  if (!userAvailable || _awaitingResult) return;
  const int userId = ReadOr0(userIdField);
  // ForgetRecipient does nothing while a gift is pending, so an id edited during that wait is
  // caught here instead.
  if (userId != _verifiedId) return ForgetRecipient();
  _awaitingResult = true;
  SetConfirmable(false);
  _deadline.Stop();
  _deadline = CallAfter(kAnswerTimeLimit, &AddMoneysView::GiveUp);
  Confirmed(AddMoneysInfo{.UserId = userId, .Moneys = ReadOr0(moneyField), .Diamonds = ReadOr0(diamondsField)});
}

void AddMoneysView::OnResultReceived(bool result) {
  if (!_awaitingResult) return;
  _awaitingResult = false;
  _deadline.Stop();
  requestInfoButton->SetColors(ui::ButtonColors{result ? ui::Theme::kPositive : ui::Theme::kNegative, kWhite});
  nicknameText->SetText(result ? Term("Admin/Moneys/Given") : Term("Admin/Moneys/Failed"));
  // The recipient stays verified, so another gift can follow without a new lookup.
  SetConfirmable(userAvailable);
}

void AddMoneysView::ForgetRecipient() {
  if (_awaitingResult) return;
  const bool hadRecipient = userAvailable || _askedId != 0;
  userAvailable = false;
  _verifiedId = 0;
  _askedId = 0;
  _deadline.Stop();
  SetConfirmable(false);
  // The message appears only if there was a recipient or a lookup to forget, so typing a first id
  // leaves the text alone.
  if (hadRecipient) nicknameText->SetText(Term("Admin/Moneys/LookUpAgain"));
}

// Clearing both pending marks also makes a late answer fall through, unless something new has been
// asked since.
void AddMoneysView::GiveUp() {
  _askedId = 0;
  _awaitingResult = false;
  userAvailable = false;
  _verifiedId = 0;
  SetConfirmable(false);
  nicknameText->SetText(Term("Admin/Moneys/NoAnswer"));
}

// Hiding the view ends a pending wait at once, while a recipient already found is kept.
void AddMoneysView::OnDisable() {
  if (_askedId != 0 || _awaitingResult) GiveUp();
}

}  // namespace Velmora::UI::Admin
