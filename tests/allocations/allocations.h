#pragma once

#include <cstddef>

namespace Velmora {

// Counts what the calling thread allocates with `new` while it lives. Scopes may nest; each counts its own span.
class AllocationCount {
 public:
  AllocationCount();
  AllocationCount(const AllocationCount&) = delete;
  AllocationCount& operator=(const AllocationCount&) = delete;
  ~AllocationCount();

  long Count() const { return _count; }

 private:
  long _count = 0;
  long* _outer;
};

// The largest single request of `new` since the last Reset, on any thread, in bytes.
namespace AllocationWatch {
size_t Largest();
void Reset();
}  // namespace AllocationWatch

}  // namespace Velmora
