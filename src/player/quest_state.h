#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Velmora {

class Camera;
class Object;

// What the rest of the game reads of the introductory quest: whether it runs, and whether a cut-scene stands in for
// the player. The quest itself lives with the jobs (jobs/quests/quests.h) and fills these in.
class QuestState : public Component {
 public:
  // Prepares a variant while the game loads, and shows it once the player stands in the world.
  virtual void LoadQuest(int id) = 0;
  virtual void StartQuest() = 0;
  // Runs one step of the script.
  virtual void GetEvent(int id) = 0;
  // The first drive of the keyboard lesson.
  virtual void OK_WSAD() = 0;

  bool isQuest = false;     // the quest runs: reports, other players and prompts hold back
  bool isCutscene = false;  // `cameraTransform` stands for the player
  bool isWSAD = false;      // the keyboard lesson waits for the first drive
  int event_last = -1;      // the last step fired
  Ref<Object> cameraTransform;
  Ref<Camera> camera;  // on `cameraTransform` or under it; empty when it has none
  Event<> OnEnded;     // once, as the player finishes the quest
};

// Whether the player's quest runs; false without a player or a quest.
template <class P>
bool IsQuestRunning(const P& player) {
  return player.quests && player.quests->isQuest;
}

}  // namespace Velmora
