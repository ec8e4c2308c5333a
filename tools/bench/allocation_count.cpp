// Replaces operator new for the bench, in a file of its own so that the compiler never sees a pair of these inlined
// beside the standard ones.

#include "allocation_count.h"

#include <cstdlib>
#include <new>
#include <utility>

namespace {

thread_local bool tIsCounting = false;
thread_local long tAllocations = 0;

}  // namespace

void* operator new(std::size_t size) {
  if (tIsCounting) ++tAllocations;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace Velmora::AllocationCount {

void SetCounting(bool isCounting) { tIsCounting = isCounting; }
long Take() { return std::exchange(tAllocations, 0); }

}  // namespace Velmora::AllocationCount
