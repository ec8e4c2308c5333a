#pragma once

#include <vector>

#include "characters/catalogue/character_types.h"
#include "engine/core/event.h"
#include "engine/scene/object.h"

namespace Velmora {

class Collider;

// A place to sit: a cushion of a bench, a chair, a bed. Its object stands where a sitter's origin goes, facing the
// way the sitter faces.
class Seat : public Component {
 public:
  Seat(int id, SeatPose pose) : _id(id), _pose(pose) {}

  int Id() const { return _id; }
  SeatPose Pose() const { return _pose; }
  bool IsOccupied() const { return _isOccupied; }
  // Moves the moved object aside while taken, and back when freed.
  void IsOccupied(bool occupied);

  bool isMovedObject = false;
  Ref<Object> movedTransform;  // such as a chair that is pulled back
  Vec3 offset;                 // metres, in the moved object's own axes

  // Whenever IsOccupied changes.
  Event<> Changed;

 private:
  int _id;
  SeatPose _pose;
  bool _isOccupied = false;
};

// One piece of furniture: its seats, its colliders, and the trigger in which the HUD offers to sit.
class SeatGroup : public Component {
 public:
  // The action button: sits on a free seat at random, or gets up.
  void Interact();
  Ref<Seat> GetSeatById(int id) const;

  std::vector<Ref<Seat>> places;
  std::vector<Ref<Collider>> colliders;  // off while the local player sits, who sits inside them
  Ref<Seat> currentSeat;                 // chosen here by the local player

 private:
  void OnStart() override;
  void OnDisable() override;
  void OnSitDown();
  void EnterZone(Collider& other);
  void LeaveZone(Collider& other);
  void Offer();
  bool IsLocalCharacter(const Collider& other) const;

  bool _isOffered = false;
};

// The seats of one interior, or of the outdoor world, with a cool-down shared by all their groups.
class InteriorSeats : public Component {
 public:
  static constexpr float Delay = 1;  // seconds between presses of the action button

  void SetTimer();
  Ref<Seat> GetSeatById(int id) const;
  // None for an unknown id, or for an occupied seat unless forced, as other players are.
  SeatPose SitDown(int placeId, bool force);
  void GetUp(int placeId);
  bool CanSit() const { return _canSit; }

  std::vector<Ref<SeatGroup>> seatGroups;

 private:
  void OnFrame() override;

  float _timer = 0;  // seconds
  bool _canSit = false;
};

}  // namespace Velmora
