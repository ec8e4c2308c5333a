#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Velmora {

// What a player can place in the world. An int32 on the wire.
enum class ItemType : int32_t { None, Firework, Snowman, Jukebox, Pumpkin };

inline constexpr std::array kItemTypes{ItemType::Firework, ItemType::Snowman, ItemType::Jukebox, ItemType::Pumpkin};

// False for None and for numbers that name no kind.
constexpr bool IsItemType(ItemType type) { return type > ItemType::None && type <= ItemType::Pumpkin; }

// The sub-operations of the request `Inventory` and of the item message.
enum class ItemsActionRequest : uint8_t { UseItem, DestroyEstablishedItem };
enum class ItemsActionResponse : uint8_t { SpawnItem, DestroyItem, CooldownItem };

// The names by which the game finds what the bake made for items. Paths are those of built-in assets.
namespace ItemAssets {

inline std::string Name(ItemType type) {
  switch (type) {
    case ItemType::Firework: return "firework";
    case ItemType::Snowman: return "snowman";
    case ItemType::Jukebox: return "jukebox";
    case ItemType::Pumpkin: return "pumpkin";
    default: return "none";
  }
}
inline std::string Model(ItemType type) { return "models/items/" + Name(type) + ".glb"; }
inline std::string Icon(ItemType type) { return "icons/items/" + Name(type) + ".png"; }

inline constexpr int kSnowmanVariants = 3;  // nodes "Variant0" to "Variant2"
inline constexpr int kRocketClips = 2;      // of each of the two sounds below
inline std::string RocketFlyClip(int index) { return "items/rocket_fly_" + std::to_string(index); }
inline std::string RocketBangClip(int index) { return "items/rocket_bang_" + std::to_string(index); }
inline constexpr const char *kFuseClip = "items/fuse", *kSnowBurstClip = "items/snow_burst",
                            *kPumpkinBurstClip = "items/pumpkin_burst", *kJukeboxClip = "items/jukebox";

// Seconds of the jukebox's tune, which is also how long a jukebox stands.
inline constexpr float kJukeboxTuneLength = 64;

}  // namespace ItemAssets

// Seconds that a placed item stands, and that must pass before the next of its kind. The server's to decide; these are
// the stand-in's, and the firework's show is timed to its lifetime.
constexpr float ItemLifetime(ItemType type) {
  switch (type) {
    case ItemType::Firework: return 12;
    case ItemType::Jukebox: return ItemAssets::kJukeboxTuneLength;
    default: return 300;
  }
}
constexpr int ItemCooldown(ItemType type) { return type == ItemType::Jukebox ? 30 : 10; }

// Metres within which a jukebox is heard. While the player is this near one, the client offers no other, and the
// stand-in refuses one placed this near another.
inline constexpr float kJukeboxAudibleRadius = 35;

}  // namespace Velmora
