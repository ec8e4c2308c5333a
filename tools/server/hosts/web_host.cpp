/*
 * Runs a small HTTP server on a thread of its own. Worker owns an io_context, a Listener on it and
 * the thread that runs it. For a new connection the listener starts Serve, which reads requests in
 * turn, asks the callback for an answer and writes it, at once or through Trickle. The callback
 * runs inline on that single thread, so a slow one holds up the other connections too.
 */
#include "server/hosts/web_host.h"

#include <fmt/format.h>

#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <sstream>
#include <thread>

#include "server/hosts/listener.h"

namespace Velmora::Server {
namespace {

namespace http = boost::beast::http;

// A byte at a time, as a line too slow to be of use would bring it.
asio::awaitable<void> Trickle(Socket& socket, const http::response<http::string_body>& response, int bytesPerSecond) {
  std::ostringstream text;
  text << response;
  asio::steady_timer timer(socket.get_executor());
  for (const char byte : text.str()) {
    co_await asio::async_write(socket, asio::buffer(&byte, 1), asio::use_awaitable);
    // The pause is a whole number of microseconds: 2000 bytes a second gives 500 after each byte.
    timer.expires_after(std::chrono::microseconds(1'000'000 / bytesPerSecond));
    co_await timer.async_wait(asio::use_awaitable);
  }
}

asio::awaitable<void> Serve(const WebHost::Answer& answer, Socket socket) {
  boost::beast::flat_buffer buffer;
  for (bool keepAlive = true; keepAlive;) {
    http::request<http::string_body> request;
    // Throws when the client closes the connection, which ends this coroutine and its socket.
    co_await http::async_read(socket, buffer, request, asio::use_awaitable);
    keepAlive = request.keep_alive();

    const auto here = socket.local_endpoint();
    WebResponse answered = answer({std::string(request.method_string()), std::string(request.target()),
                                   fmt::format("http://{}:{}", here.address().to_string(), here.port())});
    http::response<http::string_body> response(http::int_to_status(answered.status), request.version());
    response.set(http::field::content_type, answered.contentType);
    response.keep_alive(keepAlive);
    response.body() = std::move(answered.body);
    response.prepare_payload();
    if (answered.bytesPerSecond > 0) {
      co_await Trickle(socket, response, answered.bytesPerSecond);
    } else {
      co_await http::async_write(socket, response, asio::use_awaitable);
    }
  }
}

}  // namespace

class WebHost::Worker {
 public:
  // The port is read before the thread starts, so Port() later stays away from the acceptor that
  // the thread is using.
  Worker(int port, Answer answer)
      : _answer(std::move(answer)),
        _listener(_context, port, std::bind_front(Serve, std::cref(_answer))),
        _port(_listener.Port()),
        _thread([this] { _context.run(); }) {}
  // Makes run() return, so that the thread, destroyed first as the last member, can be joined.
  ~Worker() { _context.stop(); }

  int Port() const { return _port; }

 private:
  // Declared before the context, because connection coroutines refer to it until the context is
  // destroyed.
  Answer _answer;
  asio::io_context _context{1};
  Listener _listener;
  int _port;
  std::jthread _thread;
};

WebHost::WebHost(int port, Answer answer) : _worker(std::make_unique<Worker>(port, std::move(answer))) {}
WebHost::~WebHost() = default;

std::string WebHost::Address() const { return fmt::format("http://127.0.0.1:{}", _worker->Port()); }

}  // namespace Velmora::Server
