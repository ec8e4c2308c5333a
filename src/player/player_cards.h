#pragma once

#include "uikit/popup.h"

namespace Velmora {

// What the lower libraries (the nameplates of other players) need of the player card, which lies above them. The card
// registers itself with the player under this type.
class PlayerCards : public Popup {
 public:
  // By the player's server id, as the nameplates and the registry of other players know it; nothing for one's own.
  virtual void OpenPlayerCard(int id) = 0;
  // By account id, as the chat, clan lists and sellers know it; nothing for one's own.
  virtual void OpenPlayerCardByIdBd(int id) = 0;
};

}  // namespace Velmora
