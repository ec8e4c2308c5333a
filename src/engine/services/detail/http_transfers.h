#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/services/http.h"

namespace Velmora {

// What the starter of a transfer can see of it, and do to it, while it runs.
struct TransferControl {
  std::atomic<bool> isAborted = false;
  std::atomic<float> progress = 0;  // 0 to 1; stays 0 while the length is unknown.
};

// The thread that runs every HTTP transfer, side by side and over shared connections.
class HttpTransfers {
 public:
  // Called exactly once, on the transfer thread, unless the program ends first.
  using Callback = std::function<void(HttpResponse)>;

  HttpTransfers();
  ~HttpTransfers();

  // Ends the thread for good, and drops every transfer.
  void Stop();

  void Start(HttpRequest request, std::shared_ptr<TransferControl> control, Callback onDone);

 private:
  class Transfer;

  void Run();
  void AdoptNewTransfers();
  void EndTransfers();
  void End(void* handle, int result);

  void* _multi;
  std::mutex _mutex;
  std::vector<std::unique_ptr<Transfer>> _new;
  std::map<void*, std::unique_ptr<Transfer>> _running;  // By library handle; the transfer thread's own.
  std::atomic<bool> _isStopping = false;
  std::thread _thread;
};

}  // namespace Velmora
