#include "engine/services/detail/background_work.h"

#include <algorithm>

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
    if (_isStopping) return;
    const Job job = std::move(_jobs.front());
    _jobs.pop_front();
    lock.unlock();
    job();
  }
}

}  // namespace Velmora
