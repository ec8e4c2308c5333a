#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Velmora {

class Player;
class World;
class WorkOneTime;
class WorkOneTime_GameObject;

// The world's share of the one-time works: it keeps them all, and from the moment the world around the player is
// streamed in until the world is disposed it places the objects of the points within the draw distance and takes away
// those out of it, a few points at a time.
class WorldWorksOneTime : public Component {
 public:
  static constexpr int kBatch = 5;              // points examined in one step
  static constexpr double kStepPause = 0.0666;  // seconds between steps once the first pass has begun
  WorldWorksOneTime(Ref<Player> player, Ref<World> world, Ref<Object> worldParent);

  // Each work's index is its kind.
  std::vector<Ref<WorkOneTime>> worksOneTimes;
  // Null for a kind that does not exist.
  WorkOneTime* Work(int kind) const;

  // The login's list of points already done: kind * 1000 + point, joined by ";", or "-" for none.
  void ApplyStartWorksOneTime(std::string_view done);
  // Message 46: every point of every work is available again.
  void EnableAllPoints();

  // What the routine has placed.
  const std::vector<Ref<WorkOneTime_GameObject>>& ActiveOneTimeWorks() const { return _activeOneTimeWorks; }

 private:
  void OnStart() override;
  void OnFrame() override;
  Routine OneTimeWorks();
  // Handles one point of the cursor's work.
  void Visit(WorkOneTime& work, int index);
  void Place(WorkOneTime& work, int index);
  void Release(WorkOneTime& work, int index);

  Ref<Player> _player;
  Ref<World> _world;
  Ref<Object> _worldParent;  // the streamed world's root, which the floating origin moves
  std::vector<Ref<WorkOneTime_GameObject>> _activeOneTimeWorks;
  bool _oneTimeWorksIsInitialized = false;
  RoutineHandle _oneTimeWorksCoroutine;
  int _cursor = 0;  // the work being walked
};

}  // namespace Velmora
