// The stands of the car showroom.

#include "engine/core/log.h"
#include "protocol/handlers/handler.h"
#include "vehicles/catalogue/car_data.h"

namespace Velmora {
namespace {

// Stores the state of one stand and then announces it. The fields are read in the order in which
// the packet holds them, so the reads must not be reordered.
void GetCarShowroomEvent(Network& network, PacketReadRequest& packet) {
  StandData data{.StandId = packet.getInt(), .HasCar = packet.getBool()};
  // An empty stand's packet ends after the flag, so these fields are read only for a car.
  if (data.HasCar) {
    data.CarId = packet.getInt();
    data.PriceType = PriceType{packet.getInt()};
    data.Price = packet.getInt();
  }
  if (data.StandId < 0 || data.StandId >= std::ssize(network.StandDatas)) {
    return Log::Error("The showroom has no stand {}", data.StandId);
  }
  // A rejected packet leaves the stand's earlier data in place.
  if (data.HasCar && !CarData::BuiltIn().GetSpecById(data.CarId)) {
    return Log::Error("Stand {} shows car {}, which the catalogue lacks", data.StandId, data.CarId);
  }
  // Stored before the event, so that listeners who read StandDatas find the new state.
  network.StandDatas[data.StandId] = data;
  network.OnGetStandData(data);
}

}  // namespace

std::vector<Handler> ShowroomHandlers() { return {VELMORA_HANDLER(GetCarShowroomEvent, None)}; }

}  // namespace Velmora
