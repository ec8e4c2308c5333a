/*
 * Turns a loopback port into a stream of sockets, each handed to a coroutine on the same
 * io_context. The constructor binds the port and spawns the accept loop, which makes no progress
 * until the owner runs the context.
 */
#pragma once

#include <boost/asio/awaitable.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <functional>

namespace Velmora::Server {

namespace asio = boost::asio;
using Socket = asio::ip::tcp::socket;

// Accepts connections on a loopback port, and runs a coroutine for each. One that throws just ends.
class Listener {
 public:
  using Serve = std::function<asio::awaitable<void>(Socket)>;

  // Port 0 takes a free one.
  Listener(asio::io_context& context, int port, Serve serve)
      : _acceptor(context, {asio::ip::address_v4::loopback(), static_cast<uint16_t>(port)}), _serve(std::move(serve)) {
    // The loop keeps using this object's members, so the listener has to live for as long as the
    // context runs handlers.
    asio::co_spawn(context, Run(), asio::detached);
  }

  int Port() const { return _acceptor.local_endpoint().port(); }

 private:
  asio::awaitable<void> Run() {
    for (;;) {
      boost::system::error_code error;
      Socket socket = co_await _acceptor.async_accept(asio::redirect_error(asio::use_awaitable, error));
      if (error == asio::error::operation_aborted) co_return;
      if (error) continue;
      // The error is taken and dropped, since a throw here would end the accept loop for good.
      socket.set_option(asio::ip::tcp::no_delay(true), error);
      asio::co_spawn(_acceptor.get_executor(), _serve(std::move(socket)), asio::detached);
    }
  }

  asio::ip::tcp::acceptor _acceptor;
  Serve _serve;
};

}  // namespace Velmora::Server
