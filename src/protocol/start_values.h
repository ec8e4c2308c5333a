#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "protocol/wire/currencies.h"

namespace Velmora {

class PacketReadRequest;
enum class HatType : int32_t;

// A shared building and how far it has been built.
struct Building {
  int id = -1;
  int level = -1;
};

// The account as the login answer states it, where several features read it. It is part of Network, and later
// messages keep some of it current. The parts that one feature takes for itself are in start_parts.h. Ids are the
// server's word: check one before indexing by it.
struct StartValues {
  // The owned accessories and the worn ones, of which the client knows only hats.
  void GetAccessoriesFromMessage(PacketReadRequest& packet);

  int userId = -1;        // of the account
  int userIdServer = -1;  // under which other players see this one
  std::string ServerName;
  bool isAdmin = false;
  bool isModerator = false;
  // On the frame clock: when this version of the client stops being served; 0 or less for never.
  float restartServerOldVersionTime = -1;

  Vec3 startPosition;  // world space
  Vec3 startRotation;  // Euler angles
  int StartInteriorId = 0;

  int startMoney = 0;
  int startDiamonds = 0;
  int startLevel = 0;
  int startExp = 0;
  std::array<int, kResourceTypeCount> startResources{};

  std::string startName;
  bool startName_first = false;       // the nickname has never been changed on this device
  std::vector<int> skinsPlayerBuyed;  // the one worn comes first
  std::vector<HatType> HatsAvailable;
  HatType CurrentHat{-1};
  int startClanId = 0;
  int startClanRole = 0;

  int startStartQuest = 0;  // 0: the introduction is still to be played
  int startDailyBonus = 0;
  int startRacesId = 0;
  std::string startWorksOneTime;  // work * 1000 + point, joined by ";"; "-" or empty for none
  std::vector<Building> buildings;
  bool isLotteryReady = false;
  bool isLotteryStarted = false;
  bool isLotteryEnd = false;
};

}  // namespace Velmora
