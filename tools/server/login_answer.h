#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "protocol/wire/currencies.h"
#include "protocol/wire/login_result.h"
#include "server/car_tuning.h"
#include "server/session.h"

namespace Velmora::Server {

// The answer to a login, filled in by the modules. What no module fills goes out as it is here.
struct LoginAnswer {
  struct GarageSlot {
    int status = 0;
    int carId = kNone;
    int buyPrice = 0;
    int sellPrice = 0;
    Tuning tuning;
  };

  PacketWriteRequest Write() const;

  LoginResult result = LoginResult::Success;
  std::optional<int64_t> bannedUntil;  // UTC milliseconds; none for good
  // Shown on the start screen, which waits for the player to go on.
  std::optional<std::array<std::string, 5>> announcement;

  int accountId = 0;
  int sessionId = 0;
  std::string serverName = "Local";
  bool isAdmin = false;
  bool isModerator = false;
  bool hasNoAds = false;
  bool introductionDone = true;    // false: the introductory quest is to be played
  int oldVersionMilliseconds = 0;  // until this client version is turned away; 0 for never
  bool lotteryReady = false;
  bool lotteryStarted = false;
  bool lotteryEnded = false;

  Vec3 position;
  Vec3 rotation;
  int interiorId = 0;

  int money = 0;
  int diamonds = 0;
  int level = 1;
  int exp = 0;
  std::array<int, kResourceTypeCount> resources{};
  std::map<int, int> inventory;    // count by item type
  std::string worksOneTime = "-";  // the one-time work points done: kind * 1000 + point, joined by ";"

  std::string name;
  std::vector<int> skins;                      // the one worn first
  std::vector<std::pair<int, int>> buildings;  // the sites that have been built: id, level
  std::vector<int> hats;
  int hat = kNone;
  int chatBan = 0;
  int dailyBonus = -1;                  // the day of the daily gift that is due; -1 for none
  std::array<int, 3> christmasGifts{};  // the stocks of snow, fire and music
  int clanId = kNone;
  int clanRole = kNone;

  std::vector<GarageSlot> garage;
  PriceType nextSlotPriceType = PriceType::None;
  int nextSlotPrice = 0;
  int raceId = 0;            // the open race track
  std::map<int, int> boats;  // sell price by id

  // The flat that the player is in.
  struct Apartment {
    int complex = 0;
    int building = 0;
    int flat = 0;
    int floor = 0;
  };
  std::optional<Apartment> apartment;
};

// These two blocks are also messages of their own.
void WriteAccessories(PacketWriteRequest& packet, const std::vector<int>& hats, int wornHat);
void WritePairs(PacketWriteRequest& packet, const std::map<int, int>& pairs);

}  // namespace Velmora::Server
