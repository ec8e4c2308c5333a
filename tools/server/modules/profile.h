#pragma once

#include <vector>

#include "characters/catalogue/character_types.h"
#include "server/module.h"

namespace Velmora::Server {

// A player's name and looks. Owns "name", "renamed" (the free rename is used), "skins" (the one worn first), "hats"
// (a new account has every one) and "hat".
class Profile : public Module {
 public:
  // The skins of the content's table that anyone may wear, without the unique looks and the administrators'.
  static const std::vector<int>& OrdinarySkins();

  // Whether a name may be worn: its length, its characters and its words.
  static bool IsAcceptableName(const std::string& name);

  explicit Profile(GameServer& server);

  // Whether another account, or another player online, has the name, whatever its case.
  bool IsTakenByOther(const std::string& name, const Json& account) const;

  void NewAccount(Json& account) override;
  void OnLogin(Session& session, LoginAnswer& answer) override;

 private:
  void SelectOrBuySkin(Session& session, PacketReadRequest& request);
  void ChangeAccessory(Session& session, PacketReadRequest& request);
  void ChangeNickname(Session& session, PacketReadRequest& request);
  bool IsTaken(const std::string& name, const Session& asker) const;
};

}  // namespace Velmora::Server
