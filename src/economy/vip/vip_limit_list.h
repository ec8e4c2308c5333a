#pragma once

#include <string>

#include "economy/vip/vip_controller.h"

namespace Velmora::Vip {

// The level's name in its colour: "Bank/SilverVIP" and the like. Empty for Basic.
std::string ColoredVipName(VipType type);

// The bulleted lines of what a sender of a paid level may send to a recipient of each level, the highest first, then
// to anybody else, and an empty line; the bank's limits screen and the VIP screens show it. Rich text.
std::string TransferLimitList(const VipController& vip, VipType sender);

}  // namespace Velmora::Vip
