#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <variant>

#include "protocol/wire/packet_write_request.h"

namespace Velmora::Server {

// A car's tuning by the number of each TuningType: a colour string for the colour types, else a level or an id.
using Tuning = std::map<int, std::variant<int, std::string>>;

// From its form in an account, {"0": "1:1:255:0:0", "2": 3}.
Tuning TuningFromJson(const nlohmann::json& json);
// As every message that carries a car writes it: the count, then each type and its value.
void WriteTuning(PacketWriteRequest& packet, const Tuning& tuning);

}  // namespace Velmora::Server
