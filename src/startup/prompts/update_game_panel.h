#pragma once

#include "uikit/popup.h"

namespace Velmora {

// Offers an update from the store or from the web site.
class UpdateGamePanel : public Popup {
 public:
  // As a root of the scene that is being built.
  static UpdateGamePanel& Build();

  // What an update button does. Only Russian players, who may not reach the store, are given the choice.
  void UpdateGameCheck();
};

}  // namespace Velmora
