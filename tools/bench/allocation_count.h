#pragma once

namespace Velmora::AllocationCount {

// Counts the calling thread's requests of operator new while it is on.
void SetCounting(bool isCounting);
// The count so far, which starts again at 0.
long Take();

}  // namespace Velmora::AllocationCount
