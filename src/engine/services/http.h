#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/operation.h"

namespace Velmora {

enum class HttpMethod { Get, Post };

struct HttpRequest {
  std::string url;  // http or https; certificates are verified
  HttpMethod method = HttpMethod::Get;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  double timeLimit = 0;                // seconds; with 0, only a connection that stalls is given up
  size_t sizeLimit = size_t{4} << 20;  // bytes of the answer
  bool followRedirects = true;         // never from https to http
};

struct HttpResponse {
  int status = 0;  // 0 when no answer came
  std::string body;
  std::string error;  // empty exactly when the transfer succeeded with a status of 200 to 299

  bool IsSuccess() const { return error.empty(); }
};

namespace Http {

// Completes in a later frame, whatever the outcome; cancelling it aborts the transfer.
// To fetch a picture, see Content::Download.
Operation<HttpResponse> Send(HttpRequest request);

}  // namespace Http

}  // namespace Velmora
