// The transport on real sockets, threads and time. These are the tests to run under ThreadSanitizer.

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "protocol/wire/alt_server.h"
#include "protocol/wire/tcp_stream.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

// A listening socket on a free loopback port.
class Peer {
 public:
  Peer() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(_listener, 0);
    getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
  }
  ~Peer() { close(_listener); }

  // Sends back what one client sends, in small pieces, until `total` bytes have passed; then hangs up.
  void Echo(size_t total) const {
    const int client = accept(_listener, nullptr, nullptr);
    char piece[100];
    for (ssize_t count; total > 0 && (count = recv(client, piece, sizeof piece, 0)) > 0; total -= count) {
      send(client, piece, count, MSG_NOSIGNAL);
    }
    close(client);
  }

  // Takes one client, lets what it sends pile up for a while, and then reads `total` bytes.
  Bytes Receive(size_t total) const {
    const int client = accept(_listener, nullptr, nullptr);
    std::this_thread::sleep_for(Milliseconds(200));
    Bytes received(total);
    for (size_t done = 0; done < total;) {
      const ssize_t count = recv(client, received.data() + done, total - done, 0);
      if (count <= 0) break;
      done += count;
    }
    close(client);
    return received;
  }

  int port = 0;

 private:
  const int _listener = socket(AF_INET, SOCK_STREAM, 0);
};

class SocketTest : public testing::Test {
 public:
  SocketTest() {
    transport.AddEvent(AltEvents::CONNECTION, [this](AltEventReply& reply) {
      events.push_back(reply.Params.success ? "connected" : reply.Params.errorMessage);
    });
    transport.AddEvent(AltEvents::DISCONNECTION, [this](AltEventReply&) { events.push_back("disconnected"); });
  }

  void PumpUntil(const std::function<bool()>& isDone) {
    for (const Stopwatch watch; !isDone(); std::this_thread::sleep_for(Milliseconds(1))) {
      ASSERT_LT(watch.Seconds(), 20);
      transport.CheckEvents();
      transport.Traffic();
    }
  }

  // Its ping timer stands still, so the peer sees only what the test sends.
  AltServer transport{0};
  std::vector<std::string> events;
};

TEST_F(SocketTest, PacketsComeBackWholeAndInOrderUntilThePeerHangsUp) {
  std::vector<std::string> sent, received;
  size_t total = 0;
  for (const size_t length : {0, 1, 5000, 40'000, 3}) {
    const auto packet = PacketWriteRequest().addString(sent.emplace_back(length, static_cast<char>('a' + sent.size())));
    total += packet.getBytes(7)->size();
    transport.send(7, packet);
  }
  transport.AddEvent(7, [&](AltEventReply& reply) { received.push_back(reply.Params.params->getString()); });

  const Peer peer;
  const std::jthread echo([&] { peer.Echo(total); });
  transport.Connect("localhost", peer.port);
  PumpUntil([&] { return events.size() == 2 && received.size() == sent.size(); });
  EXPECT_EQ(received, sent);
  EXPECT_THAT(events, ElementsAre("connected", "disconnected"));
}

TEST_F(SocketTest, ARefusedConnectIsReportedWithItsCode) {
  const int closedPort = Peer().port;
  transport.Connect("127.0.0.1", closedPort);
  PumpUntil([&] { return !events.empty(); });
  EXPECT_THAT(events, ElementsAre("ErrorCode: " + std::to_string(ECONNREFUSED)));
}

TEST_F(SocketTest, AnImpossibleAddressIsReported) {
  transport.Connect("127.0.0.1", 0);
  PumpUntil([&] { return !events.empty(); });
  EXPECT_THAT(events, ElementsAre(testing::StartsWith("Error: ")));
}

// Far more than the socket's buffers hold, so the system takes it a part at a time.
TEST(Socket, AWriteLargerThanTheBuffersArrivesWhole) {
  Bytes sent(16 << 20);
  for (size_t i = 0; i < sent.size(); ++i) sent[i] = static_cast<uint8_t>(i % 251);
  const Peer peer;
  Bytes received;
  std::jthread reader([&] { received = peer.Receive(sent.size()); });
  const std::atomic<bool> cancelled = false;
  auto stream = ConnectTcp("127.0.0.1", peer.port, cancelled);
  EXPECT_TRUE(stream->Write(sent));
  stream.reset();
  reader.join();
  EXPECT_TRUE(received == sent);
}

// The peer never accepts, so once its backlog is full the later connects hang.
TEST(Socket, ATransportGoesPromptlyAtAnyStageOfConnecting) {
  const Peer peer;
  const Stopwatch watch;
  for (int round = 0; round < 20; ++round) {
    AltServer transport(0);
    transport.Connect("127.0.0.1", peer.port);
    transport.send(1, {});
    std::this_thread::sleep_for(std::chrono::microseconds(300 * round));
    if (round % 2 == 0) transport.Disconnect(DisconnectType::Restart);
  }
  EXPECT_LT(watch.Seconds(), 10);
}

}  // namespace
}  // namespace Velmora
