#pragma once

#include "engine/core/event.h"

namespace Velmora {

// The points of a frame at which the engine's systems work, in order. Components' callbacks lie between them.
enum class Phase {
  Input,     // window events
  Services,  // finished requests and loads
  Pointers,  // the interface reacts to input
  // Scene loads advance and new components start. Then, for each fixed step that is due: OnFixedStep,
  Physics,
  PhysicsEvents,  // triggers and collisions; then routines waiting for the step
  // Once the steps are done:
  Interpolation,  // bodies take their drawn poses
  // OnFrame, routines and delayed calls.
  Animation,
  Tweens,
  // OnAfterFrame.
  Layout,
  Audio,
  Draw,
  // Routines waiting for the end of the frame, then destruction.
  Present,
  Count
};

// The main loop, and the owner of every scene. One exists at a time: make it before the systems that subscribe to its
// phases, and call DestroyScenes before those go.
class Loop {
 public:
  Loop();
  Loop(const Loop&) = delete;
  ~Loop();

  //   Loop::On(Phase::Physics).Subscribe(this, &PhysicsSystem::Step);
  static Event<>& On(Phase phase);

  // One frame, as long as the real clock says.
  void RunFrame();
  // Frames, paced by the frame limit, until Quit.
  void Run();
  // Destroys every object, with the usual callbacks, and stops every routine.
  void DestroyScenes();

  // Frames a second; 0 or less for no limit.
  static void SetFrameLimit(int framesPerSecond);
  static int FrameLimit();

  // Ends Run after this frame. Safe in a signal handler.
  static void Quit();
  static bool IsQuitting();
  // Raised once, by DestroyScenes, while everything is still there.
  static Event<>& OnQuit();
};

}  // namespace Velmora
