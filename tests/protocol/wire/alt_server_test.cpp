/*
 * Drives the transport by hand over a stream in memory, with no threads or sockets to wait for.
 * Each step moves the clock, then reads, hands out events and writes, and the peer's recorded
 * writes and the event list show the outcome. A frame starts with its length in two bytes, which
 * counts itself, and then has one byte of id. The smallest packet size and the reconnect flag are
 * static, so the fixture resets them after each test.
 */
#include "protocol/wire/alt_server.h"

#include <gmock/gmock.h>

#include "support/hex.h"
#include "support/memory_stream.h"
#include "support/scene_test.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using testing::StartsWith;

// A connected transport on a stream in memory.
class AltServerTest : public SceneTest {
 public:
  AltServerTest() {
    // `peer` is looked up when a stream is made, not when this is set, so a test can swap in
    // another peer before it reconnects.
    AltServer::handDrivenStreams = [this](const std::string&, int) { return std::make_unique<MemoryStream>(peer); };
    for (const int id : {AltEvents::CONNECTION, AltEvents::DISCONNECTION, AltEvents::RECONNECTION,
                         AltEvents::TESTINTERNETREADY, 1, 2}) {
      transport.AddEvent(id, [this, id](AltEventReply&) { events.push_back(id); });
    }
    transport.Connect("host", 1);
    Step();
    // The exchange empties the list, so each test sees only what happens after the connection.
    EXPECT_THAT(std::exchange(events, {}), ElementsAre(AltEvents::CONNECTION));
  }
  ~AltServerTest() override {
    AltServer::handDrivenStreams = nullptr;
    AltServer::minSizePacket = 2;
    AltServer::isErrorReconnect = false;
  }

  void Step() {
    clock.Advance(kFrame);
    transport.ReadPass();
    transport.CheckEvents();
    transport.WritePass();
  }

  // The peer answers the pings of at least `shortestAnswered` bytes, which arrive a step later.
  void Run(double seconds, size_t shortestAnswered) {
    for (int left = RoundToInt(seconds / kFrame); left > 0; --left) {
      Step();
      for (const Bytes& ping : std::exchange(peer->writes, {})) {
        // The answer repeats four bytes of the ping, from which the transport can tell which ping
        // was answered. Pings below the limit are discarded, like those lost on a bad line.
        if (ping.size() >= shortestAnswered) peer->Send(Bytes{0xFF, 0xFF, ping[3], ping[4], ping[5], ping[6]});
      }
    }
  }

  static constexpr size_t kNever = 1000;
  std::shared_ptr<MemoryPeer> peer = std::make_shared<MemoryPeer>();
  AltServer transport{Time::kFixedStep};
  std::vector<int> events;
};

TEST_F(AltServerTest, MessagesArriveInOrderWithoutPingAnswersAndUnknownIds) {
  // In order: message 2, a ping answer marked by FF FF where a length would stand, id 200 that has
  // no handler, and message 1 with one byte of body.
  peer->Send(Hex("00 03 02  FF FF 00 00 00 63  00 03 C8  00 04 01 00"));
  Step();
  EXPECT_THAT(events, ElementsAre(2, 1));
}

TEST_F(AltServerTest, AFailingHandlerHoldsNothingBackUnlessItReadPastTheEnd) {
  transport.AddEvent(3, [](AltEventReply&) { throw std::runtime_error("broken"); });
  // The message has no body, so getInt reads past its end. That sets the reconnect flag and holds
  // back message 2, whereas the plain exception from handler 3 let message 1 through.
  transport.AddEvent(4, [](AltEventReply& reply) { reply.Params.params->getInt(); });
  peer->Send(Hex("00 03 03  00 03 01  00 03 04  00 03 02"));
  Step();
  EXPECT_THAT(events, ElementsAre(1));
  EXPECT_TRUE(AltServer::isErrorReconnect);
  EXPECT_THAT(TakeErrors(), SizeIs(2));
}

TEST_F(AltServerTest, ALongPacketLeavesInPiecesAndTheNextWaits) {
  // The frame is 5000 bytes: 4995 of text and 5 in front of it. The first pass writes 4096, the
  // second the other 904, and only the third starts the next message.
  transport.send(1, PacketWriteRequest().addString(std::string(4995, 'x')));
  transport.send(130, {});
  for (int pass = 0; pass < 3; ++pass) transport.WritePass();
  EXPECT_THAT(peer->writes, ElementsAre(SizeIs(4096), SizeIs(904), Hex("00 03 82")));
}

TEST_F(AltServerTest, OnAGoodLineTheLinkTestEndsWithTheFifthPing) {
  Run(1.9, 0);
  EXPECT_THAT(events, SizeIs(0));
  Run(0.3, 0);
  EXPECT_THAT(events, ElementsAre(AltEvents::TESTINTERNETREADY));
  EXPECT_EQ(AltServer::minSizePacket, 2);
  EXPECT_EQ(transport.getPing(), 20);
}

TEST_F(AltServerTest, TheLinkTestPadsUntilPingsGetThrough) {
  // Only pings of 10 bytes or more are answered, so the size climbs from 2 and stays at the first
  // that gets through.
  Run(10, 10);
  EXPECT_THAT(events, ElementsAre(AltEvents::TESTINTERNETREADY));
  EXPECT_EQ(AltServer::minSizePacket, 10);
}

TEST_F(AltServerTest, AfterAnEarlierConnectionTriedEverySizeAnUnansweredTestPingEndsTheTest) {
  AltServer::minSizePacket = 16;
  Run(1, kNever);
  EXPECT_THAT(events, ElementsAre(AltEvents::TESTINTERNETREADY));
  EXPECT_EQ(AltServer::minSizePacket, 16);
}

TEST_F(AltServerTest, ThreeMinutesWithoutAnAnswerFromTheConnectionEndIt) {
  // The two runs meet on either side of 180 s. The link test has long ended by then, with the size
  // at its largest, 16.
  Run(179.5, kNever);
  EXPECT_THAT(events, ElementsAre(AltEvents::TESTINTERNETREADY));
  EXPECT_EQ(AltServer::minSizePacket, 16);
  EXPECT_TRUE(transport.IsConnected());
  Run(1, kNever);
  EXPECT_FALSE(transport.IsConnected());
  EXPECT_EQ(events.back(), AltEvents::DISCONNECTION);
  EXPECT_THAT(TakeErrors(), ElementsAre("No Ping!"));
}

TEST_F(AltServerTest, AnAnswerStartsTheThreeMinutesAgain) {
  Run(100, kNever);
  // The answers end about 102 s in, so the limit moves to about 282 s: the next run stops near 279
  // and the last passes it.
  Run(2.1, 0);
  Run(177, kNever);
  EXPECT_TRUE(transport.IsConnected());
  Run(4, kNever);
  EXPECT_EQ(events.back(), AltEvents::DISCONNECTION);
  EXPECT_THAT(TakeErrors(), ElementsAre("No Ping!"));
}

TEST_F(AltServerTest, WhatCameBeforeABrokenFrameIsDeliveredAndThenTheConnectionEnds) {
  // The length 0 cannot hold even its own two bytes. Message 1 before it still arrives, and
  // message 2 after it does not.
  peer->Send(Hex("00 03 01  00 00  00 03 02"));
  Step();
  EXPECT_THAT(events, testing::UnorderedElementsAre(1, AltEvents::DISCONNECTION));
  EXPECT_TRUE(peer->isClosed);
  EXPECT_THAT(TakeErrors(), ElementsAre("Impossible packet length 0"));
}

TEST_F(AltServerTest, AFailedWriteEndsTheConnection) {
  peer->failsWrites = true;
  transport.send(1, {});
  Step();
  // Writing is the last part of a step, so it takes a second one to hand out the disconnection.
  Step();
  EXPECT_THAT(events, ElementsAre(AltEvents::DISCONNECTION));
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("General error writing data to socket(IOException) :  "),
                                        StartsWith("(SocketException) : ")));
}

TEST_F(AltServerTest, ReconnectingForgetsTheQueuesAndSkipsTheLinkTest) {
  // This message is still queued when the connection is replaced, and it must not reach the new
  // peer.
  transport.send(1, {});
  peer = std::make_shared<MemoryPeer>();
  transport.ReConnect("host", 2);
  Step();
  EXPECT_THAT(peer->writes, SizeIs(0));
  Run(12, 0);
  EXPECT_THAT(events, ElementsAre(AltEvents::RECONNECTION));
}

}  // namespace
}  // namespace Velmora
