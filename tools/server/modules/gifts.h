#pragma once

#include "server/module.h"

namespace Velmora::Server {

// The daily gift and the Christmas gifts. Owns "dailyGift" ({"day": the next day of the cycle to give, counted from 0
// without end; "takenOn": the UTC day, in days since 1970, on which the last was taken}) and "christmasGifts" (the
// stocks of snow, fire and music). A gift is due once a UTC day; a Christmas gift becomes the placed item of its kind.
class Gifts : public Module {
 public:
  static constexpr int kStartChristmasGifts = 2;  // of each kind, for a new account

  explicit Gifts(GameServer& server);

  void NewAccount(Json& account) override;
  void OnLogin(Session& session, LoginAnswer& answer) override;

  // The day that is due now, or -1.
  static int DueDay(const Session& session);

 private:
  void TakeDailyGift(Session& session, PacketReadRequest& request);
  void UseChristmasGift(Session& session, PacketReadRequest& request);
};

}  // namespace Velmora::Server
