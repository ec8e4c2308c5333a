#pragma once

#include <cstdint>

namespace Velmora {

// The codes that open the bodies of the item hunt's and the New Year gifts' messages, which the client and the
// stand-in both read.

// The first byte of ServerAction::ItemHunt.
enum class ItemHuntActionRequest : uint8_t { GetCandy, SpinLootbox, GetPrizeLootbox, BuyCandies };
// The first byte of ServerEvent::GetItemHuntEvent.
enum class ItemHuntActionResponse : uint8_t {
  CurrentState,
  CollectedItems,
  SpawnItems,
  DespawnItem,
  LootboxContent,
  LootboxDroppedItem,
};

// The first byte of ServerAction::Gifts. Reset (3) asks the server to start a gift's times afresh.
enum class GiftsActionRequest : uint8_t { GetOpenTime, OpenGift, GetGift };
inline constexpr uint8_t kGiftsResetRequest = 3;
// The first byte of ServerEvent::GetGiftsEvent.
enum class GiftsActionResponse : uint8_t { OpenTime, GetGift };

// Bytes of one candy point on the wire: int32 id, three floats, int32 model number.
inline constexpr int kCandyPointSize = 20;

}  // namespace Velmora
