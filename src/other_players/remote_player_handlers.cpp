// Other players and their cars, handed to the registry that shows them.

#include "engine/core/log.h"
#include "other_players/enemies.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/handlers/handler.h"

namespace Velmora {
namespace {

// While the tuning garage is open, other players are neither shown nor followed.
bool IsInTuningGarage(const Network& network) { return network.player && network.player->playerUI->isTuningGarage(); }
// Nor while the introductory quest runs, which has the town to itself. Those that are asked about again afterwards.
bool IsInQuest(const Network& network) { return network.player && IsQuestRunning(*network.player); }

void getPlayers(Network& network, PacketReadRequest& packet) {
  if (!IsInTuningGarage(network) && !IsInQuest(network)) network.enemies->GetPlayers(packet);
}
void getPlayersInit(Network& network, PacketReadRequest& packet) {
  // These checks come first, so a packet dropped for the garage or the quest logs no error. Only
  // one that passes them before the player is loaded does.
  if (IsInTuningGarage(network) || IsInQuest(network)) return;
  if (!network.IsPlayerLoaded()) return Log::Error("!player.isLoadPlayerProcess");
  network.enemies->GetPlayersInit(packet);
}

// Neither the garage nor the quest holds this packet back, unlike getPlayers and getCars.
void getEnterExitCarEnemy(Network& network, PacketReadRequest& packet) {
  Log::Info("getEnterExitCarEnemy");
  network.enemies->GetEnterExitCarEnemy(packet);
}

// The flag tells GetCars which packet it is reading: false from here, true from getCarsRace.
void getCars(Network& network, PacketReadRequest& packet) {
  if (!IsInTuningGarage(network) && !IsInQuest(network)) network.enemies->GetCars(packet, false);
}
void getCarsRace(Network& network, PacketReadRequest& packet) {
  if (!IsInTuningGarage(network) && !IsInQuest(network)) network.enemies->GetCars(packet, true);
}
// Only the quest stops this one, so it reaches the registry even while the tuning garage is open,
// where getPlayersInit would drop its own.
void getCarsInit(Network& network, PacketReadRequest& packet) {
  if (!IsInQuest(network)) network.enemies->GetCarsInit(packet);
}
// Passed on in any state, since a dropped removal would leave the registry unaware that the car is
// gone.
void getCarRemove(Network& network, PacketReadRequest& packet) { network.enemies->GetCarRemove(packet); }

void GetRemotePlayerSelectSkin(Network& network, PacketReadRequest& packet) {
  // The id comes before the skin in the packet. Two statements fix that order; as arguments of one
  // call the reads could run in either order.
  const int playerId = packet.getInt();
  const int skin = packet.getInt();
  network.enemies->GetSkinEnemy(playerId, skin);
}

void ChangeClanEnemy(Network& network, PacketReadRequest& packet) { network.enemies->ChangeClanEnemy(packet); }
// Gestures, hats and hand cargo are dropped during the quest, but not in the tuning garage.
void GetRemotePlayerGesture(Network& network, PacketReadRequest& packet) {
  if (!IsInQuest(network)) network.enemies->SetGesture(packet);
}
void GetRemotePlayerHat(Network& network, PacketReadRequest& packet) {
  if (!IsInQuest(network)) network.enemies->SetHat(packet);
}
void GetRemotePlayerHandCargo(Network& network, PacketReadRequest& packet) {
  if (!IsInQuest(network)) network.enemies->SetHandCargo(packet);
}

}  // namespace

// The handlers above are local to this file, so this list is their only way out to the caller. A
// new one has no effect until it is added here.
std::vector<Handler> RemotePlayerHandlers() {
  return {VELMORA_HANDLER(getPlayers, Silent),
          VELMORA_HANDLER(getPlayersInit, NamedBound),
          VELMORA_HANDLER(getEnterExitCarEnemy, NamedBound),
          VELMORA_HANDLER(getCars, Silent),
          VELMORA_HANDLER(getCarsInit, NamedLoaded),
          VELMORA_HANDLER(GetRemotePlayerSelectSkin, Silent),
          VELMORA_HANDLER(getCarRemove, NamedLoaded),
          VELMORA_HANDLER(ChangeClanEnemy, NamedLoaded),
          VELMORA_HANDLER(getCarsRace, Silent),
          VELMORA_HANDLER(GetRemotePlayerGesture, Silent),
          VELMORA_HANDLER(GetRemotePlayerHat, Silent),
          VELMORA_HANDLER(GetRemotePlayerHandCargo, Silent)};
}

}  // namespace Velmora
