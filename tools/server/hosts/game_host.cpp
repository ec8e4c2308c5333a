/*
 * Moves packets between sockets and the game server on one io_context, which runs only inside
 * Poll. Each accepted socket gets a Serve coroutine that opens a session and reads until the
 * socket fails. Answers come back through a ConnectionLink into the connection's queue, which a
 * single Flush coroutine at a time writes out in order. The coroutines own the connection, while
 * the link only watches it.
 */
#include "server/hosts/game_host.h"

#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>

#include "server/game_server.h"
#include "server/hosts/listener.h"

namespace Velmora::Server {
namespace {

// A client that leaves this many packets unread is dropped.
constexpr size_t kLongestBacklog = 100'000;

// One client's socket and the packets waiting to go out on it.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  virtual ~Connection() = default;

  void Send(const Bytes& packet) {
    if (_outgoing.size() >= kLongestBacklog) return Close();
    _outgoing.push_back(packet);
    // A packet stays queued while it is being written, so a size of 1 means that no Flush is
    // running. Of three sends in a row the first starts one, and the others, at sizes 2 and 3,
    // leave their packets to it. Two writes at once would mix on the socket.
    if (_outgoing.size() == 1) asio::co_spawn(GetSocket().get_executor(), Flush(shared_from_this()), asio::detached);
  }

  void Close() {
    // Taking the error code keeps a second close from throwing. Closing makes a pending read fail,
    // which ends Serve.
    boost::system::error_code ignored;
    GetSocket().close(ignored);
  }

  // Hands what arrives to the server until the socket fails, which is thrown.
  virtual asio::awaitable<void> Read(GameServer& server, int sessionId) = 0;

 private:
  virtual Socket& GetSocket() = 0;
  virtual asio::awaitable<void> Write(const Bytes& packet) = 0;

  static asio::awaitable<void> Flush(std::shared_ptr<Connection> self) {
    // The front is removed only after its write, which still refers to its bytes; adding to a
    // deque's end does not move them. A failed write leaves it there, so no later Send starts
    // another Flush on the dead socket.
    for (; !self->_outgoing.empty(); self->_outgoing.pop_front()) co_await self->Write(self->_outgoing.front());
  }

  std::deque<Bytes> _outgoing;
};

class TcpConnection final : public Connection {
 public:
  explicit TcpConnection(Socket socket) : _socket(std::move(socket)) {}

  asio::awaitable<void> Read(GameServer& server, int sessionId) override {
    Bytes buffer(4096);
    for (;;) {
      const size_t count = co_await _socket.async_read_some(asio::buffer(buffer), asio::use_awaitable);
      // A read may end in the middle of a packet or hold several, which the session's framer sorts
      // out.
      server.ReceiveBytes(sessionId, std::span(buffer).first(count));
    }
  }

 private:
  Socket& GetSocket() override { return _socket; }
  asio::awaitable<void> Write(const Bytes& packet) override {
    co_await asio::async_write(_socket, asio::buffer(packet), asio::use_awaitable);
  }

  Socket _socket;
};

// One packet per binary message.
class WebSocketConnection final : public Connection {
 public:
  explicit WebSocketConnection(Socket socket) : _stream(std::move(socket)) {
    _stream.binary(true);
    _stream.read_message_max(PacketFramer::READ_BUFFER_SIZE);
  }

  asio::awaitable<void> Read(GameServer& server, int sessionId) override {
    co_await _stream.async_accept(asio::use_awaitable);
    // Without the clear, the next message would be appended to the last one.
    for (boost::beast::flat_buffer buffer;; buffer.clear()) {
      co_await _stream.async_read(buffer, asio::use_awaitable);
      const auto* bytes = static_cast<const uint8_t*>(buffer.data().data());
      server.ReceivePacket(sessionId, Bytes(bytes, bytes + buffer.size()));
    }
  }

 private:
  Socket& GetSocket() override { return _stream.next_layer(); }
  asio::awaitable<void> Write(const Bytes& packet) override {
    co_await _stream.async_write(asio::buffer(packet), asio::use_awaitable);
  }

  // The `false` leaves out support for compressed messages.
  boost::beast::websocket::stream<Socket, false> _stream;
};

// The session's end of a connection, which may outlive it.
class ConnectionLink final : public Link {
 public:
  explicit ConnectionLink(std::weak_ptr<Connection> connection) : _connection(std::move(connection)) {}

  void Send(const Bytes& packet) override {
    if (const auto connection = _connection.lock()) connection->Send(packet);
  }
  void Close() override {
    if (const auto connection = _connection.lock()) connection->Close();
  }

 private:
  std::weak_ptr<Connection> _connection;
};

template <class Kind>
asio::awaitable<void> Serve(GameServer& server, Socket socket) {
  // Whether the read fails or the host goes, the session goes with this frame.
  struct Dropper {
    GameServer& server;
    int sessionId;
    ~Dropper() { server.Drop(sessionId); }
  };
  const auto connection = std::make_shared<Kind>(std::move(socket));
  // Declared after the connection and so destroyed before it: the drop can still close the socket
  // through the link. It also runs when the host destroys a waiting coroutine, so the server must
  // outlive the host.
  const Dropper dropper{server, server.Accept(std::make_unique<ConnectionLink>(connection)).id};
  co_await connection->Read(server, dropper.sessionId);
}

}  // namespace

class GameHost::Sockets {
 public:
  explicit Sockets(GameServer& server)
      : tcp(context, 0, std::bind_front(Serve<TcpConnection>, std::ref(server))),
        webSocket(context, 0, std::bind_front(Serve<WebSocketConnection>, std::ref(server))) {}

  // Comes first because the listeners are built on it and must be gone before it is. Their port 0
  // lets the system choose a free one.
  asio::io_context context{1};
  Listener tcp;
  Listener webSocket;
};

GameHost::GameHost(GameServer& server) : _sockets(std::make_unique<Sockets>(server)) {}
GameHost::~GameHost() = default;

int GameHost::TcpPort() const { return _sockets->tcp.Port(); }
int GameHost::WebSocketPort() const { return _sockets->webSocket.Port(); }

void GameHost::Poll(Milliseconds duration) {
  _sockets->context.run_for(duration);
  // With a duration of zero the deadline has passed before run_for handles anything, so this call
  // does the work that is ready.
  _sockets->context.poll();
}

}  // namespace Velmora::Server
