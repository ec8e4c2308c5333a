#pragma once

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velmora {

class PacketReadRequest;
class Player;

// The air drop. The server announces a crate somewhere inside a circle on the map, places the crate in the world and
// keeps it there by repeating its position; whoever opens it first gets what is inside, and the others see it go.
// Registered with the player.
class AirDrop : public Component {
 public:
  static constexpr double kCrateHold = 3;     // seconds the crate stays after the server's last position
  static constexpr float kCrateReach = 2.5f;  // metres from the crate's centre at which the action button shows

  explicit AirDrop(Player& player) : _player(player) {}

  // Message 100: bool active; when active the area's centre, floats x and z (world).
  void GetAirDropInfo(PacketReadRequest& packet);
  // Message 101: floats x, y, z (world) and Euler angles x, y, z (degrees).
  void GetAirDropPos(PacketReadRequest& packet);
  // Message 102: bool opened; the opener gets the new balances with it.
  void GetAirDropOpenDel(PacketReadRequest& packet);

  Ref<ui::Element> airDropCircle;  // on the map; its position is the area's centre in map units
  Ref<Object> airDropCircle_go;    // shown while a drop is announced
  Ref<Object> airDrop;             // the crate in the world, which follows the floating origin
  double airdrop_time = -1;        // game time at which the crate is hidden again; -1 when none

 private:
  void OnFrame() override;

  Ref<Player> _player;
};

// Builds the crate, its circle on the map, and registers the air drop. Needs the HUD, the map and the chat.
AirDrop& BuildAirDrop(Player& player);

}  // namespace Velmora
