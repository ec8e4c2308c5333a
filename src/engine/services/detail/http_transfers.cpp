/*
 * Runs HTTP requests on one thread around a libcurl multi handle. Start queues a request and wakes
 * that thread, whose loop adopts new requests, lets curl move bytes, ends what is finished or
 * aborted, and sleeps until more happens. Running transfers belong to that thread until Stop has
 * joined it, so only the queue needs the mutex. The answer leaves through the callback, with an
 * error text if the request failed, was refused or was aborted.
 */
#include "engine/services/detail/http_transfers.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/services/uri.h"

namespace Velmora {
namespace {

constexpr long kMostRedirects = 5;
constexpr long kConnectionsPerHost = 6;
constexpr long kConnectTimeLimit = 30;   // seconds
constexpr long kStallTimeLimit = 60;     // seconds without a byte
// Setting the abort flag does not wake the thread, so while transfers run it looks at least this
// often.
constexpr int kAbortCheckInterval = 20;  // milliseconds
// Can be long, because Start and Stop both wake the thread.
constexpr int kIdleInterval = 60'000;    // milliseconds

}  // namespace

// One request in the library's hands, and its answer so far.
class HttpTransfers::Transfer {
 public:
  Transfer(HttpRequest request, std::shared_ptr<TransferControl> control, Callback onDone)
      : _request(std::move(request)), _control(std::move(control)), _onDone(std::move(onDone)) {}

  ~Transfer() {
    // A refused request has no handle; curl accepts null here and for the list. The headers go
    // last because the handle refers to them.
    curl_easy_cleanup(_handle);
    curl_slist_free_all(_headers);
  }

  // The library's handle; null, with the transfer ended, when the request must not be sent.
  CURL* Prepare() {
    const std::optional<Uri> uri = Uri::Parse(_request.url);
    if (!uri || !uri->IsHttp()) return Refuse("Only http and https addresses can be fetched");
    for (const auto& [name, value] : _request.headers) {
      const std::string line = name + ": " + value;
      // A line break in a value would begin another header of its own.
      if (line.find_first_of("\r\n") != std::string::npos) return Refuse("A header holds a line break");
      _headers = curl_slist_append(_headers, line.c_str());
    }

    _handle = curl_easy_init();
    Set(CURLOPT_URL, uri->ToString().c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that began on https must not be redirected to plain http.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, uri->scheme == "https" ? "https" : "http,https");
    Set(CURLOPT_FOLLOWLOCATION, _request.followRedirects ? 1L : 0L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    if (uri->IsLoopback()) Set(CURLOPT_NOPROXY, "*");
    Set(CURLOPT_HTTPHEADER, _headers);
    Set(CURLOPT_ACCEPT_ENCODING, "");
    if (_request.method == HttpMethod::Post) {
      // With the size given, the body may hold zero bytes. Curl does not copy the data, which
      // therefore has to live in _request until the transfer ends.
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
      Set(CURLOPT_POSTFIELDS, _request.body.data());
    }
    // A limit of 2.5 seconds becomes 2500; curl takes 0 as no limit.
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(_request.timeLimit * 1000));
    Set(CURLOPT_CONNECTTIMEOUT, kConnectTimeLimit);
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, kStallTimeLimit);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // Never wait for a name lookup when a transfer is dropped.
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    Set(CURLOPT_WRITEDATA, this);
    return _handle;
  }

  bool IsAborted() const { return _control->isAborted; }

  void End(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
    _response.status = static_cast<int>(status);
    // Comes first because curl reports a refused chunk as a mere write error. The partial body is
    // dropped.
    if (_isTooLarge) {
      _response.error = fmt::format("The answer is larger than {} bytes", _request.sizeLimit);
      _response.body.clear();
    } else if (result != CURLE_OK) {
      _response.error = curl_easy_strerror(result);
    } else if (status / 100 != 2) {
      _response.error = fmt::format("HTTP status {}", status);
    }
    _onDone(std::move(_response));
  }

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(_handle, option, value);
  }

  CURL* Refuse(std::string reason) {
    _response.error = std::move(reason);
    _onDone(std::move(_response));
    return nullptr;
  }

  static size_t Receive(char* bytes, size_t, size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    std::string& body = transfer._response.body;
    // With a limit of 100 and 90 bytes held, 10 more are accepted and 11 are not. Returning 0 for
    // a chunk that holds bytes makes curl end the transfer.
    transfer._isTooLarge = body.size() + count > transfer._request.sizeLimit;
    if (transfer._isTooLarge) return 0;
    body.append(bytes, count);

    curl_off_t length = 0;
    curl_easy_getinfo(transfer._handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (length > 0) {
      // A compressed answer can unpack to more than the stated length; 400 bytes of 100 would give
      // 4 without the cap.
      transfer._control->progress = std::min(1.0f, static_cast<float>(body.size()) / static_cast<float>(length));
    }
    return count;
  }

  HttpRequest _request;
  std::shared_ptr<TransferControl> _control;
  Callback _onDone;
  HttpResponse _response;
  bool _isTooLarge = false;
  CURL* _handle = nullptr;
  curl_slist* _headers = nullptr;
};

HttpTransfers::HttpTransfers() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  _multi = curl_multi_init();
  curl_multi_setopt(_multi, CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerHost);
  _thread = std::thread([this] { Run(); });
}

HttpTransfers::~HttpTransfers() {
  Stop();
  curl_multi_cleanup(_multi);
}

void HttpTransfers::Stop() {
  // The destructor calls this again after an explicit stop, and the thread can be joined only
  // once.
  if (_isStopping.exchange(true)) return;
  curl_multi_wakeup(_multi);
  _thread.join();
  // Each handle must leave the multi handle before its Transfer cleans it up in the clear below.
  for (const auto& [handle, transfer] : _running) curl_multi_remove_handle(_multi, handle);
  _running.clear();
  _new.clear();
}

void HttpTransfers::Start(HttpRequest request, std::shared_ptr<TransferControl> control, Callback onDone) {
  const std::lock_guard lock(_mutex);
  _new.push_back(std::make_unique<Transfer>(std::move(request), std::move(control), std::move(onDone)));
  curl_multi_wakeup(_multi);
}

void HttpTransfers::Run() {
  while (!_isStopping) {
    AdoptNewTransfers();
    int stillRunning = 0;
    curl_multi_perform(_multi, &stillRunning);
    EndTransfers();
    curl_multi_poll(_multi, nullptr, 0, _running.empty() ? kIdleInterval : kAbortCheckInterval, nullptr);
  }
}

void HttpTransfers::AdoptNewTransfers() {
  std::vector<std::unique_ptr<Transfer>> arrived;
  {
    const std::lock_guard lock(_mutex);
    // The lock is held just for the swap, so a refusal's callback in Prepare runs without it.
    arrived.swap(_new);
  }
  for (std::unique_ptr<Transfer>& transfer : arrived) {
    if (CURL* handle = transfer->Prepare()) {
      curl_multi_add_handle(_multi, handle);
      _running.emplace(handle, std::move(transfer));
    }
  }
}

void HttpTransfers::EndTransfers() {
  int remaining = 0;
  while (const CURLMsg* message = curl_multi_info_read(_multi, &remaining)) {
    // Both values are read before End removes the handle, which makes the message invalid.
    if (message->msg == CURLMSG_DONE) End(message->easy_handle, message->data.result);
  }
  for (auto next = _running.begin(); next != _running.end();) {
    // The iterator moves on first, because End erases the current entry.
    const auto& [handle, transfer] = *next++;
    if (transfer->IsAborted()) End(handle, CURLE_ABORTED_BY_CALLBACK);
  }
}

void HttpTransfers::End(void* handle, int result) {
  curl_multi_remove_handle(_multi, handle);
  // The extracted transfer lives until its callback has returned, and is then destroyed along with
  // its handle.
  _running.extract(handle).mapped()->End(static_cast<CURLcode>(result));
}

}  // namespace Velmora
