#pragma once

#include "platform/services/providers.h"

namespace Velmora::Multiplatform {

// The identity that the HTTP API's connection request hands out; the server lookup fills it in.
class VelmoraApiAuthProvider final : public IAuthProvider {
 public:
  AuthType Type() const override { return AuthType::VelmoraApi; }
  bool IsGuest() const override { return false; }
  bool IsAuth() const override { return true; }
  std::string Code() const override { return code; }
  std::string UserId() const override { return userId; }
  std::string DeviceUniqueId() const override { return "-"; }
  void SetIsGuest(bool) override {}
  Routine Process() override { co_return; }

  std::string code;
  std::string userId;
};

}  // namespace Velmora::Multiplatform
