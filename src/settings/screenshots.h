#pragma once

#include <future>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace Velmora {

class PlayerUI;

// The HUD's screenshot button: captures the screen into the data folder, and from there into the gallery.
class Screenshots : public Component {
 public:
  static constexpr const char* kAlbum = "VELMORA";

  static Screenshots& Build(PlayerUI& playerUI);

  void Screenshot() { StartRoutine(Capture()); }

 private:
  // A file that a worker is encoding and writing.
  struct Shot {
    std::string name;
    std::future<void> written;
  };

  void OnWake() override;
  void OnFrame() override;
  void OnScreenshotOptionChanged();
  Routine Capture();
  std::string FreeName() const;

  Ref<PlayerUI> _playerUI;
  Ref<Object> screenshot_button;
  Ref<Object> _savedNotice;
  Fresh<std::vector<Shot>> listScreenshots;  // not yet in the gallery
  double listScreenshotsTime = 0;            // frame clock: the last look at them
};

}  // namespace Velmora
