// The stream's side of the transport: opening and closing it, and the passes of the reader and the writer.

#include <sys/resource.h>
#include <unistd.h>

#include <system_error>

#include "engine/core/log.h"
#include "protocol/wire/alt_server.h"
#include "protocol/wire/tcp_stream.h"

namespace Velmora {
namespace {

// Most systems refuse this to an ordinary user, and the thread then simply keeps its priority.
void RaiseThreadPriority() { setpriority(PRIO_PROCESS, gettid(), PRIO_MIN); }

std::string ErrorCodeText(int code) { return fmt::format("ErrorCode: {}", code); }

void LogSocketError(const std::system_error& error, std::string_view where) {
  Log::Error("(SocketException) : {}. ErrorCode:{} = {}", error.what(), error.code().value(), where);
}

}  // namespace

// Joins the threads, since destroying a std::thread that is still joinable ends the process.
AltServer::~AltServer() { StopThreads(); }

void AltServer::Connect(std::string host, int port) {
  // No thread starts on this path: the result is reported before Connect() returns, and a null
  // stream becomes a failure with the text of ECONNREFUSED.
  if (handDrivenStreams) return ReportConnect(handDrivenStreams(host, port), ErrorCodeText(ECONNREFUSED));
  threadConnect = std::thread(&AltServer::RunConnect, this, std::move(host), port);
}

void AltServer::ReConnect(std::string host, int port) {
  // The reader and the writer use _framer, _writing and _written without a lock, so both must be
  // joined before the resets below. Half a packet left from the old stream would otherwise run
  // into the first bytes of the new one.
  StopThreads();
  writeList.Clear();
  readList.Clear();
  eventsList.Clear();
  _framer = {};
  _writing.clear();
  _written = 0;
  // StopThreads() has set this through CloseStream(), and ReportConnect() drops a result while it
  // is set.
  _isClosed = false;
  isReConnect = true;
  Connect(std::move(host), port);
}

// Closes without joining, because the reader and the writer come here on their own threads.
void AltServer::Disconnect(DisconnectType type) {
  CloseStream();
  eventsList.Push({AltEvents::DISCONNECTION});
  Log::Info("Disconnect() = {}", static_cast<int>(type));
}

void AltServer::RunConnect(const std::string& host, int port) {
  RaiseThreadPriority();
  try {
    ReportConnect(ConnectTcp(host, port, _isClosed), {});
    if (!isConnected) return;
    threadReader = std::thread(&AltServer::Repeat, this, &AltServer::ReadPass, kReadInterval);
    threadWriter = std::thread(&AltServer::Repeat, this, &AltServer::WritePass, kWriteInterval);
  } catch (const std::system_error& error) {
    ReportConnect(nullptr, ErrorCodeText(error.code().value()));
  } catch (const std::exception& error) {
    ReportConnect(nullptr, fmt::format("Error: {}", error.what()));
  }
}

void AltServer::ReportConnect(std::unique_ptr<ByteStream> stream, std::string errorMessage) {
  const bool success = stream != nullptr;
  {
    // One lock covers the test and the hand-over, as in CloseStream(). A close that comes first
    // has the new stream dropped without an event; one that comes later finds it in netStream.
    const std::lock_guard lock(_streamMutex);
    if (_isClosed) return;
    if (success) {
      netStream = std::move(stream);
      errorMessage.clear();
      _hasJustConnected = true;
      isConnected = true;
    }
  }
  eventsList.Push(
      {isReConnect ? AltEvents::RECONNECTION : AltEvents::CONNECTION, {{success, std::move(errorMessage)}}});
}

void AltServer::Repeat(void (AltServer::*pass)(), Milliseconds interval) {
  RaiseThreadPriority();
  while (isConnected) {
    Guarded("the transport", [&] { (this->*pass)(); });
    std::this_thread::sleep_for(interval);
  }
}

// Keeps the stream object, as another thread may be inside a call on it. Close() can run twice on
// one stream, as when the destructor follows Disconnect().
void AltServer::CloseStream() {
  const std::lock_guard lock(_streamMutex);
  _isClosed = true;
  isConnected = false;
  if (netStream) netStream->Close();
}

// Must not run on any of the three threads, since a thread cannot join itself.
void AltServer::StopThreads() {
  CloseStream();
  // The connect thread starts the other two, so it is joined first.
  for (std::thread* thread : {&threadConnect, &threadReader, &threadWriter}) {
    if (thread->joinable()) thread->join();
  }
}

void AltServer::OnStreamClosed(DisconnectType type) {
  // A close from this side also ends reads and writes, but isConnected is false by then, so no
  // second DISCONNECTION is queued.
  if (!isConnected) return;
  Log::Error("Connection closed by the remote side");
  Disconnect(type);
}

void AltServer::ReadPass() {
  if (!isConnected || !netStream) return;
  std::array<uint8_t, READ_WRITE_SIZE> byteReadBufferTemp;
  std::optional<size_t> count;
  try {
    count = netStream->Read(byteReadBufferTemp);
  } catch (const std::system_error& error) {
    Log::Error("General error reading data from socket(IOException) : {}. = {}", error.what(), __func__);
    LogSocketError(error, __func__);
  }
  // Empty both after a close and after an exception above; 0 means only that nothing has arrived
  // yet.
  if (!count) return OnStreamClosed(DisconnectType::ReadFailed);
  if (*count == 0) return;

  _traffic.CountRead(*count, stopWatch.Seconds());
  _framer.Append(std::span(byteReadBufferTemp).first(*count));
  try {
    while (auto packet = _framer.Next()) readList.Push(std::move(*packet));
  } catch (const BrokenFrame& broken) {
    Log::Error("{}", broken.what());
    // After an impossible length the next packet's start cannot be found. Packets framed before it
    // are already in readList.
    Disconnect(DisconnectType::ReadFailed);
  }
}

void AltServer::WritePass() {
  if (!isConnected || !netStream) return;
  // The next packet is taken only once the last has left whole, so their pieces do not mix. One
  // that exceeds READ_WRITE_SIZE by 10 bytes takes two passes, the second sending 10.
  if (_written == _writing.size()) {
    auto next = writeList.Pop();
    if (!next) return;
    _writing = std::move(*next);
    _written = 0;
  }
  const auto piece = std::span(_writing).subspan(_written, std::min(READ_WRITE_SIZE, _writing.size() - _written));
  if (_writing.size() > READ_WRITE_SIZE) {
    Log::Info("size({}) > READ_WRITE_SIZE({}) bytesMas.Length={}", _writing.size(), READ_WRITE_SIZE, piece.size());
  }
  try {
    if (!netStream->Write(piece)) return OnStreamClosed(DisconnectType::WriteFailed);
  } catch (const std::system_error& error) {
    // Part of the piece may have left, and the server could not frame anything sent after it.
    Log::Error("General error writing data to socket(IOException) :  {}. = {}", error.what(), __func__);
    LogSocketError(error, __func__);
    return Disconnect(DisconnectType::WriteFailed);
  }
  _written += piece.size();
  _traffic.CountWrite(piece.size(), stopWatch.Seconds());
}

}  // namespace Velmora
