#pragma once

// Where the bake writes the models of the tow errands, for the game to read.
namespace Velmora::DeliveryTaskAssets {

// The tow company's board on two posts, orange like the start's ring, that reads TOW beside a hook. It stands on the
// pavement by each start, its front, +z, towards the ring.
inline constexpr const char* kTowBoard = "models/tow/board.glb";

}  // namespace Velmora::DeliveryTaskAssets
