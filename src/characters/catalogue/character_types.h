#pragma once

#include <array>
#include <cstdint>

namespace Velmora {

// The numbers of these enumerations travel on the wire.

enum class HandItem : int32_t { None = -1, Axe, Shovel, Pickaxe, Hammer, Phone };

inline constexpr std::array kHandItems{HandItem::Axe, HandItem::Shovel, HandItem::Pickaxe, HandItem::Hammer,
                                       HandItem::Phone};

enum class HandCargoType : int32_t { None = -1, Cement, Logs, Stones, Saplings };

inline constexpr std::array kHandCargos{HandCargoType::Cement, HandCargoType::Logs, HandCargoType::Stones,
                                        HandCargoType::Saplings};

enum class AccessoryType : int32_t { Hat };

enum class HatType : int32_t {
  None = -1,
  HardHat,
  Anonymus,
  Captain,
  Cowboy,
  CowboyBig,
  HockeyMask,
  Pirate,
  Pumpkin,
  TopHat,
  Witch,
  Elf,
  Bandana,
  HeadbandDeer,
  HeadphonesCat,
  Earmuffs,
  PartyCone,
  SantaHat,
  SnowmanHead,
  Ushanka,
  BunnyEars,
  BunnyHead,
  MotoHelmet1,
  MotoHelmet2,
  VintageHelmet,
  MotocrossHelmet,
  Dino1,
  Dino2,
  Dino3,
  Cap1,
  Cap2,
  Cap3,
  Visor,
  Squid1,
  Squid2,
  Shark,
  GlassesSport,
  StrawHat,
  GlassesStar,
  Watermelon,
  DisguiseGlasses,
  GasMask,
  JapaneseDemonMask,
  JapanFoxMask,
  ScaryClownMask,
  Beanie,
  GatsbyCap,
  Bear,
  Knitted,
  CapLVPink,
  CapLVBrown,
  CapLVBlack,
  FishermanHat,
  RaysAviation,
  RaysClubman,
  RabbitRacer,
  PanamaHatGreen,
  PanamaHatWhite,
  PanamaHatRave,
};

inline constexpr int kHatCount = static_cast<int>(HatType::PanamaHatRave) + 1;

// False for `None` and for numbers that name no hat.
constexpr bool IsHat(HatType hat) { return hat > HatType::None && static_cast<int>(hat) < kHatCount; }

// In every pose but `None` and `BoatStand`, a character's origin lies on the cushion under its pelvis.
enum class SeatPose : int32_t {
  None,
  Forklift,
  QuadBike,
  QuadBikeBack,
  CarDriver,
  CarPassenger,
  BoatSit,
  BoatStand,
  Sit,
  Lay,
  Toilet,
  JetskiDriver,
  JetskiPassenger,
  CarPassengerBack,
  BeachChair,
};

inline constexpr int kSeatPoseCount = static_cast<int>(SeatPose::BeachChair) + 1;

enum class GestureType : int32_t {
  Dance,
  Claps,
  Waving,
  ThumbsUp,
  Celebrate,
  Strong,
  AmHere,
  DontKnow,
  Charge,
  Salute
};

// How many variants each gesture has, by `GestureType`.
inline constexpr std::array kSequenceCount{8, 1, 1, 1, 2, 1, 1, 1, 1, 1};

// Something that a player owns and can wear.
struct Accessory {
  AccessoryType Type = AccessoryType::Hat;
  int32_t Id = -1;  // for a hat, its `HatType`
};

}  // namespace Velmora
