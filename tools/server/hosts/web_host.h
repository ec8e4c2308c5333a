#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Velmora::Server {

struct WebRequest {
  std::string method;
  std::string target;  // path and query, still escaped
  std::string origin;  // the address at which it was asked, "http://127.0.0.1:8080", for links back to it
};

struct WebResponse {
  int status = 200;
  std::string contentType = "text/plain";
  std::string body;
  int bytesPerSecond = 0;  // the pace at which the whole answer leaves, headers and all; 0 for at once
};

// An HTTP server on a loopback port. It works, and calls `answer`, on a thread of its own.
class WebHost {
 public:
  using Answer = std::function<WebResponse(const WebRequest&)>;

  // Port 0 takes a free one. Throws when the port is taken.
  WebHost(int port, Answer answer);
  ~WebHost();

  // Without a trailing slash.
  std::string Address() const;

 private:
  class Worker;
  std::unique_ptr<Worker> _worker;
};

}  // namespace Velmora::Server
