#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"

namespace Velmora {

// Hears a text for the start screen's progress line. It may be empty.
using ProgressCallback = std::function<void(const std::string&)>;

// One step of start-up. A step that fails reports why and never ends, so the text stays and no later step runs.
class ILoadingOperation {
 public:
  virtual ~ILoadingOperation() = default;
  virtual Routine Process(ProgressCallback onProgressChanged) = 0;
};

// Runs the steps of start-up one after another.
class LoadingProcessor {
 public:
  void Add(std::shared_ptr<ILoadingOperation> operation) { _operations.push_back(std::move(operation)); }
  Routine Process(ProgressCallback onProgressChanged);

 private:
  std::vector<std::shared_ptr<ILoadingOperation>> _operations;
};

}  // namespace Velmora
