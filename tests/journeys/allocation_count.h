#pragma once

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

}  // namespace Velmora
