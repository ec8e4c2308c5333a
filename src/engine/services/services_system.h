#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/services/device.h"

namespace Velmora {

struct ServicesState;

struct ServicesOptions {
  // Where preferences and the device id are kept. When empty: the user's standard folder, or for an isolated run a
  // temporary one that goes with the system.
  std::filesystem::path dataFolder;
  DeviceKind device = DeviceKind::Desktop;
  std::optional<SystemLanguage> systemLanguage;  // the machine's unless given; English in an isolated run
  // For tests: no browser, system clipboard or pictures folder is touched, and every finished load is attached in the
  // next frame, however long that takes.
  bool isIsolated = false;
  // Finished loads are attached within the few milliseconds a frame that the game allows them, even when isolated.
  bool keepsAttachBudget = false;
};

// Owns what stands behind Prefs, Terms, Http, Content, Device and StoreServices. One exists at a time; make it after
// the Loop and before the systems that register kinds of content.
class ServicesSystem : public Tracked {
 public:
  explicit ServicesSystem(ServicesOptions options = {.isIsolated = true});
  ServicesSystem(const ServicesSystem&) = delete;
  ~ServicesSystem() override;

  // No request, load or answer of a stand-in is under way.
  static bool IsIdle();
  // Blocks until everything under way needs nothing more than the next frame; false when the seconds run out first.
  // Called before each frame, it keeps a driven clock from outrunning the threads.
  static bool WaitForBackgroundWork(double seconds = 30);
  // Stops all transfers and workers and frees the assets held here. Call it before the systems that registered kinds
  // are destroyed.
  void StopLoading();

 private:
  std::filesystem::path _temporaryFolder;
  std::unique_ptr<ServicesState> _state;
};

}  // namespace Velmora
