#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "protocol/network.h"
#include "startup/loading/loading_processor.h"

namespace Velmora {

class Init;
class IReviewService;
class LogToScreen;
class Network;

// The first code that runs. It takes the client from launch to an open connection, and then carries its object, which
// is tagged "Core" and also holds Network, into the game scene. Every restart makes a new one.
class Core : public Component {
 public:
  // Empty, with an error line, while there is none.
  static Ref<Core> Instance();
  static bool Exists() { return static_cast<bool>(_instance); }

  // The connection's own, which lies below the start-up and reads them too.
  static inline bool& isTestDebugLog = Network::isTestDebugLog;  // every protocol handler logs its name
  static inline bool& isRussian = Network::isRussian;            // the interface language at this start

  // Set by the scene.
  Ref<Network> network;
  Ref<Init> init;
  Ref<LogToScreen> logToScreen;
  Ref<Object> audioListener;  // the player moves it along
  Ref<ui::Label> textPing, textSend, textSendLng, textRcv, textRcvLng;
  bool TestDebugLog = false;
  int portID = 1;
  int versionServer = 0;  // of the protocol, which the login names
  std::string site_url;
  int questTestId = -1;  // a quest variant to play at every login, for testing; -1 for none

  // Null until the start-up steps have run.
  IReviewService* ReviewManager() const { return _reviewManager.get(); }

 private:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
  Routine StartUp();
  void AddLoadingSteps();

  static inline Ref<Core> _instance;
  LoadingProcessor _loadingProcessor;
  std::shared_ptr<IReviewService> _reviewManager;
};

}  // namespace Velmora
