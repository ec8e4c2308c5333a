#pragma once

#include "bake/characters/look.h"
#include "bake/kit/mesh_builder.h"

namespace Velmora::Bake {

// A little lamplight that people and their hats carry at night, so that they never become silhouettes.
inline constexpr float kNightFill = 0.2f;

enum class Level { Near, Far };

// While a figure is drawn, the builder's bone names one of these; `Weigh` then turns it into real joints.
enum Region { kTrunkRegion, kArmRegion, kLegRegion, kSkirtRegion, kHeadRegion, kHairRegion };

// Shares each vertex between the joints of its region, by where it lies at rest.
void Weigh(MeshData& mesh);

// In the space of the head bone: the chin is at 0, the eyes at 0.145 and the crown at 0.28; the face lies at z 0.112.
void DrawHead(MeshBuilder& mesh, const Look& look, Level level);
// The same without face or hair, to show a hat on.
void DrawBlankHead(MeshBuilder& mesh);

// The whole figure at rest, weighted to the skeleton.
MeshData BuildBody(const Look& look, Level level);

}  // namespace Velmora::Bake
