/*
 * Turns each API call into one HTTP request and its answer into a typed result. The public methods
 * check their arguments and build the request, with a token where the call needs one, and
 * SendAsync does the rest: it checks the base address, sends, waits frame by frame and parses the
 * reply. A call refused before sending also returns a task with a failed result, so callers handle
 * one kind of outcome. The stored token is shared by the whole process and is read at the moment
 * of the call.
 */
#include "platform/api/velmora_api_client.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/services/http.h"
#include "engine/services/uri.h"
#include "platform/api/json_helper.h"
#include "platform/app_settings.h"

namespace Velmora {
namespace {

// Each path begins with a slash, because it is appended directly to an apiUrl that ends without
// one.
constexpr const char* kAvailableServerPath = "/servers/available";
constexpr const char* kRequestConnectionPath = "/connections/request";
constexpr const char* kCurrentAdvertisementPath = "/advertisements/current";
constexpr const char* kJsonContentType = "application/json";

// Used when the page's token is blank.
std::string authorizationToken;

bool IsBlank(std::string_view text) { return Text::Trim(text).empty(); }

// The page's token wins over the stored one. The result may still be blank, so the caller has to
// check it.
std::string GetAuthorizationToken() {
  const std::string pageToken = WebAuthorization::GetAuthorizationToken();
  return IsBlank(pageToken) ? authorizationToken : pageToken;
}

// The enums travel as their numbers, so renumbering them changes what the server is asked for. The
// locale is the one free text here and is escaped.
std::string BuildAvailableServerPath(std::string_view locale, ServerPort port, ConnectionType connectionType) {
  return fmt::format("{}?Locale={}&Port={}&ConnectionType={}", kAvailableServerPath, Text::EscapeForUrl(locale),
                     static_cast<int>(port), static_cast<int>(connectionType));
}

HttpRequest CreateRequest(HttpMethod method, const std::string& path, std::string body = {},
                          const std::string& token = {}) {
  const AppSettings& settings = AppSettings::Get();
  HttpRequest request{
      .url = settings.apiUrl + path, .method = method, .body = std::move(body), .timeLimit = settings.apiTimeLimit};
  request.headers.emplace_back("Accept", kJsonContentType);
  // A blank token leaves the header out altogether, which is how the calls without authorization
  // are sent.
  if (!IsBlank(token)) request.headers.emplace_back("Authorization", "Bearer " + token);
  // Looks at request.body, since the body parameter has been moved from by now.
  if (!request.body.empty()) request.headers.emplace_back("Content-Type", kJsonContentType);
  return request;
}

std::string CreateFailureMessage(const HttpResponse& response) {
  const std::string error = IsBlank(response.error) ? "API request failed." : response.error;
  return IsBlank(response.body) ? error : error + "\n" + response.body;
}

// Aborts its transfer when the call ends early: by cancellation, or because the routine that awaits it is stopped.
struct RunningRequest {
  // Runs after a normal finish as well, so Cancel is also called on an operation that is already
  // done.
  ~RunningRequest() { operation.Cancel(); }
  Operation<HttpResponse> operation;
};

// Reply has to offer TryCreate, which returns a parsed reply or fills in the error. The parameters
// are taken by value, because references could dangle while the coroutine is suspended.
template <class Reply>
Task<Result<Reply>> SendAsync(HttpRequest request, std::stop_token cancellation) {
  // Checked before anything is sent, so that a token in the headers does not leave over plain http
  // for another machine.
  if (!VelmoraApiClient::IsSafeBaseUrl(AppSettings::Get().apiUrl)) {
    co_return Result<Reply>::Failure("The API address must be https.");
  }
  const RunningRequest running{Http::Send(std::move(request))};
  while (!running.operation.IsDone()) {
    // Looked at once a frame while the transfer runs; an answer that is already complete is still
    // processed after a stop request. Returning here destroys running, which aborts the transfer.
    if (cancellation.stop_requested()) co_return Result<Reply>::Failure("Request was cancelled.");
    co_await NextFrame();
  }

  const HttpResponse& response = running.operation.Value();
  if (!response.IsSuccess())
    co_return Result<Reply>::Failure(CreateFailureMessage(response), response.status, response.body);
  std::string error;
  // A successful status with an unreadable body is still a failure, and it keeps the status and
  // the raw body for diagnosis.
  std::optional<Reply> reply = Reply::TryCreate(response.body, error);
  if (!reply) co_return Result<Reply>::Failure(error, response.status, response.body);
  co_return Result<Reply>::Success(std::move(*reply), response.status, response.body);
}

// Lets a function that is not a coroutine return a failure as a task. The pointer is stored, not
// the text, so pass a literal or something else that outlives the task.
template <class Reply>
Task<Result<Reply>> Refuse(const char* error) {
  co_return Result<Reply>::Failure(error);
}

// Not a coroutine itself: the token is read and the request built before it returns, so the
// reference to path is not held across a suspension.
template <class Reply>
Task<Result<Reply>> SendAuthorizedAsync(HttpMethod method, const std::string& path, std::string body,
                                        std::stop_token cancellation) {
  const std::string token = GetAuthorizationToken();
  if (IsBlank(token)) return Refuse<Reply>("Authorization token is empty.");
  return SendAsync<Reply>(CreateRequest(method, path, std::move(body), token), std::move(cancellation));
}

}  // namespace

Task<Result<AvailableServer>> VelmoraApiClient::GetAvailableServerAsync(std::string locale, ServerPort port,
                                                                        ConnectionType connectionType,
                                                                        std::stop_token cancellation) {
  if (IsBlank(locale)) return Refuse<AvailableServer>("Locale is empty.");
  return SendAsync<AvailableServer>(
      CreateRequest(HttpMethod::Get, BuildAvailableServerPath(locale, port, connectionType)), std::move(cancellation));
}

Task<Result<ConnectionRequest>> VelmoraApiClient::RequestConnectionAsync(int serverId, ServerPort port,
                                                                         ConnectionType connectionType,
                                                                         std::stop_token cancellation) {
  if (serverId <= 0) return Refuse<ConnectionRequest>("Server ID must be greater than zero.");
  return SendAuthorizedAsync<ConnectionRequest>(HttpMethod::Post, kRequestConnectionPath,
                                                JsonHelper::CreateRequestConnectionBody(serverId, port, connectionType),
                                                std::move(cancellation));
}

Task<Result<ConnectionRequest>> VelmoraApiClient::RequestConnectionAsync(std::optional<AvailableServer> server,
                                                                         std::stop_token cancellation) {
  if (!server) return Refuse<ConnectionRequest>("Server is null.");
  // Asks with the port and connection type from the server reply, so the request matches the
  // server that was found.
  return RequestConnectionAsync(server->serverId, server->port, server->connectionType, std::move(cancellation));
}

Task<Result<CurrentAdvertisement>> VelmoraApiClient::GetCurrentAdvertisementAsync(std::stop_token cancellation) {
  // Goes out without a token even when one is stored.
  return SendAsync<CurrentAdvertisement>(CreateRequest(HttpMethod::Get, kCurrentAdvertisementPath),
                                         std::move(cancellation));
}

// Trimming makes a token of mere spaces equal to none, and an empty text clears it.
void VelmoraApiClient::SetAuthorizationToken(std::string_view token) { authorizationToken = Text::Trim(token); }

bool VelmoraApiClient::IsSafeBaseUrl(std::string_view url) {
  // Text that does not parse as a URI is refused.
  const std::optional<Uri> uri = Uri::Parse(url);
  return uri && (uri->scheme == "https" || (uri->scheme == "http" && uri->IsLoopback()));
}

}  // namespace Velmora
