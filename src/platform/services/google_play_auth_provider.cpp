/*
 * Signs the player in with a limited number of attempts and falls back to guest mode when they all
 * fail. Process runs the attempts, Auth starts one and waits, and OnSignInAnswer records the
 * outcome and ends that wait. The failure flags last from one attempt to the next, so each kind of
 * sign-in that fails leads to a more insistent one.
 */
#include "platform/services/google_play_auth_provider.h"

#include "engine/services/prefs.h"
#include "engine/services/store/store_services.h"

namespace Velmora::Multiplatform {
namespace {

constexpr std::string_view kIsGuestKey = "IsGooglePlayAuthGuest";
// Earlier versions stored this key, with any value, for a player who signs in.
constexpr std::string_view kOldSignInKey = "isGooglePlayAuthenticate";
constexpr double kPauseBeforeAttempt = 1;  // seconds

ISignInService& Service() { return *StoreServices::Get().signIn; }

}  // namespace

// With nothing stored the default of 1 means a guest; a stored 0 or the old key means a player who
// signs in.
GooglePlayAuthProvider::GooglePlayAuthProvider()
    : _isGuest(Prefs::GetInt(kIsGuestKey, 1) == 1 && !Prefs::Has(kOldSignInKey)) {}

void GooglePlayAuthProvider::SetIsGuest(bool isGuest) {
  _isGuest = isGuest;
  if (isGuest) {
    // Being a guest is the default, so it is saved by removing the key.
    Prefs::Delete(kIsGuestKey);
  } else {
    Prefs::SetInt(kIsGuestKey, 0);
  }
}

Routine GooglePlayAuthProvider::Process() {
  _isAuth = false;
  if (_isGuest) co_return;

  _isSilentAuthFailed = _isNormalAuthFailed = false;
  Service().Activate({.requestServerAuthCode = true, .requestIdToken = true, .debugLog = true});
  for (_failedAuthAttempts = 0; _failedAuthAttempts < MaxAuthAttempts; ++_failedAuthAttempts) {
    // The pause comes before the first attempt too.
    co_await Seconds(kPauseBeforeAttempt);
    co_await Auth();
    if (_isAuth) co_return;
  }
  // Saved as well, so later calls of Process return at once until SetIsGuest(false) is called.
  SetIsGuest(true);
}

Routine GooglePlayAuthProvider::Auth() {
  // Cleared before the sign-in starts: clearing it afterwards could wipe out an immediate answer
  // and leave the wait below without an end.
  _isGoogleResponsed = false;
  if (_isSilentAuthFailed) {
    NormalAuth();
  } else {
    SilentAuth();
  }
  co_await Until([this] { return _isGoogleResponsed; });
}

void GooglePlayAuthProvider::SilentAuth() {
  // The flag is passed by reference to a member through this, so the provider must outlive the
  // answer.
  Service().SignIn(SignInPrompt::Never, [this](bool success) { OnSignInAnswer(success, _isSilentAuthFailed); });
}

void GooglePlayAuthProvider::NormalAuth() {
  // After the silent attempt fails, the next one uses Once, and if that fails too, the later ones
  // use Always.
  Service().SignIn(_isNormalAuthFailed ? SignInPrompt::Always : SignInPrompt::Once,
                   [this](bool success) { OnSignInAnswer(success, _isNormalAuthFailed); });
}

void GooglePlayAuthProvider::OnSignInAnswer(bool success, bool& failedFlag) {
  if (success) {
    OnSignInSuccess();
  } else {
    failedFlag = true;
  }
  // Set last, so the outcome is complete when Auth resumes.
  _isGoogleResponsed = true;
}

void GooglePlayAuthProvider::OnSignInSuccess() {
  _isAuth = true;
  // The exchange reads the flag and sets it in one step, so after one success the following ones
  // request another code. Nothing here waits for that code, and an empty answer leaves the
  // previous one in place.
  if (std::exchange(_isGetServerAuthCode, true)) {
    Service().RequestAnotherServerAuthCode([this](std::optional<std::string> code) {
      if (code) _googleAuthCode = std::move(*code);
    });
  } else {
    _googleAuthCode = Service().ServerAuthCode();
  }
  _googleUserId = Service().UserId();
}

}  // namespace Velmora::Multiplatform
