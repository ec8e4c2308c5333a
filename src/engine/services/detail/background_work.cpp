#include "engine/services/detail/background_work.h"

#include <SDL.h>

#include <algorithm>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/log.h"

namespace Velmora {
namespace {

constexpr unsigned kMostWorkers = 3;

}  // namespace

BackgroundWork::BackgroundWork() {
  const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1U, kMostWorkers);
  for (unsigned i = 0; i < count; ++i) _workers.emplace_back([this] { Work(); });
}

void BackgroundWork::Stop() {
  {
    const std::lock_guard lock(_mutex);
    _isStopping = true;
  }
  _jobArrived.notify_all();
  for (std::thread& worker : _workers) worker.join();
  _workers.clear();
  _jobs.clear();
  _lastSteps.clear();
}

BackgroundWork::Ticket BackgroundWork::Begin() {
  const std::lock_guard lock(_mutex);
  ++_ticketsOut;
  return _nextTicket++;
}

void BackgroundWork::Run(Job job) {
  const std::lock_guard lock(_mutex);
  ++_jobsSinceReturn;
  _jobs.push_back(std::move(job));
  _jobArrived.notify_one();
}

void BackgroundWork::Finish(Ticket ticket, Job lastStep) {
  const std::lock_guard lock(_mutex);
  _lastSteps.emplace(ticket, std::move(lastStep));
  --_ticketsOut;
  _ticketHandedIn.notify_all();
}

void BackgroundWork::RunLastSteps(std::chrono::duration<double> budget) {
  // The budget is about the processor's time, so it does not follow the game's drivable clocks.
  const auto start = std::chrono::steady_clock::now();
  std::unique_lock lock(_mutex);
  const Ticket firstOfNextFrame = _nextTicket;
  while (!_lastSteps.empty() && _lastSteps.begin()->first < firstOfNextFrame) {
    Job step = std::move(_lastSteps.extract(_lastSteps.begin()).mapped());
    lock.unlock();
    Guarded("the end of background work", step);
    step = nullptr;
    if (std::chrono::steady_clock::now() - start >= budget) return;
    lock.lock();
  }
  lock.unlock();
  ReturnFreedMemoryAfterWork();
}

// Loading allocates in the workers' own arenas what the main thread later frees, much of it passing: files read whole,
// parsed trees, decoded pictures. glibc keeps those pages, scattered between what stays, and each load leaves a
// different part of them resident, which made the process's size drift by megabytes from one load to the next. So once
// a run of work has ended and its last steps have run, a worker hands every free page back (about 2 ms, off the main
// thread).
void BackgroundWork::ReturnFreedMemoryAfterWork() {
#if defined(__GLIBC__)
  const std::lock_guard lock(_mutex);
  if (_jobsSinceReturn == 0 || _ticketsOut > 0 || !_lastSteps.empty() || !_jobs.empty() || _workers.empty()) return;
  _jobsSinceReturn = 0;
  _jobs.push_back([] { malloc_trim(0); });
  _jobArrived.notify_one();
#endif
}

bool BackgroundWork::IsIdle() const {
  const std::lock_guard lock(_mutex);
  return _ticketsOut == 0 && _lastSteps.empty();
}

bool BackgroundWork::WaitForTickets(std::chrono::duration<double> limit) {
  std::unique_lock lock(_mutex);
  return _ticketHandedIn.wait_for(lock, limit, [this] { return _ticketsOut == 0; });
}

void BackgroundWork::Work() {
  while (true) {
    std::unique_lock lock(_mutex);
    _jobArrived.wait(lock, [this] { return _isStopping || !_jobs.empty(); });
    if (_isStopping) break;
    const Job job = std::move(_jobs.front());
    _jobs.pop_front();
    lock.unlock();
    job();
  }
  // A picture that failed to decode left SDL's error text in this thread's storage, which SDL frees by itself only on
  // threads that it started.
  SDL_TLSCleanup();
}

}  // namespace Velmora
