#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/ui/fwd.h"
#include "jobs/quests/quest_data.h"
#include "platform/analytics/gameplay_analytics_loggers.h"
#include "player/quest_state.h"

namespace Velmora {

class AudioSource;
class CarPlayer;
class Player;
class Quests;
class Work;

// One variant of the introductory quest, all of it placed with the scene. The cameras, figures and points lie under
// `go`; the cars are the scene's own, hidden until a step shows them.
struct Quest {
  Ref<Object> go;
  std::vector<Ref<Object>> cameraTransforms;  // C0 to C8; C7 and C8 film from a child of their own
  std::vector<Ref<CarPlayer>> cars;           // K0 to K5
  std::vector<Ref<Object>> players;           // F0 to F8; F0 is the player's double
  std::vector<Ref<Object>> waypoints;         // W0 to W33; W32 is the car-control choice, W33 the keyboard prompt
};

// The voiced subtitles of one language set: lines `start` to `end` are shown one after the other, each a second after
// the previous recording has ended, and step `eventId` follows the last.
class QuestsDialogues : public Component {
 public:
  std::vector<std::string> texts;
  std::vector<std::string> audioClips;  // built-in sounds, same index as `texts`
  Ref<Velmora::Quests> quests;

  int start = 0;
  int end = 0;
  int eventId = -1;  // -1: none
  int index = 0;     // the next line
  bool isEnabled = false;
  double timeEnd = 0;  // frame clock: when the next line is due; 0 just after the start, -1 while a line plays

  void StartQuestsDialogue(int _start, int _end, int _eventId);
  void GoStart();
  void ShowText();
  // Critical: the next step follows at once, else a second later.
  void StopQuestsDialogue(bool critical);
  void GetEvent();
  // Shows its lines, waits for its start, or has its next step due.
  bool IsRunning() const;

 private:
  void OnFrame() override;

  RoutineHandle _goStart;
  RoutineHandle _showText;
  RoutineHandle _getEvent;   // the next step, due a second after a stop
  bool _isEventDue = false;  // a stop with a next step has not yet fired it
};

// The introductory quest: cut-scenes with voiced subtitles, walks and drives along marked points, the choice of where
// to start and a walk to the nearest job site. The server only says at login whether it is to be played, answers the
// spawn choice and is told of the end.
class Quests : public QuestState {
 public:
  static constexpr int kNoQuest = 9999999;
  static constexpr int kLastLine = 41;         // each language set needs lines 0 to this
  static constexpr float kSubtitleLow = 75;    // canvas units above the bottom, while the bars are shown
  static constexpr float kSubtitleHigh = 210;  // otherwise

  std::vector<Quest> quests;
  std::vector<QuestVariantData> variantsData;  // where each variant's cars and figures stand, made as it loads
  Ref<Player> player;
  int questId = 0;
  std::array<Ref<QuestsDialogues>, 2> questsDialogues;  // Russian, and every other language
  Ref<ui::Label> textQuestsDialogues;
  Ref<ui::Element> textRectQuestsDialogues;
  Ref<AudioSource> audioSource;
  Ref<ui::Element> blackLineQuestsDialogues;
  Ref<ui::Element> skipButton;  // shown while a dialogue runs
  int saveQuest = -1;
  Ref<ui::Toggle> settings_carControl_toggle1;
  Ref<ui::Toggle> settings_carControl_toggle2;
  Ref<ui::Toggle> settings_carControl_toggle3;
  Ref<ui::Toggle> settings_carControl_toggle4;
  IntroAnalyticsLogger _introAnalyticsLogger;
  // The HUD that a cut-scene hides: first the minimap and the settings, which come back when it ends, then the rest,
  // which comes back with the end of the quest.
  std::vector<Ref<ui::Element>> cutsceneHudBack;
  std::vector<Ref<ui::Element>> cutsceneHudRest;
  Ref<ui::Element> onFootControls;  // the sticks: hidden in a cut-scene only, so that a touch screen can walk

  void LoadQuest(int id) override;
  void StartQuest() override;
  void GetEvent(int id) override;

  void EnterCar(CarPlayer& car);
  void ExitCar();

  void StartQuestsDialogue(int start, int end, int eventId);
  void StopQuestsDialogue(int start, int end);
  void SkipDialogues();
  QuestsDialogues& GetQuestsDialogues() const;
  QuestsDialogues& RunningDialogues() const;

  void CheckController();
  void OK_carControl();
  void OK_WSAD() override;
  void OnCarSettingsOk();

  // Nearest of the scene's job sites to a position in the scene; the first of equal distances.
  static Work* NearestWork(Vec3 position);
  // Where the checkpoint puts the cut-scene while the world loads.
  Ref<Object> CheckpointTransform(int checkpoint) const;

 private:
  void OnWake() override;

  // The cars and figures of the variant, which only a player who plays it needs.
  void Populate(Quest& quest, const QuestVariantData& data);
  void ShiftOrigin(Vec3 shift);
  Quest& Current();
  bool HasVariant() const;
  void SavePreferences(int id) const;
  void RunStep(int id);
  void EndQuest();

  void CutsceneOn();
  void CutsceneOff();
  void ShowCutsceneHud(bool backShown, bool restShown);
  void Camera(int n, bool on, bool asTransform = false);
  void Show(const Ref<Object>& object, bool on);
  void Point(int n, bool on);
  void MarkerAt(int n);
  void MarkerOff();
  void Figure(int n, bool on);
  void Car(int n, bool on);
  void Character(bool on);
  void PlayerAt(const Object& pose);
  void Stage(int stage);
  void LoadingWait();
  void Route(int n);
};

}  // namespace Velmora
