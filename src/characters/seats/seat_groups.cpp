/*
 * Turns furniture into seat groups: a child object carries the trigger zone and the group, each
 * place becomes a numbered seat, and the solid colliders are gathered for switching off. For a
 * whole scene it first finds the benches and then numbers their seats in one run.
 */
#include "characters/seats/seat_groups.h"

#include <fmt/format.h>

#include <vector>

#include "characters/seats/seat.h"
#include "engine/physics/collider.h"
#include "player/layers.h"

namespace Velmora {
namespace {

constexpr float kReach = 1.6f;  // metres from the middle of the furniture within which the player may sit

// Takes a parent before its children. This order fixes the seat ids, so moving a bench within the
// scene renumbers seats.
void Collect(Object& object, std::vector<Object*>& benches) {
  if (object.Name() == "Bench") benches.push_back(&object);
  for (Object* child : object.Children()) Collect(*child, benches);
}

}  // namespace

SeatGroup& AddSeatGroup(InteriorSeats& seats, Object& furniture, std::span<Object* const> places, int firstId,
                        SeatPose pose) {
  Object& zone = furniture.CreateChild("SeatZone");
  zone.SetLayer(Layers::kTrigger);
  zone.Add<SphereCollider>(kReach, kUp * 0.5f).SetTrigger(true);
  auto& group = zone.Add<SeatGroup>();
  for (Object* place : places) {
    const int id = firstId + static_cast<int>(group.places.size());
    place->SetName(fmt::format("Seat {}", id));
    group.places.emplace_back(place->Add<Seat>(id, pose));
  }
  for (Collider* collider : furniture.GetAllInChildren<Collider>(Search::All)) {
    // The zone's own sphere lies under the furniture too, and must stay on while the player sits.
    if (!collider->IsTrigger()) group.colliders.emplace_back(*collider);
  }
  seats.seatGroups.emplace_back(group);
  return group;
}

InteriorSeats& AddSeatsOfScene(Object& root) {
  auto& seats = root.Add<InteriorSeats>();
  std::vector<Object*> benches;
  Collect(root, benches);
  int nextId = 0;
  for (Object* bench : benches) {
    std::vector<Object*> places;
    for (Object* child : bench->Children()) {
      if (child->Name() == "Seat") places.push_back(child);
    }
    AddSeatGroup(seats, *bench, places, nextId);
    // Benches of 3 and 2 seats get ids 0 to 2 and 3 to 4.
    nextId += static_cast<int>(places.size());
  }
  return seats;
}

}  // namespace Velmora
