// Replaces the global allocation functions of every test program that counts allocations: the linker takes this file
// only into those that use AllocationCount.

#include "support/allocations.h"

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
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace Velmora {

AllocationCount::AllocationCount() : _outer(tCounter) { tCounter = &_count; }

AllocationCount::~AllocationCount() {
  tCounter = _outer;
  if (_outer) *_outer += _count;
}

}  // namespace Velmora
