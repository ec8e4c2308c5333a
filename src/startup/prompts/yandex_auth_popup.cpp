/*
 * Asks for a sign-in and reports the outcome through a pair of callbacks. CheckAuth or Show opens
 * the question, Authorize starts the SignIn routine, and Finish calls the matching callback. Hide
 * is the common way out, which stops the routine and drops both callbacks.
 */
#include "startup/prompts/yandex_auth_popup.h"

#include "engine/ui/kit.h"
#include "platform/services/multi.h"
#include "protocol/network.h"

namespace Velmora {
namespace {

bool NeedsSignIn() { return Multi::Instance().platform == Platform::YandexGames && !Multi::Instance().auth->IsAuth(); }

}  // namespace

YandexAuthPopup& YandexAuthPopup::Build() {
  const auto canvas = ui::ScreenCanvas("SignInPrompt", ui::Order::kNotices).Hidden();
  YandexAuthPopup& popup = canvas.Add<YandexAuthPopup>();
  const auto question = ui::Confirmation(canvas, "Question", Term("Account/SignInNeeded"), Term("Account/SignInReason"),
                                         Term("Account/SignIn"), "account_circle");
  question.confirm->OnClick.Subscribe(&popup, &YandexAuthPopup::Authorize);
  question.cancel->OnClick.Subscribe(&popup, &YandexAuthPopup::Hide);
  return popup;
}

bool YandexAuthPopup::CheckAuth(Network& network) {
  if (!NeedsSignIn()) return true;
  Show([network = Ref(&network)] { network->RestartGame(); }, nullptr);
  return false;
}

void YandexAuthPopup::Show(std::function<void()> onSuccess, std::function<void()> onFailed) {
  if (IsActive()) return;
  _onSuccess = std::move(onSuccess);
  _onFailed = std::move(onFailed);
  Show();
  if (!NeedsSignIn()) Finish(false);
}

// Cancelling calls neither callback: onFailed is kept for an attempt that ends without an account.
void YandexAuthPopup::Hide() {
  _signIn.Stop();
  _onSuccess = _onFailed = nullptr;
  Popup::Hide();
}

void YandexAuthPopup::Authorize() {
  // Further presses are ignored while a sign-in is running.
  if (!_signIn.IsRunning()) _signIn = StartRoutine(SignIn());
}

Routine YandexAuthPopup::SignIn() {
  Multiplatform::IAuthProvider& auth = *Multi::Instance().auth;
  auth.SetIsGuest(false);
  co_await auth.Process();
  Finish(auth.IsAuth());
}

void YandexAuthPopup::Finish(bool success) {
  // The callback is copied first, so it stays alive if it hides the popup itself, which clears
  // both members.
  if (const std::function<void()> callback = success ? _onSuccess : _onFailed) callback();
  Hide();
}

}  // namespace Velmora
