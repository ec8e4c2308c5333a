/*
 * Implements the loading steps as routines that report a translated status and then do their work.
 * AvailableSeverResolver finds a server and may then request a connection; each good answer
 * replaces _uri, which ConnectOperation reads at the end. The connection request also gives the
 * auth provider its user id and code, so it belongs before AuthOperation. When no address can be
 * had, the step ends in Halt and stays on its error text.
 */
#include "startup/loading/loading_operations.h"

#include "engine/core/log.h"
#include "engine/services/terms.h"
#include "platform/api/velmora_api_client.h"
#include "platform/services/multi.h"
#include "platform/services/velmora_api_auth_provider.h"
#include "protocol/localization.h"
#include "protocol/network.h"

namespace Velmora {
namespace {

constexpr std::string_view kDots = "...";

// An empty callback is allowed, and then nothing is translated either.
void Report(const ProgressCallback& onProgressChanged, std::string_view term, std::string_view ending = {}) {
  if (onProgressChanged) onProgressChanged(Translate(term) + std::string(ending));
}

Routine Halt(ProgressCallback onProgressChanged, std::string_view term, std::string error) {
  Log::Error("{}", error);
  Report(onProgressChanged, term);
  // The condition never comes true, so awaiting Halt does not return. Callers rely on this, as
  // they read result.Value() right after it.
  co_await Until([] { return false; });
}

}  // namespace

Routine MultiLoadingOperation::Process(ProgressCallback onProgressChanged) {
  Report(onProgressChanged, Localization::Initialization.Key());
  const Multi& multi = Multi::Instance();
  // One after another: analytics starts only when the ads have finished initialising.
  co_await multi.ads->Initialize();
  co_await multi.analytics->Initialize();
  co_await multi.attribution->Initialize();
}

Routine AvailableSeverResolver::Process(ProgressCallback onProgressChanged) {
  // The order matters, as the second request sends the _serverId that the first one stores.
  co_await FindServer(onProgressChanged);
  co_await RequestConnection(onProgressChanged);
}

// Returns the error text, or nothing on success, and leaves _uri untouched on an error. It is a
// template because the two answers differ in type but both carry an address.
template <class Result>
std::optional<std::string> AvailableSeverResolver::TakeAddress(const Result& result) {
  if (!result.IsSuccess()) return result.Error();
  const std::optional<Uri> uri = Uri::Parse(result.Value().address);
  if (!uri) return fmt::format("\"{}\" is not a server address.", result.Value().address);
  _uri = *uri;
  return std::nullopt;
}

Routine AvailableSeverResolver::FindServer(ProgressCallback onProgressChanged) {
  Report(onProgressChanged, "Menu/SearchingServer", kDots);
  const Result<AvailableServer> result =
      co_await VelmoraApiClient::GetAvailableServerAsync(_locale, _port, _connectionType);
  if (const auto error = TakeAddress(result)) co_await Halt(onProgressChanged, "Menu/ServerNotFound", *error);
  Multi::Instance().analytics->ReportEvent("server", {{"server_name", _locale}});
  _serverId = result.Value().serverId;
}

Routine AvailableSeverResolver::RequestConnection(ProgressCallback onProgressChanged) {
  auto* authProvider = dynamic_cast<Multiplatform::VelmoraApiAuthProvider*>(Multi::Instance().auth.get());
  // With another kind of auth provider no connection is requested, and the address from FindServer
  // stays in use.
  if (!authProvider) co_return;
  Report(onProgressChanged, "Menu/ConnectionRequest", kDots);
  const Result<ConnectionRequest> result =
      co_await VelmoraApiClient::RequestConnectionAsync(_serverId, _port, _connectionType);
  if (const auto error = TakeAddress(result)) co_await Halt(onProgressChanged, "Menu/ConnectionRequestFailed", *error);
  authProvider->userId = std::to_string(result.Value().requestId);
  authProvider->code = result.Value().encryptedConnectionKey;
}

Routine AuthOperation::Process(ProgressCallback onProgressChanged) {
  Report(onProgressChanged, "Menu/Authentication", kDots);
  co_await Multi::Instance().auth->Process();
}

Routine ConnectOperation::Process(ProgressCallback onProgressChanged) {
  Report(onProgressChanged, Localization::loc_ConnectingToServer.Key());
  // Lets a frame pass after the text is set, so that it can be drawn before Connect is called.
  co_await NextFrame();
  // The address is asked for only now, because the resolver fills it in during its own step.
  _network->Connect(_availableSeverResolver->GetUri());
}

}  // namespace Velmora
