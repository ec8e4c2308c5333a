#pragma once

#include <cstddef>

namespace Velmora::AllocationWatch {

// The largest single request of operator new since the last Reset, on any thread.
size_t Largest();
void Reset();

// More than any input of these tests may make a reader ask for at once.
constexpr size_t kBound = size_t{256} << 20;

}  // namespace Velmora::AllocationWatch
