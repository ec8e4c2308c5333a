#pragma once

#include "protocol/wire/currencies.h"
#include "server/module.h"

namespace Velmora::Server {

// What an account can pay with, and its level. Owns "money", "diamonds", "resources", "level" and "exp".
// Nothing here tells the client: each feature's answer carries the new balances in its own way.
class Balances : public Module {
 public:
  using Module::Module;

  static int Amount(const Session& session, PriceType currency);
  // False, with nothing taken, when there is not enough.
  static bool Spend(Session& session, PriceType currency, int amount);
  static void Give(Session& session, PriceType currency, int amount);
  // Adds experience, passing as many levels as it fills (each takes its number times kExperiencePerLevel).
  static void GiveExperience(Session& session, int amount);

  void NewAccount(Json& account) override;
  void OnLogin(Session& session, LoginAnswer& answer) override;
};

}  // namespace Velmora::Server
