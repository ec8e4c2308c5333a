#pragma once

#include "engine/core/event.h"
#include "engine/scene/object.h"

namespace Velmora {

class Interior;
class InteriorEntrance;
class InteriorExit;
class InteriorInteractionView;
class InteriorLoader;
class Player;

// The one place that knows whether the player is in an interior. It takes the player in and out, and drives the HUD's
// button for that.
class InteriorChanger : public Component {
 public:
  InteriorChanger(Player& player, InteriorLoader& loader, InteriorInteractionView& view);

  bool IsInInterior() const { return static_cast<bool>(_interior); }
  bool IsLoading() const;
  bool IsInsideOrLoading() const { return IsInInterior() || IsLoading(); }
  Ref<Interior> GetInterior() const { return _interior; }
  InteriorLoader& GetInteriorLoader() const;

  // The entry itself happens when the interior's scene has arrived.
  void Enter(int interiorId, bool teleport);
  // For an interior that has arrived.
  void Enter(Interior& interior);
  // By the entrance in which the player stands.
  void Enter();
  // Moves the player only if an exit is underfoot.
  void Exit();
  bool CanEnter() const { return static_cast<bool>(_nearestEntrance); }
  bool CanExit() const { return static_cast<bool>(_nearestExit); }

  void TeleportToInterior();
  // In scene space.
  void Teleport(Vec3 position);

  void SetNearestEntrance(InteriorEntrance* entrance);
  void SetNearestExit(InteriorExit* exit);

  // After every entry and every Exit; not when one interior merely starts to make way for another.
  Event<> OnInteriorChanged;

 private:
  void OnWake() override;
  void OnFrame() override;
  void UpdateView();
  // 0 for having left.
  void EnterPublicInterior(int interiorId);

  Ref<Player> _player;
  Ref<InteriorLoader> _interiorLoader;
  Ref<InteriorInteractionView> _interiorInteractionView;
  Ref<InteriorEntrance> _nearestEntrance;
  Ref<InteriorExit> _nearestExit;
  Ref<Interior> _interior;
  bool _teleport = false;  // as the last Enter by id asked
};

}  // namespace Velmora
