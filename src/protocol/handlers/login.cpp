// The login answer, and the server's choice of where the player starts.

#include "engine/core/log.h"
#include "engine/services/prefs.h"
#include "platform/analytics/technical_analytics_logger.h"
#include "player/player.h"
#include "protocol/handlers/handler.h"
#include "protocol/localization.h"
#include "protocol/start_parts.h"
#include "protocol/start_screen.h"
#include "protocol/wire/login_result.h"
#include "vehicles/catalogue/my_cars.h"

namespace Velmora {
namespace {

constexpr int kIntSize = 4;
// Two ints, the least that one entry takes: an empty garage slot is just its status and id.
constexpr int kPairSize = 8;
constexpr int kAlarmTexts = 5;

// A vector that is about to place something; the origin in place of one that is not finite.
Vec3 ReadFinite(PacketReadRequest& packet) {
  // The vector is consumed even when it is refused, so the fields after it still line up.
  const Vec3 value = packet.getVec3();
  if (IsFinite(value)) return value;
  Log::Error("The server sent a position or rotation that is not finite");
  return {};
}

// Each read moves the packet on, so the order of these lines is the layout of the message. That
// holds for all the Read functions here: a field that is not wanted must still be read.
void ReadStanding(Network& network, PacketReadRequest& packet) {
  network.startPosition = ReadFinite(packet);
  network.startRotation = ReadFinite(packet);
  network.startMoney = packet.getInt();
  network.startDiamonds = packet.getInt();
  network.startLevel = packet.getInt();
  network.startExp = packet.getInt();
  network.startClanId = packet.getInt();
  network.startClanRole = packet.getInt();
  for (int& count : network.startResources) count = packet.getInt();
  network.startStartQuest = packet.getInt();
  // Overrides the value only after it has been read, which keeps the packet in step.
  if (network.forceStartQuest) network.startStartQuest = 0;
  network.startWorksOneTime = packet.getString();
  network.startName = packet.getString();
  network.startName_first = !Prefs::Has("startName_first_change");
}

// An empty slot ends after its id, and nothing more may be read for it. The status comes first in
// the message but last in MyCars, so it is kept in a local.
MyCars ReadGarageSlot(PacketReadRequest& packet) {
  const MyCars::StatusType status{packet.getInt()};
  const int id = packet.getInt();
  if (id == MyCars::kNoCar) return {};
  // Braces evaluate their items from left to right, so these reads follow the message; the
  // arguments of an ordinary call would give no such promise.
  return {id, packet.getInt(), packet.getInt(), TuningData::Parse(packet), status};
}

void ReadGarage(StartParts& garage, PacketReadRequest& packet) {
  // Slots are appended below, so those of an earlier answer must go first. Empty slots are added
  // too, which keeps each car at the index of its slot.
  garage.startMyCars.clear();
  for (int left = packet.getCount(kPairSize); left > 0; --left) garage.startMyCars.push_back(ReadGarageSlot(packet));
  garage.StartNextGarageSlotPriceType = PriceType{packet.getInt()};
  garage.StartNextGarageSlotPrice = packet.getInt();
}

void ReadAccount(Network& network, PacketReadRequest& packet) {
  network.isAdmin = packet.getBool();
  network.startParts->startNoAds = packet.getInt();
  network.startDailyBonus = packet.getInt();
  network.skinsPlayerBuyed.resize(packet.getCount(kIntSize));
  for (int& skin : network.skinsPlayerBuyed) skin = packet.getInt();
  network.buildings.resize(packet.getCount(kPairSize));
  // The braces matter here as well: they fix the order of the two reads.
  for (Building& building : network.buildings) building = {packet.getInt(), packet.getInt()};

  const int milliseconds = packet.getInt();
  // A positive delay becomes a time on the local clock: 90000 ms received at 30 s gives 120. Zero
  // and negative values are stored as they came, without the clock added.
  network.restartServerOldVersionTime =
      static_cast<float>(milliseconds > 0 ? milliseconds / 1000.0 + Time::Now() : milliseconds);
  network.startParts->startChatBan = packet.getInt();
  network.userId = packet.getInt();
  network.userIdServer = packet.getInt();
}

void ReadEvents(Network& network, PacketReadRequest& packet) {
  network.startParts->startChristmasSnow = packet.getInt();
  network.startParts->startChristmasFire = packet.getInt();
  network.startParts->startChristmasMusic = packet.getInt();
  network.isLotteryReady = packet.getBool();
  network.isLotteryStarted = packet.getBool();
  network.isLotteryEnd = packet.getBool();
  network.startRacesId = packet.getInt();
}

// An announcement holds the clock rounds back until the player has read it.
void ReadAlarm(Network& network, PacketReadRequest& packet) {
  // Without an announcement the message has neither the texts nor the flag after them, so nothing
  // more is read and the clock round starts at once.
  if (!packet.getBool()) return network.SendGameTime();
  std::array<std::string, kAlarmTexts> texts;
  for (std::string& text : texts) text = packet.getString();
  packet.getBool();  // means nothing to the client
  network.startScreen->ShowAlarm(texts);
}

void ReadBelongings(Network& network, PacketReadRequest& packet) {
  StartParts& parts = *network.startParts;
  network.GetAccessoriesFromMessage(packet);
  parts.GetInventoryFromMessage(packet);
  parts.IsInApartment = packet.getBool();
  // The four address fields are in the message only for a player who is inside an apartment.
  if (parts.IsInApartment) {
    parts.Complex = ComplexType{packet.getInt()};
    parts.BuildingId = packet.getInt();
    parts.FlatId = packet.getInt();
    parts.Floor = packet.getInt();
  }
  parts.BoatsPlayerBuyed.resize(packet.getCount(kPairSize));
  // The prices are stored by boat, so old entries would survive unless cleared. The list of boats
  // needs no clearing, as each element is overwritten.
  parts.BoatsPlayerSellPrices.clear();
  for (int& boat : parts.BoatsPlayerBuyed) {
    boat = packet.getInt();
    parts.BoatsPlayerSellPrices[boat] = packet.getInt();
  }
}

// Reads the whole answer, part by part in message order, and fills the network and its start parts
// on the way. Moving one of these calls would shift every field after it.
void ReadSuccess(Network& network, PacketReadRequest& packet) {
  Log::Warning("Authorization OK!");
  network.ShowProgress(Localization::loc_LoadingData.Key());
  ReadStanding(network, packet);
  ReadGarage(*network.startParts, packet);
  network.ShowProgress(Localization::loc_CheckingTheInternetConnection.Key());
  ReadAccount(network, packet);
  ReadEvents(network, packet);
  ReadAlarm(network, packet);
  network.isModerator = packet.getBool();
  network.StartInteriorId = packet.getInt();
  ReadBelongings(network, packet);
  network.ServerName = packet.getString();
  // Comes after the last read, so that the login goes on with all the start data in place.
  network.OnLoggedIn(*network.startParts);
  TechnicalAnalyticsLogger::OnNextStep(TechnicalStep::AuthorizationSuccess);
}

// Reads the result code and, for a success or a ban, the fields that follow it. The other refusals
// only log a line and put their text on the start screen; a code that matches no case changes
// nothing.
void GetLoginToServerResult(Network& network, PacketReadRequest& packet) {
  Log::Info("getLoginToServerResult");
  // Once the start screen has gone, the game is built on the first answer.
  const Ref<StartScreen> screen = network.startScreen;
  if (!screen) return;
  const int result = packet.getInt();
  if (Network::isTestDebugLog) Log::Info("getLoginToServerResult = {}", result);

  const auto refuse = [&network](std::string_view line, std::string_view term) {
    Log::Error("{}", line);
    network.ShowProgress(term);
  };
  switch (LoginResult{result}) {
    case LoginResult::Success: return ReadSuccess(network, packet);
    case LoginResult::Failed: return refuse("Authorization failed!", Localization::loc_AuthorisationError.Key());
    case LoginResult::Maintenance: return refuse("Under maintenance!", Localization::UnderMaintenance.Key());
    case LoginResult::OldVersion:
      refuse("Authorization failed! Old version", Localization::loc_TheGameVersionIsOutdated.Key());
      return screen->ShowUpdateButton();
    case LoginResult::Banned: {
      refuse("Profile banned!", Localization::ProfileBanned.Key());
      // A ban for good carries an expiry time as well; it is read but not shown.
      const bool isForGood = packet.getBool();
      const int64_t expiresTime = packet.getLong();
      if (!isForGood) screen->ShowBanDuration(expiresTime);
    }
  }
}

void getDataGameStart(Network&, PacketReadRequest&) { Log::Error("Error, getDataGameStart!"); }

// Moves the start position, and the character if there is one, to the place the server has chosen.
// Both vectors are checked before anything is stored, so a bad message leaves the player where
// they are, whereas the login answer falls back to the origin.
void getSetLocation(Network& network, PacketReadRequest& packet) {
  Player& player = *network.player;
  const Vec3 position = packet.getVec3();
  const Vec3 rotation = packet.getVec3();
  if (!IsFinite(position) || !IsFinite(rotation)) return Log::Error("A location that is not finite");
  network.startPosition = position;
  network.startRotation = rotation;
  // The message gives a world position, while the character is placed in the scene's local
  // coordinates.
  const Vec3 local = player.ToLocal(position);
  // The guard asks only for a player, loaded or not, so the character may not exist yet; the start
  // position stored above is kept either way.
  if (const Ref<Object> character = player.transform_PlayerController) {
    character->SetPose(local, FromEuler(network.startRotation));
  }
  player.arrival.posExitCarDelivery = local;
  // Runs last, so the quest's step finds the character already in the new place.
  if (player.quests) player.quests->GetEvent(34);
}

}  // namespace

// The login answers have no guard, as they must get through before there is a player. The location
// needs one, because its handler uses the player unchecked.
std::vector<Handler> LoginHandlers() {
  return {VELMORA_HANDLER(GetLoginToServerResult, None), VELMORA_HANDLER(getDataGameStart, None),
          VELMORA_HANDLER(getSetLocation, Bound)};
}

}  // namespace Velmora
