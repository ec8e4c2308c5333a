#pragma once

#include "platform/services/providers.h"

namespace Velmora::Multiplatform {

// Signs in with the platform's game-services account, or lets the player play as a guest known by the device.
class GooglePlayAuthProvider final : public IAuthProvider {
 public:
  static constexpr int MaxAuthAttempts = 4;

  GooglePlayAuthProvider();

  AuthType Type() const override { return _isAuth ? AuthType::Google : AuthType::UniqueId; }
  bool IsGuest() const override { return _isGuest; }
  bool IsAuth() const override { return _isAuth; }
  std::string Code() const override { return _isGuest ? "-" : _googleAuthCode; }
  std::string UserId() const override { return _isGuest ? Device::UniqueId() : _googleUserId; }
  std::string DeviceUniqueId() const override { return Device::UniqueId(); }
  void SetIsGuest(bool isGuest) override;
  Routine Process() override;

 private:
  Routine Auth();
  void SilentAuth();
  void NormalAuth();
  void OnSignInAnswer(bool success, bool& failedFlag);
  void OnSignInSuccess();

  bool _isAuth = false;
  bool _isGuest;
  std::string _googleAuthCode;
  std::string _googleUserId;
  bool _isGoogleResponsed = false;
  bool _isSilentAuthFailed = false;
  bool _isNormalAuthFailed = false;
  bool _isGetServerAuthCode = false;  // a code was taken in this process, and each can be redeemed only once
  int _failedAuthAttempts = 0;
};

}  // namespace Velmora::Multiplatform
