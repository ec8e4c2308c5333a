#pragma once

#include "engine/services/services_system.h"
#include "support/scene_test.h"

namespace Velmora {

// A SceneTest with isolated services: its own preferences, and the built-in terms.
class ServicesTest : public SceneTest {
 public:
  // Runs frames, at least one, until no request or load is under way.
  void Settle() {
    do {
      ASSERT_TRUE(ServicesSystem::WaitForBackgroundWork());
      RunFrames();
    } while (!ServicesSystem::IsIdle());
  }

  ServicesSystem services;
};

}  // namespace Velmora
