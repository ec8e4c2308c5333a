/*
 * Awaits the steps in the order they were added, working on a copy of the list, so an Add during
 * the run does not disturb the loop.
 */
#include "startup/loading/loading_processor.h"

namespace Velmora {

Routine LoadingProcessor::Process(ProgressCallback onProgressChanged) {
  const std::vector<std::shared_ptr<ILoadingOperation>> queue = _operations;
  for (const auto& operation : queue) co_await operation->Process(onProgressChanged);
}

}  // namespace Velmora
