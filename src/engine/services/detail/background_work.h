#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace Velmora {

// Worker threads, and the way back from any thread to the main one. A piece of work takes a ticket when it starts and
// hands it in with its last step, which the main thread runs; so it is always known whether anything is under way.
class BackgroundWork {
 public:
  using Ticket = uint64_t;
  using Job = std::function<void()>;

  BackgroundWork();
  ~BackgroundWork() { Stop(); }

  // Ends the workers for good, and drops what is still to do.
  void Stop();

  Ticket Begin();

  // Runs a job on a worker. The job must not throw.
  void Run(Job job);

  // Hands a ticket in, from any thread.
  void Finish(Ticket ticket, Job lastStep);

  // Runs the last steps that were waiting before the call, oldest ticket first, until the budget is spent. At least
  // one runs.
  void RunLastSteps(std::chrono::duration<double> budget);

  bool IsIdle() const;

  // Blocks until every ticket has been handed in; false when the time runs out first.
  bool WaitForTickets(std::chrono::duration<double> limit);

 private:
  void Work();
  void ReturnFreedMemoryAfterWork();

  mutable std::mutex _mutex;
  std::condition_variable _jobArrived;
  std::condition_variable _ticketHandedIn;
  std::deque<Job> _jobs;
  std::map<Ticket, Job> _lastSteps;
  Ticket _nextTicket = 0;
  int _ticketsOut = 0;
  // Jobs given to the workers since they last handed freed memory back to the system.
  int _jobsSinceReturn = 0;
  bool _isStopping = false;
  std::vector<std::thread> _workers;
};

}  // namespace Velmora
