// Sitting down: the outdoor benches, and the player's side of taking a seat.

#include <array>

#include "characters/seats/seat.h"
#include "characters/seats/seat_groups.h"
#include "characters/seats/seats_controller.h"
#include "player/player.h"
#include "world/world_sites.h"

namespace Velmora {

// Needs the interiors, whose seats take over while the player is inside.
void BuildSeats(Player& player) {
  player.SeatsController = player.GetObject().Add<SeatsController>(player);

  Object& root = Object::Create("WorldSeats");
  player._updateWorldPositionDifferenceTargets.emplace_back(root);
  auto& seats = root.Add<InteriorSeats>();
  player._worldSeats = seats;
  // The sites list the two places of each bench one after the other.
  const std::vector<WorldSites::Seat>& sites = WorldSites::Get().seats;
  for (size_t first = 0; first + 1 < sites.size(); first += 2) {
    const WorldSites::Seat& left = sites[first];
    const WorldSites::Seat& right = sites[first + 1];
    const Quat rotation = FromEuler(0, left.heading, 0);
    Object& bench = root.CreateChild("Bench", (left.position + right.position) / 2.0f);
    bench.SetRotation(rotation);
    std::array<Object*, 2> places{};
    for (size_t i = 0; i < 2; ++i) {
      places[i] = &bench.CreateChild("Seat");
      places[i]->SetPose(sites[first + i].position, rotation);
    }
    AddSeatGroup(seats, bench, places, static_cast<int>(first));
  }
}

}  // namespace Velmora
