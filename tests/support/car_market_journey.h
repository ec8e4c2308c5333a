#pragma once

// What the car market's journeys share: a tuned starter car, and a request of the market as another player sends it.

#include <cstdint>

#include "economy/car_market/car_market_controller.h"
#include "protocol/wire/packet_write_request.h"

namespace Velmora {

// The starter car with its engine at level 3 and a matte body, and two empty slots.
inline constexpr const char* kTunedStarter =
    R"({"money": 1000, "garage": [{"model": 1, "tuning": {"2": 3, "0": "1:2:40:90:200"}}, null, null]})";

inline PacketWriteRequest Ask(CarMarket::CarMarketRequest request) {
  PacketWriteRequest packet;
  packet.addByte(static_cast<uint8_t>(request));
  return packet;
}

}  // namespace Velmora
