#pragma once

#include <set>

#include "engine/core/log.h"
#include "scenes/client.h"
#include "support/journey_server.h"

namespace Velmora {

// Everything that a journey runs on, in the order in which it is started.
class JourneyRig : public Tracked {
 public:
  explicit JourneyRig(const JourneyOptions& options);

  void RunFrame();

  std::unique_ptr<DrivenClock> clock;               // none in real time
  bool waitsForLoads = true;                        // with the driven clock
  std::chrono::steady_clock::time_point nextFrame;  // when not waiting for loads
  std::vector<std::string> lines;                   // the whole log
  std::vector<std::string> errors;                  // not yet taken
  std::set<std::string> clippedLabels;
  JourneyServer standIn;
  std::optional<Client> client;
  std::vector<std::function<void()>> frameSteps;
};

}  // namespace Velmora
