#pragma once

// Where the bake writes the models of the errands and the taxi stands, for the game to read.
namespace Velmora::ErrandAssets {

inline constexpr const char* kScrapPile = "models/errands/scrap_pile.glb";
inline constexpr const char* kCargoPallet = "models/errands/cargo_pallet.glb";  // where a truck run starts
inline constexpr const char* kChest = "models/errands/chest.glb";
inline constexpr const char* kBigChest = "models/errands/big_chest.glb";
inline constexpr const char* kScrapYard = "models/errands/scrap_yard.glb";  // a drop point on foot
inline constexpr const char* kTaxiSign = "models/errands/taxi_sign.glb";

}  // namespace Velmora::ErrandAssets
