// Replaces the global allocation functions of the journeys' program. Every form that pairs with free is replaced, so
// that a sanitizer sees malloc and free on both sides; the aligned forms are left to the library.

#include "journeys/allocation_count.h"

#include <cstdlib>
#include <new>

namespace {

thread_local long* tCounter = nullptr;

}  // namespace

void* operator new(std::size_t size) {
  if (tCounter) ++*tCounter;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (tCounter) ++*tCounter;
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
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

}  // namespace Velmora
