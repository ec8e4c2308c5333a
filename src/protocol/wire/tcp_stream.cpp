/*
 * Opens a TCP connection and wraps it as a byte stream. ConnectTcp resolves the host on a separate
 * thread, then tries the found addresses in turn until one connects. The socket never blocks, so
 * connecting and writing wait in short polls and look at a stop flag between them, while Read
 * returns at once.
 */
#include "protocol/wire/tcp_stream.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <future>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace Velmora {
namespace {

// How long a wait may last before it looks at its stop flag again.
constexpr std::chrono::milliseconds kWaitSlice{20};
constexpr int kHighestPort = 65'535;

std::system_error SocketError(int code) { return {code, std::generic_category()}; }
bool IsTransient(int code) { return code == EAGAIN || code == EINTR; }

// A non-blocking socket. Closing only shuts it down, so that no thread is left with a descriptor that was reused.
class TcpStream final : public ByteStream {
 public:
  explicit TcpStream(int family) : _socket(socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    if (_socket < 0) throw SocketError(errno);
    const int on = 1;
    setsockopt(_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    setsockopt(_socket, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
  }
  ~TcpStream() override { close(_socket); }
  TcpStream(const TcpStream&) = delete;
  TcpStream& operator=(const TcpStream&) = delete;

  // False when cancelled.
  bool Connect(const addrinfo& address, const std::atomic<bool>& cancelled) {
    // EINPROGRESS is the normal start of a non-blocking connect. The outcome is known once the
    // socket turns writable, and is then read from SO_ERROR.
    if (connect(_socket, address.ai_addr, address.ai_addrlen) != 0 && errno != EINPROGRESS) throw SocketError(errno);
    if (!WaitUntilWritable(cancelled)) return false;
    int error = 0;
    socklen_t size = sizeof error;
    getsockopt(_socket, SOL_SOCKET, SO_ERROR, &error, &size);
    if (error != 0) throw SocketError(error);
    return true;
  }

  std::optional<size_t> Read(std::span<uint8_t> into) override {
    const ssize_t count = recv(_socket, into.data(), into.size(), 0);
    // Three outcomes: a count of bytes, nothing when the peer has ended the stream, and 0 when no
    // data is there yet. `into` must not be empty, or recv's 0 would pass for the end.
    if (count > 0) return count;
    if (count == 0) return std::nullopt;
    if (IsTransient(errno)) return 0;
    throw SocketError(errno);
  }

  bool Write(std::span<const uint8_t> bytes) override {
    while (!bytes.empty()) {
      if (!WaitUntilWritable(_isClosed)) return false;
      // MSG_NOSIGNAL turns a broken connection into EPIPE; otherwise SIGPIPE would by default end
      // the process.
      const ssize_t count = send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (count >= 0) {
        // The kernel may accept only part of the bytes, so the loop goes on with the rest.
        bytes = bytes.subspan(count);
      } else if (errno == EPIPE) {
        return false;
      } else if (!IsTransient(errno)) {
        throw SocketError(errno);
      }
    }
    return true;
  }

  void Close() override {
    // The flag ends a Write that is waiting, and the shutdown lets a reader see the end. The
    // descriptor itself is released only by the destructor.
    _isClosed = true;
    shutdown(_socket, SHUT_RDWR);
  }

 private:
  bool WaitUntilWritable(const std::atomic<bool>& stop) const {
    pollfd request{.fd = _socket, .events = POLLOUT, .revents = 0};
    while (!stop) {
      // An error or hang-up also makes poll return more than 0; the call that follows the wait
      // then reports it.
      if (poll(&request, 1, kWaitSlice.count()) > 0) return true;
    }
    return false;
  }

  const int _socket;
  std::atomic<bool> _isClosed = false;
};

using Addresses = std::shared_ptr<addrinfo>;

// A name look-up cannot be interrupted, so it runs on a thread that is left behind when the caller gives up.
Addresses Resolve(const std::string& host, int port, const std::atomic<bool>& cancelled) {
  // The task holds its own copies of the host and port because its thread may outlive the caller.
  // An abandoned result is freed along with the task's shared state.
  std::packaged_task<Addresses()> lookUp([host, service = std::to_string(port)] {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0) return Addresses();
    return Addresses(found, freeaddrinfo);
  });
  auto result = lookUp.get_future();
  std::thread(std::move(lookUp)).detach();
  while (result.wait_for(kWaitSlice) != std::future_status::ready) {
    if (cancelled) return nullptr;
  }
  return result.get();
}

}  // namespace

std::unique_ptr<ByteStream> ConnectTcp(const std::string& host, int port, const std::atomic<bool>& cancelled) {
  if (host.empty()) throw std::invalid_argument("The host name is empty.");
  if (port <= 0 || port > kHighestPort) throw std::invalid_argument("The port is out of range.");

  const Addresses addresses = Resolve(host, port, cancelled);
  for (const addrinfo* address = addresses.get(); address; address = address->ai_next) {
    try {
      auto stream = std::make_unique<TcpStream>(address->ai_family);
      if (!stream->Connect(*address, cancelled)) return nullptr;
      return stream;
    } catch (const std::system_error&) {
      // A failed address is passed over while another follows; the last one's error reaches the
      // caller.
      if (!address->ai_next) throw;
    }
  }
  // An empty list means either a cancelled or a failed look-up, and the flag tells them apart.
  if (cancelled) return nullptr;
  throw SocketError(EHOSTUNREACH);
}

}  // namespace Velmora
