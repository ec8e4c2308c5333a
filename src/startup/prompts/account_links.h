#pragma once

#include "engine/scene/object.h"
#include "engine/ui/fwd.h"

namespace Velmora {

class Player;

// The buttons under the settings: signing in to or out of the game services, and the ways to the community.
class AccountLinks : public Component {
 public:
  static void Build(ui::Node parent, Player& player);

 private:
  void OnWake() override;

  Ref<Player> _player;
  Ref<ui::Button> _signIn;
  Ref<Object> _group;
  Ref<Object> _messages;
};

}  // namespace Velmora
