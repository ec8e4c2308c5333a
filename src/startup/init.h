#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "engine/ui/fwd.h"
#include "protocol/start_screen.h"

namespace Velmora {

class AlarmView;
class BanDurationView;
class Core;

// The start screen: it tells how start-up is going, and loads the game scene once the player is logged in.
class Init : public StartScreen {
 public:
  // Hears the progress of a load, 0..1.
  using ProgressDelegate = std::function<void(float)>;

  // Loads a scene alone, and lets it take over once more than 80 % of it is there.
  static Routine LoadSceneAsyncByName(std::string nextLevel, ProgressDelegate progressDelegate);

  void SetProgressText(std::string text) override;
  void StartLoad() override;
  void OnLoadLevelProgressUpdate(float progress);

  void ShowUpdateButton() override;
  void ShowOpenVKButton();
  void ShowBanDuration(int64_t expiresTime) override;
  void ShowAlarm(std::span<const std::string> texts) override;

  void UpdateGameCheck();

 private:
  friend Init& BuildStartScreen(Core& core);

  void OnStart() override;
  void OnFrame() override;
  Routine LoadGameScene();
  Routine CheckForUpdate();

  Ref<Core> _core;
  Ref<BanDurationView> _banDurationView;
  Ref<AlarmView> _alarmView;
  Ref<Object> _openVKButton;
  Ref<ui::Label> _progressText;
  Ref<ui::Label> _versionText;
  Ref<ui::Label> _userText;
  Ref<Object> _deviceIdNotice;  // shown while the device id is not saved, and so the guest account would be lost
  Ref<Object> _updateButtons;
  Ref<ui::Button> _updateGameButton;
  Ref<ui::Slider> _loadingIndicator;
  Ref<Object> _testServerIndicator;
};

// Builds the start screen as a root of the scene that is being built.
Init& BuildStartScreen(Core& core);

}  // namespace Velmora
