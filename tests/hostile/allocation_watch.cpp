// Replaces operator new for the hostile tests, to see whether an input makes a reader size something by a count
// that it has not checked.

#include "allocation_watch.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<size_t> gLargest = 0;

void* Allocate(std::size_t size) {
  size_t largest = gLargest.load(std::memory_order_relaxed);
  while (size > largest && !gLargest.compare_exchange_weak(largest, size, std::memory_order_relaxed)) {
  }
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
// The forms that std::get_temporary_buffer uses, which must meet the same delete.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace Velmora::AllocationWatch {

size_t Largest() { return gLargest.load(); }
void Reset() { gLargest = 0; }

}  // namespace Velmora::AllocationWatch
