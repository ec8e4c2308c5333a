#pragma once

#include "engine/scene/object.h"

namespace Velmora {

// The game's layers. Baked content stores these numbers.
namespace Layers {

inline constexpr int kDefault = 0;    // buildings, props, interiors
inline constexpr int kInterface = 1;  // markers in the world, which a screenshot can leave out
inline constexpr int kWater = 4;
inline constexpr int kNameplates = 6;
inline constexpr int kPlayer = 8;  // the local character
inline constexpr int kRemotePlayer = 9;
inline constexpr int kCarCollision = 10;  // the local car
inline constexpr int kRemoteCar = 11;
inline constexpr int kStopMove = 12;  // stops people and cars, but no camera
inline constexpr int kTrigger = 13;   // zones that notice the local character and car
inline constexpr int kPosts = 14;     // trunks, poles and pillars: solid, but so thin that cameras keep clear of them
inline constexpr int kRoad = 19;
inline constexpr int kGround = 22;
inline constexpr int kPreview = 25;  // a car shown in the garage, and its floor

inline constexpr LayerMask kGroundMask = MaskOf(kRoad, kGround);
// What stands still and blocks a camera. Ground searches cast against it too, so that a roof hides the ground below.
inline constexpr LayerMask kSceneryMask = kGroundMask | MaskOf(kDefault, kPosts);
// What a person can stand on or bump into.
inline constexpr LayerMask kWalkableMask = kSceneryMask | MaskOf(kStopMove, kCarCollision);
// What leaves no room to step out of a car.
inline constexpr LayerMask kCarExitMask = kSceneryMask | MaskOf(kStopMove);

// Sets which layers meet. Other players pass through the local one, since their poses arrive half a second late.
void ApplyCollisionMatrix();

}  // namespace Layers

// Names of the physics materials that count as ground.
namespace GroundMaterials {

inline constexpr const char* kAsphalt = "KorvelAsphaltPhysics";
inline constexpr const char* kGrass = "KorvelGrassPhysics";
inline constexpr const char* kSand = "KorvelSandPhysics";

}  // namespace GroundMaterials

}  // namespace Velmora
