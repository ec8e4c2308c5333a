#pragma once

#include "engine/scene/component.h"

namespace Velmora {

// Starts the crash-reporting service, and tags its reports with the device's id.
class FirebaseScript : public Component {
 public:
  static inline bool isOk = false;  // the service is running

 private:
  void OnWake() override;
};

}  // namespace Velmora
