#pragma once

#include "bake/kit/folders.h"
#include "bake/kit/mesh_builder.h"

namespace Velmora::Bake {

// The cargo that the work vehicles move, by the index that the game shows and reports: 1 to 7 ride on a pallet
// (a crate, a wrapped box, sacks in two colours, drums in two colours, cartons), and soil fills a loader's bucket.
// Each stands on its own floor at y 0, centred, with its pallet's open sides to +z and -z.
inline constexpr int kForkCargoKinds = 7;
MeshData ForkCargo(int kind, int material = -1);
MeshData SoilLoad(float scale, int material = -1);

// Metres of a pallet.
inline constexpr float kPalletSide = 1.2f, kPalletHeight = 0.14f;

// The stacks that stand at the sites, with the markers of the refuelling and port lines.
void BakeWorkCargo(const Folders& folders);

}  // namespace Velmora::Bake
