#pragma once

#include "server/module.h"

namespace Velmora::Server {

// A player's name and looks. Owns "name", "skins" (the one worn first), "hats" and "hat".
class Profile : public Module {
 public:
  using Module::Module;

  void NewAccount(Json& account) override;
  void OnLogin(Session& session, LoginAnswer& answer) override;
};

}  // namespace Velmora::Server
