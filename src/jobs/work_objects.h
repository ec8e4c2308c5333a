#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Velmora {

class Collider;
class Player;
class Work;

// Whether the collider is the local character's.
bool IsLocalCharacter(const Player& player, const Collider& other);

// A marker that the character walks into: the place to work or deliver to, the warehouse, the money booster's pick-up
// or the building place of an unbuilt site, which tell the player's jobs (PlayerWorks); a point of the introductory
// quest, which runs its step on every frame while the player is within `distance`; or a race's checkpoint, which
// reports itself at each fixed step while the player is that near, and which the race then moves on, or hides after
// the last.
class Waypoint : public Component {
 public:
  bool isBooster = false;   // the money booster's pick-up
  bool isQuest = false;     // a point of the introductory quest
  int questEventId = -1;    // the quest's step
  float distance = 10;      // metres, from the transform that stands for the player
  Ref<Player> player;       // for a quest point and a checkpoint
  bool isBuilding = false;  // the building place of `work`
  Ref<Work> work;
  bool isRace = false;  // a race's checkpoint

 private:
  void OnWake() override;
  void OnFrame() override;
  void OnFixedStep() override;
  void Enter(Collider& other);
};

// A tree that is felled: it stands while it is taken from the pool, and falls over away from the character once told.
class Felling : public Component {
 public:
  static constexpr float kFallSeconds = 1.1f;

  // Falls after that many seconds, away from `from` (a position in the scene).
  void Fell(float delay, Vec3 from);

 private:
  void OnEnable() override;
  void OnFrame() override;

  Ref<Object> _trunk;  // the child that turns about the stump
  double _fallStart = -1;
  Vec3 _axis{1, 0, 0};
};

// A planted sapling: it rises out of the ground.
class Sprouting : public Component {
 public:
  static constexpr float kGrowSeconds = 1.5f;

  void Sprout();

 private:
  void OnFrame() override;

  double _start = -1;
};

}  // namespace Velmora
