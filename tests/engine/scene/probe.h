/*
 * Gives lifecycle tests a component that logs its callbacks as "name.callback", separated by
 * spaces, and can run a hook after each entry.
 */
#pragma once

#include <map>

#include "support/scene_test.h"

namespace Velmora {

// Writes its callbacks into one shared line, and runs whatever a test hangs on them.
class Probe : public Component {
 public:
  static std::string TakeStory() { return std::exchange(story, {}); }

  static inline std::string story;
  std::map<std::string, std::function<void(Probe&)>> on;
  Ref<Object> link;
  Ref<Probe> other;

 private:
  void OnWake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFrame() override { Note("frame"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  // The entry is written first, so it stands even if the hook throws or destroys the object.
  void Note(const std::string& callback) {
    story += (story.empty() ? "" : " ") + GetObject().Name() + "." + callback;
    if (on.contains(callback)) on[callback](*this);
  }
};

class ProbeTest : public SceneTest {
 public:
  // The story is static and would otherwise carry over from an earlier test.
  ProbeTest() { Probe::TakeStory(); }
};

}  // namespace Velmora
