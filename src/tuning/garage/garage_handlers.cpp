// The garage's slots. Every balance here is the new one, never a difference.

#include "engine/core/log.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/handlers/handler.h"
#include "vehicles/catalogue/car_data.h"
#include "vehicles/catalogue/my_cars.h"
#include "vehicles/own_car/car_access.h"

namespace Velmora {
namespace {

// An empty slot is sent as these two ints alone, so no slot takes fewer than 8 bytes.
constexpr int kLeastSlotSize = 2 * sizeof(int32_t);  // a status and a car id

void GetGarage(Network& network, PacketReadRequest& packet) {
  Player& player = *network.player;
  player.UpdateMoney(packet.getInt());
  player.UpdateDiamonds(packet.getInt());
  std::vector<MyCars> myCars(packet.getCount(kLeastSlotSize));
  for (MyCars& slot : myCars) {
    const MyCars::StatusType status{packet.getInt()};
    const int id = packet.getInt();
    if (id == MyCars::kNoCar) {
      slot.Status = status;
      continue;
    }
    // An empty slot has ended above, with no price or tuning to read. For a car, both are read
    // before the catalogue is asked, so that an unknown id still leaves the packet at the start of
    // the next slot.
    const int sellPrice = packet.getInt();
    TuningData tuning = TuningData::Parse(packet);
    if (!CarData::BuiltIn().GetSpecById(id)) {
      Log::Error("The garage holds car {}, which the catalogue lacks", id);
      slot.Status = status;
      continue;
    }
    slot = MyCars(id, 1, sellPrice, std::move(tuning), status);
  }
  PlayerUI& playerUI = *player.playerUI;
  playerUI.myCars = std::move(myCars);
  // Runs once the new list is in place, for each slot that holds no car in it.
  for (int i = 0; i < std::ssize(playerUI.myCars); ++i) {
    if (playerUI.myCars[i].id == MyCars::kNoCar) player.carAccess->CheckCarToRemove(i);
  }
  playerUI.NextGarageSlotPriceType = PriceType{packet.getInt()};
  playerUI.NextGarageSlotPrice = packet.getInt();
  // Raised last, because the garage page's handler reads both the slots and the next slot's price.
  playerUI.OnGarageChanged();
}

void GetGarageSlotStatus(Network& network, PacketReadRequest& packet) {
  const int slot = packet.getInt();
  const MyCars::StatusType status{packet.getInt()};
  std::vector<MyCars>& myCars = network.player->playerUI->myCars;
  if (slot < 0 || slot >= std::ssize(myCars)) return Log::Error("The garage has no slot {}", slot);
  // The garage page reads this status when Sell is tapped, to choose between the sale and the
  // market notice.
  myCars[slot].Status = status;
}

}  // namespace

std::vector<Handler> GarageHandlers() {
  return {VELMORA_HANDLER(GetGarage, Silent), VELMORA_HANDLER(GetGarageSlotStatus, Bound)};
}

}  // namespace Velmora
