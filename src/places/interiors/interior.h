#pragma once

#include "engine/scene/object.h"
#include "places/interiors/interior_data.h"

namespace Velmora {

class InteriorSeats;
class Player;

// The root of an interior's scene. It places the scene in the world, puts the player inside when it arrives, and has
// its own way with the lighting for as long as it exists.
class Interior : public Component {
 public:
  // Makes a loaded scene an interior. Its node "TeleportPoint" is where the player arrives, and its node
  // "Exit" is the way out.
  static Interior& Wire(Object& root, const InteriorSpec& spec);
  // For a kind of interior of its own, which is already on the root: its teleport point and seats. The caller puts its
  // own exit on the node "Exit", which this returns when there is one.
  static Object* WireParts(Object& root, Interior& interior);

  explicit Interior(InteriorSpec spec) : _spec(std::move(spec)) {}

  int Id() const { return _spec.id; }
  // In scene space.
  Vec3 TeleportPosition() const { return _teleportPoint->Position(); }
  bool ForceDayLight() const { return _spec.forceDayLight; }
  float Radius() const { return _spec.radius; }
  bool IsPublic() const { return _spec.isPublic; }

  Ref<InteriorSeats> Seats;  // of its benches and chairs

 protected:
  void OnDestroy() override;
  virtual void Position();

 private:
  void OnStart() override;

  InteriorSpec _spec;
  Ref<Object> _teleportPoint;
  Ref<Player> _player;
};

// A trigger zone in the world that leads into an interior.
class InteriorEntrance : public Component {
 public:
  explicit InteriorEntrance(int interiorId) : _interiorId(interiorId) {}

  int InteriorId() const { return _interiorId; }

 private:
  int _interiorId;
};

// A trigger zone in an interior that leads out of it.
class InteriorExit : public Component {
 public:
  explicit InteriorExit(Vec3 exitPosition) : _exitPosition(exitPosition) {}

  // In world space.
  virtual Vec3 ExitPosition() const { return _exitPosition; }

 private:
  Vec3 _exitPosition;
};

}  // namespace Velmora
