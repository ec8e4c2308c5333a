#pragma once

#include <fmt/core.h>

#include <array>
#include <string>

#include "characters/catalogue/character_types.h"

// The names by which the game finds what the bake made for characters. Paths are those of built-in assets.
namespace Velmora::CharacterAssets {

inline constexpr const char* kSkinTable = "data/skins.json";
inline std::string SkinModel(int skin) { return fmt::format("models/characters/skin_{}.glb", skin); }
inline std::string SkinIcon(int skin) { return fmt::format("icons/skins/{}.png", skin); }
inline std::string HatModel(HatType hat) { return fmt::format("models/hats/{}.glb", static_cast<int>(hat)); }
inline std::string HatIcon(HatType hat) { return fmt::format("icons/hats/{}.png", static_cast<int>(hat)); }
inline std::string HandItemModel(HandItem item) { return fmt::format("models/hand/{}.glb", static_cast<int>(item)); }
inline constexpr const char* kCementModel = "models/hand/cement.glb";
// One piece of a carried pile: a bag of cement, a log, a stone or a sapling in its pot.
inline std::string HandCargoModel(HandCargoType cargo) {
  return cargo == HandCargoType::Cement ? kCementModel
                                        : fmt::format("models/hand/cargo_{}.glb", static_cast<int>(cargo));
}
inline constexpr const char* kClipsModel = "models/characters/clips.glb";

inline constexpr int kFootstepCount = 6;
inline std::string FootstepClip(int index) { return "steps/" + std::to_string(index); }

// The joint that carries loose hair, and the child of a hat's model that says the hat leaves no room for it.
inline constexpr const char* kHairNode = "Hair";
inline constexpr const char* kCoversHairNode = "CoversHair";

// A cycle of steps, and the speed at which its feet do not slide.
struct Gait {
  const char* clip;
  float speed;  // m/s
};
inline constexpr Gait kCreep{"Creep", 0.4f}, kStroll{"Stroll", 1.3f}, kWalk{"Walk", 2.0f}, kJog{"Jog", 3.2f},
    kRun{"Run", 5.2f};
inline constexpr std::array kGaits{kCreep, kStroll, kWalk, kJog, kRun};

inline constexpr const char *kIdleClip = "Idle", *kRiseClip = "Rise", *kFallClip = "Fall", *kLandClip = "Land",
                            *kCarryClip = "Carry", *kPhoneClip = "Phone";

// The loops of a job's work, by the "WorkID" that a task gives: 0 felling with an axe, 1 digging with a shovel,
// 2 breaking stone with a pickaxe.
inline constexpr int kWorkClipCount = 3;
inline std::string WorkClip(int id) { return "Work" + std::to_string(id); }

inline std::string SeatClip(SeatPose pose) { return "Seat" + std::to_string(static_cast<int>(pose)); }
inline std::string GestureClip(GestureType gesture, int variant) {
  return "Gesture" + std::to_string(static_cast<int>(gesture)) + "_" + std::to_string(variant);
}

}  // namespace Velmora::CharacterAssets
