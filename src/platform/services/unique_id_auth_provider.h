#pragma once

#include "platform/services/providers.h"

namespace Velmora::Multiplatform {

// A guest's id that is generated once for the installation.
struct UniqueUserId {
  static std::string Value();
  static std::string Generate();
};

// For platforms without accounts: everyone is a guest, known by a generated id.
class UniqueIdAuthProvider final : public IAuthProvider {
 public:
  AuthType Type() const override { return AuthType::UniqueId; }
  bool IsGuest() const override { return true; }
  bool IsAuth() const override { return _isAuth; }
  std::string Code() const override { return "-"; }
  std::string UserId() const override { return UniqueUserId::Value(); }
  std::string DeviceUniqueId() const override { return Device::UniqueId(); }
  void SetIsGuest(bool) override {}
  Routine Process() override;

 private:
  bool _isAuth = false;
};

}  // namespace Velmora::Multiplatform
