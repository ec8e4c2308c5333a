#pragma once

#include <cstdint>

namespace Velmora::Prize {

// The kinds of thing that can be won, given or traded. A byte on the wire.
enum class ItemType : uint8_t { Moneys, Diamonds, Hat, Skin, Car, Item, HuntItems, NoAds, VipStatus, Boat, CarBody };

}  // namespace Velmora::Prize
