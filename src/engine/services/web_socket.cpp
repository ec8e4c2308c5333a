/*
 * Runs each WebSocket on a detached thread with an io_context of its own. The steps follow one
 * another through handlers: name lookup, connecting, TLS for "wss", the upgrade, then a loop of
 * reads. The owner polls the Mailbox under its mutex and posts what it sends to the io_context. A
 * failure, whether it reaches Failed or is thrown into Run, leaves its text in the mailbox.
 */
#include "engine/services/web_socket.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <mutex>
#include <thread>

namespace Velmora {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using Tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;
using Message = std::vector<uint8_t>;
using TlsSocket = asio::ssl::stream<Tcp::socket>;

constexpr size_t kLargestMessage = size_t{16} << 20;
// Bounds what waits for Receive: with 60 MiB unread, a message of 5 MiB ends the connection.
constexpr size_t kLargestBacklog = size_t{64} << 20;
constexpr std::chrono::seconds kOpeningTimeLimit{30};

// What the connection's thread and its owner share.
struct Mailbox {
  // Guards all the fields below. It is not recursive, so code that holds it must not call Failed.
  std::mutex mutex;
  bool isOpen = false;
  std::string error;
  std::deque<Message> received;
  size_t receivedBytes = 0;
};

// One connection, whatever carries it. Every call runs on the connection's thread.
class Link {
 public:
  virtual ~Link() = default;
  virtual void Open() = 0;
  virtual void Send(Message message) = 0;
};

// The steps of a connection over a plain or an encrypted socket.
template <class Socket>
class LinkOver final : public Link {
 public:
  // The extra arguments go to the socket's constructor after io: the TLS context for a TlsSocket,
  // none for a plain one.
  template <class... SocketArguments>
  LinkOver(Uri uri, Mailbox& mailbox, asio::io_context& io, SocketArguments&... arguments)
      : _uri(std::move(uri)), _mailbox(mailbox), _resolver(io), _deadline(io), _stream(io, arguments...) {}

  void Open() override {
    _deadline.expires_after(kOpeningTimeLimit);
    // One deadline covers every step up to the end of the upgrade. Cancelling it calls this
    // handler with an error, which is not a failure of the connection.
    _deadline.async_wait([this](ErrorCode cancelled) {
      if (!cancelled) Failed(asio::error::timed_out);
    });
    _resolver.async_resolve(_uri.host, std::to_string(_uri.port), [this](ErrorCode error, const Endpoints& endpoints) {
      if (!Failed(error)) Connect(endpoints);
    });
  }

  void Send(Message message) override {
    _outgoing.push_back(std::move(message));
    // A message stays at the front until it is written, so a size of 1 means that no write is
    // under way. Before the upgrade messages only queue up.
    if (_isOpen && _outgoing.size() == 1) WriteNext();
  }

 private:
  using Endpoints = Tcp::resolver::results_type;

  void Connect(const Endpoints& endpoints) {
    asio::async_connect(beast::get_lowest_layer(_stream), endpoints, [this](ErrorCode error, const Tcp::endpoint&) {
      if (Failed(error)) return;
      beast::get_lowest_layer(_stream).set_option(Tcp::no_delay(true), error);
      Secure();
    });
  }

  void Secure() {
    if constexpr (std::is_same_v<Socket, TlsSocket>) {
      TlsSocket& tls = _stream.next_layer();
      // Names the host in the TLS greeting, so that a server with several certificates can pick
      // the right one; the callback below then checks the certificate against the same name.
      SSL_ctrl(tls.native_handle(), SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name, _uri.host.data());
      tls.set_verify_mode(asio::ssl::verify_peer);
      tls.set_verify_callback(asio::ssl::host_name_verification(_uri.host));
      tls.async_handshake(asio::ssl::stream_base::client, [this](ErrorCode error) {
        if (!Failed(error)) Upgrade();
      });
    } else {
      Upgrade();
    }
  }

  void Upgrade() {
    _stream.binary(true);
    _stream.read_message_max(kLargestMessage);
    _stream.async_handshake(_uri.HostAndPort(), _uri.PathAndQuery(), [this](ErrorCode error) {
      if (Failed(error)) return;
      _deadline.cancel();
      _isOpen = true;
      {
        const std::lock_guard lock(_mailbox.mutex);
        _mailbox.isOpen = _mailbox.error.empty();
      }
      ReadNext();
      // Starts on what was sent while the connection was still opening.
      if (!_outgoing.empty()) WriteNext();
    });
  }

  void ReadNext() {
    _stream.async_read(_incoming, [this](ErrorCode error, size_t) {
      if (Failed(error)) return;
      // Text messages are read and dropped; only binary ones reach the owner.
      if (_stream.got_binary() && !Deliver()) {
        Failed(asio::error::no_buffer_space);
        return;
      }
      // async_read appends to the buffer, so without this the next message would begin with the
      // old one.
      _incoming.clear();
      ReadNext();
    });
  }

  bool Deliver() {
    const auto* bytes = static_cast<const uint8_t*>(_incoming.cdata().data());
    const std::lock_guard lock(_mailbox.mutex);
    if (_mailbox.receivedBytes + _incoming.size() > kLargestBacklog) return false;
    _mailbox.receivedBytes += _incoming.size();
    _mailbox.received.emplace_back(bytes, bytes + _incoming.size());
    return true;
  }

  void WriteNext() {
    // The buffer only points at the message, which must stay put until the handler runs. Adding to
    // the back of a deque does not move its elements, so Send may do so meanwhile.
    _stream.async_write(asio::buffer(_outgoing.front()), [this](ErrorCode error, size_t) {
      if (Failed(error)) return;
      _outgoing.pop_front();
      if (!_outgoing.empty()) WriteNext();
    });
  }

  // Ends the connection when error is set; the first error is the one that the owner sees.
  bool Failed(ErrorCode error) {
    if (!error) return false;
    _isOpen = false;
    _deadline.cancel();
    _resolver.cancel();
    ErrorCode ignored;
    // Closing makes the operations still pending finish with errors. They come back here, where
    // the first text is kept, and io.run returns once no work is left.
    beast::get_lowest_layer(_stream).close(ignored);
    const std::lock_guard lock(_mailbox.mutex);
    _mailbox.isOpen = false;
    if (_mailbox.error.empty()) _mailbox.error = error.message();
    return true;
  }

  Uri _uri;
  Mailbox& _mailbox;
  Tcp::resolver _resolver;
  asio::steady_timer _deadline;
  beast::websocket::stream<Socket, false> _stream;
  beast::flat_buffer _incoming;
  std::deque<Message> _outgoing;
  bool _isOpen = false;
};

}  // namespace

// Shared by the owner and the thread, so that the owner never waits for a name lookup to end.
class WebSocket::Connection {
 public:
  void Run(const Uri& uri) {
    try {
      if (!uri.IsWebSocket()) throw std::invalid_argument("Not a WebSocket address");
      if (uri.scheme == "wss") {
        _tls.emplace(asio::ssl::context::tls_client);
        _tls->set_default_verify_paths();
        link = std::make_unique<LinkOver<TlsSocket>>(uri, mailbox, io, *_tls);
      } else {
        link = std::make_unique<LinkOver<Tcp::socket>>(uri, mailbox, io);
      }
      link->Open();
      io.run();
    } catch (const std::exception& error) {
      const std::lock_guard lock(mailbox.mutex);
      mailbox.isOpen = false;
      mailbox.error = error.what();
    }
    // The link refers to the TLS context, which is declared after it and would be destroyed first,
    // so it is let go here.
    link.reset();
  }

  Mailbox mailbox;
  asio::io_context io;
  std::unique_ptr<Link> link;

 private:
  std::optional<asio::ssl::context> _tls;
};

WebSocket::WebSocket(const Uri& uri) : _connection(std::make_shared<Connection>()) {
  std::thread([connection = _connection, uri] { connection->Run(uri); }).detach();
}

// Does not wait for the thread, which holds its own share of the connection. A stop that comes
// before io.run still counts: run then returns at once.
WebSocket::~WebSocket() { _connection->io.stop(); }

bool WebSocket::IsConnecting() const {
  const std::lock_guard lock(_connection->mailbox.mutex);
  return !_connection->mailbox.isOpen && _connection->mailbox.error.empty();
}

bool WebSocket::IsOpen() const {
  const std::lock_guard lock(_connection->mailbox.mutex);
  return _connection->mailbox.isOpen;
}

std::string WebSocket::Error() const {
  const std::lock_guard lock(_connection->mailbox.mutex);
  return _connection->mailbox.error;
}

void WebSocket::Send(std::span<const uint8_t> message) {
  if (!Error().empty()) return;
  // The link belongs to the connection's thread, so the message is copied and handed over. The
  // bare pointer is enough because the connection owns the io_context that holds the handler; a
  // shared one would make a cycle. Once run has returned, handlers are not called, so the link is
  // not missed.
  asio::post(_connection->io,
             [connection = _connection.get(), copy = Message(message.begin(), message.end())]() mutable {
               connection->link->Send(std::move(copy));
             });
}

std::optional<std::vector<uint8_t>> WebSocket::Receive() {
  Mailbox& mailbox = _connection->mailbox;
  const std::lock_guard lock(mailbox.mutex);
  // Messages that arrived before a failure can still be fetched after it.
  if (mailbox.received.empty()) return std::nullopt;
  Message message = std::move(mailbox.received.front());
  mailbox.received.pop_front();
  // Gives the room back to the backlog that Deliver checks.
  mailbox.receivedBytes -= message.size();
  return message;
}

}  // namespace Velmora
