/*
 * Sets isOk and the user id only when the dependency check reports an empty error; otherwise it
 * logs the error.
 */
#include "startup/firebase_script.h"

#include "engine/core/log.h"
#include "engine/services/device.h"
#include "engine/services/store/store_services.h"

namespace Velmora {

void FirebaseScript::OnWake() {
  // The callback captures nothing, so it does not need this component to be still there.
  StoreServices::Get().crashReporting->CheckDependencies([](const std::string& error) {
    if (!error.empty()) return Log::Error("Could not resolve the dependencies of crash reporting: {}", error);
    isOk = true;
    StoreServices::Get().crashReporting->SetUserId(Device::UniqueId());
    Log::Info("Crash reporting is initialised");
  });
}

}  // namespace Velmora
