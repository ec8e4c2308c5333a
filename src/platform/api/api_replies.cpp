/*
 * Turns reply texts into typed structs, member by member, with the JSON helper. A reader stops at
 * the first required member it cannot read, puts the reason in the error text and returns an empty
 * optional. On success the error text is left as it was, so callers should test the optional.
 */
#include "platform/api/api_replies.h"

#include "platform/api/json_helper.h"

namespace Velmora {
namespace {

using namespace JsonHelper;

// The nullopt converts to the empty optional of whichever reply is being read, so one return
// statement both sets the reason and refuses.
std::nullopt_t Refuse(std::string& error, const char* reason) {
  error = reason;
  return std::nullopt;
}

}  // namespace

std::optional<AvailableServer> AvailableServer::TryCreate(std::string_view json, std::string& error) {
  const auto serverId = TryReadInt(json, "serverId");
  if (!serverId) return Refuse(error, "Server ID is missing in response.");
  const auto port = TryReadInt(json, "port");
  if (!port) return Refuse(error, "Port is missing in response.");
  const auto connectionType = TryReadInt(json, "connectionType");
  if (!connectionType) return Refuse(error, "Connection type is missing in response.");
  // A null address reads as an empty text and counts as present.
  const auto address = TryReadString(json, "address");
  if (!address) return Refuse(error, "Address is missing in response.");
  return AvailableServer{*serverId, ServerPort{*port}, ConnectionType{*connectionType}, *address};
}

std::optional<ConnectionRequest> ConnectionRequest::TryCreate(std::string_view json, std::string& error) {
  const auto requestId = TryReadInt(json, "requestId");
  if (!requestId) return Refuse(error, "Request ID is missing in response.");
  // Only the request id is required. The texts fall back to empty and the connection type to 0,
  // which is neither Socket nor WebSocket.
  return ConnectionRequest{*requestId, TryReadString(json, "encryptedConnectionKey").value_or(""),
                           TryReadString(json, "address").value_or(""),
                           ConnectionType{TryReadInt(json, "connectionType").value_or(0)}};
}

std::optional<CurrentAdvertisement> CurrentAdvertisement::TryCreate(std::string_view json, std::string& error) {
  auto slideUrls = TryReadStringArray(json, "slideUrls");
  // A null or empty list is not refused: it gives an advertisement without slides.
  if (!slideUrls) return Refuse(error, "Slide URLs are missing in response.");
  return CurrentAdvertisement{TryReadString(json, "redirectUrl").value_or(""), std::move(*slideUrls)};
}

}  // namespace Velmora
