// Replaces the global allocation functions of the programs that watch allocations: the journeys, the hostile-input
// tests and the bench. Every form that pairs with free is replaced, so that a sanitizer sees malloc and free on both
// sides; the aligned forms are left to the library.

#include "allocations/allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

thread_local long* tCounter = nullptr;
std::atomic<size_t> gLargest = 0;

void* Allocate(std::size_t size) noexcept {
  if (tCounter) ++*tCounter;
  size_t largest = gLargest.load(std::memory_order_relaxed);
  while (size > largest && !gLargest.compare_exchange_weak(largest, size, std::memory_order_relaxed)) {
  }
  return std::malloc(size ? size : 1);
}

}  // namespace

void* operator new(std::size_t size) {
  if (void* memory = Allocate(size)) return memory;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace Velmora {

AllocationCount::AllocationCount() : _outer(tCounter) { tCounter = &_count; }

AllocationCount::~AllocationCount() {
  tCounter = _outer;
  if (_outer) *_outer += _count;
}

namespace AllocationWatch {

size_t Largest() { return gLargest.load(); }
void Reset() { gLargest = 0; }

}  // namespace AllocationWatch
}  // namespace Velmora
