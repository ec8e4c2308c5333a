#pragma once

#include <stop_token>

#include "engine/core/routine.h"
#include "platform/api/api_replies.h"
#include "platform/api/result.h"

namespace Velmora {

// The client of the game's HTTP API. Every failure, a cancellation included, comes back as a failed result.
class VelmoraApiClient {
 public:
  static Task<Result<AvailableServer>> GetAvailableServerAsync(std::string locale, ServerPort port,
                                                               ConnectionType connectionType,
                                                               std::stop_token cancellation = {});
  // Needs an authorization token.
  static Task<Result<ConnectionRequest>> RequestConnectionAsync(int serverId, ServerPort port,
                                                                ConnectionType connectionType,
                                                                std::stop_token cancellation = {});
  static Task<Result<ConnectionRequest>> RequestConnectionAsync(std::optional<AvailableServer> server,
                                                                std::stop_token cancellation = {});
  static Task<Result<CurrentAdvertisement>> GetCurrentAdvertisementAsync(std::stop_token cancellation = {});

  static void SetAuthorizationToken(std::string_view token);
  static void ClearAuthorizationToken() { SetAuthorizationToken(""); }

  // Tokens and server addresses travel over the API, so its base must be https unless it is on this machine.
  static bool IsSafeBaseUrl(std::string_view url);
};

// The token that a hosting web page hands over. No page does.
struct WebAuthorization {
  static std::string GetAuthorizationToken() { return {}; }
};

}  // namespace Velmora
