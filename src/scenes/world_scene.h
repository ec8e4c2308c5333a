#pragma once

namespace Velmora {

class Player;
class World;

// Builds the game scene's world: its root and streamer, the zones without car spawns and the teleport points.
World& BuildWorld(Player& player);

}  // namespace Velmora
