#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/time.h"
#include "protocol/wire/alt_event.h"
#include "protocol/wire/byte_stream.h"
#include "protocol/wire/link_monitor.h"
#include "protocol/wire/locked_queue.h"
#include "protocol/wire/packet_framer.h"
#include "protocol/wire/packet_write_request.h"
#include "protocol/wire/traffic_meter.h"

namespace Velmora {

// Why a connection was ended; the number goes into the log.
enum class DisconnectType {
  Quit = 0,
  NoPing = 1,
  WriteFailed = 2,
  ReadFailed = 3,
  Restart = 4,
  LostConnection = 5,
  WebSocketError = 6,
};

// The one connection to the game server. Its connect, reader and writer threads reach the main thread only through
// three queues, and no lock is held while a listener runs. Unless noted, its methods are for the main thread.
class AltServer {
 public:
  // The most bytes in one read or write of the stream.
  static constexpr size_t READ_WRITE_SIZE = 4096;
  static constexpr Milliseconds kReadInterval{5};
  static constexpr Milliseconds kWriteInterval{10};
  // The most time that the listeners of one frame may take on the machine's clock, which the driven clock does not
  // stop. The first message of a frame always runs; what the budget leaves waits, in order, for the next frames.
  static constexpr Milliseconds kDispatchBudget{10};

  // A listener read past the end of its packet, so the two sides no longer agree and the game must restart.
  static inline bool isErrorReconnect = false;
  // Outgoing packets are padded to this many bytes. The link test raises it for the rest of the process.
  static inline int minSizePacket = 2;

  // While set, Connect takes its stream from here (null: refused) and starts no threads; whoever set it calls
  // ReadPass and WritePass. This is how a driven clock is kept from outrunning the connection.
  static inline std::function<std::unique_ptr<ByteStream>(const std::string& host, int port)> handDrivenStreams;

  explicit AltServer(float fixedDeltaTime) : fixedDeltaTime(fixedDeltaTime) {}
  AltServer(const AltServer&) = delete;
  ~AltServer();

  // `eventId` is a message id or one of AltEvents. The listeners of one id run in the order they were added.
  void AddEvent(int eventId, EventListenerDelegate listener);

  // The outcome arrives as CONNECTION; after a success the link test follows.
  void Connect(std::string host, int port);
  // Drops the connection and whatever is queued. The outcome arrives as RECONNECTION, and no link test follows.
  void ReConnect(std::string host, int port);
  // Any thread. Every call queues a DISCONNECTION.
  void Disconnect(DisconnectType type);
  void applicationQuit();
  bool IsConnected() const { return isConnected; }

  // Encodes the packet and queues it, connected or not.
  void send(uint8_t actionID, const PacketWriteRequest& pack);
  // Once per fixed step: runs the listeners of what has arrived, oldest first and within the frame's
  // kDispatchBudget, and the ping timer.
  void CheckEvents();

  // Milliseconds.
  int getPing() const { return _link.MeanPing(); }
  TrafficFigures Traffic() const { return _traffic.Figures(); }

  // For a carrier of whole packets, a WebSocket, used in place of Connect.
  void Connected();
  void Receive(Bytes packet);
  std::optional<Bytes> TakeOutgoing();

  // One turn of the reader, and one of the writer.
  void ReadPass();
  void WritePass();

 private:
  struct EventsList {
    int eventId = 0;
    AltEventReply eventReply;
  };

  void RunConnect(const std::string& host, int port);
  void ReportConnect(std::unique_ptr<ByteStream> stream, std::string errorMessage);
  void Repeat(void (AltServer::*pass)(), Milliseconds interval);
  void CloseStream();
  void StopThreads();
  // The reader or the writer has found the stream closed.
  void OnStreamClosed(DisconnectType type);

  void SortReceivedPackets();
  void DispatchEvents();
  void RunPingTimer();

  const float fixedDeltaTime;  // seconds
  const Stopwatch stopWatch;
  std::map<int, std::vector<EventListenerDelegate>> eventListeners;
  LinkMonitor _link;
  TrafficMeter _traffic;
  bool isReConnect = false;
  int64_t _dispatchFrame = -1;                           // of the frame clock, whose budget is being spent
  std::chrono::steady_clock::duration _dispatchSpent{};  // by the listeners in that frame

  LockedQueue<Bytes> writeList;
  LockedQueue<Bytes> readList;
  LockedQueue<EventsList> eventsList;

  std::mutex _streamMutex;  // between the connect thread, which sets netStream, and whoever closes it
  std::unique_ptr<ByteStream> netStream;
  std::atomic<bool> isConnected = false;
  std::atomic<bool> _isClosed = false;
  std::atomic<bool> _hasJustConnected = false;
  std::thread threadConnect, threadReader, threadWriter;

  PacketFramer _framer;  // the reader's
  Bytes _writing;        // the writer's: the packet on its way out, of which `_written` bytes have left
  size_t _written = 0;
};

}  // namespace Velmora
