/*
 * Runs the introductory quest as a script of numbered steps. LoadQuest selects and fills a
 * variant, StartQuest shows it, and GetEvent then takes each step: it records the progress, lets
 * RunStep switch cameras, cars, figures and waypoints, and picks up the camera that the step
 * chose. A dialogue plays subtitles with their voice and, when it ends or is skipped, calls
 * GetEvent with the step it was given. Steps count only while isQuest is set, which LoadQuest does
 * and EndQuest undoes. The player's car fields are shared with the rest of the game, so EnterCar
 * and ExitCar must stay paired.
 */
#include "jobs/quests/quests.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "characters/character_builder.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/services/prefs.h"
#include "engine/services/terms.h"
#include "engine/ui/element.h"
#include "engine/ui/label.h"
#include "engine/ui/literal.h"
#include "engine/ui/widgets/toggle.h"
#include "jobs/work.h"
#include "navigation/map/map.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "settings/game_settings.h"
#include "uikit/loading_screen.h"
#include "vehicles/cameras/korvel_camera.h"
#include "vehicles/car_controller.h"
#include "vehicles/car_player.h"
#include "vehicles/controls/korvel_mobile_buttons.h"
#include "vehicles/driving/korvel_scene_manager.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "vehicles/own_car/car_access.h"

namespace Velmora {
namespace {

// A parked quest car may stand where the ground has not come yet: held, it waits there instead of falling.
void HoldStill(Object& car, bool held) {
  for (RigidBody* body : car.GetAllInChildren<RigidBody>(Search::All)) body->SetKinematic(held);
}

constexpr const char* kSaveKey = "event_quest_save_v1";
constexpr const char* kFirstKey = "event_first_quest";
constexpr const char* kRepeatKey = "event_repeat_quest";
constexpr const char* kLastKey = "event_quest_last";
constexpr double kLoadingWait = 4;      // seconds behind the loading screen, at least
constexpr double kCheckController = 1;  // seconds after getting in
constexpr double kReviewDelay = 420;    // seconds after the end before the review prompt is due
constexpr float kAboveDouble = 0.5f;    // metres: the player is put this far over the double's feet
// The car camera's place behind a quest car as the player gets in: metres, and the pitch in degrees.
constexpr Vec3 kCarCameraOffset{0, 1.6994733f, -4.9763436f};
constexpr float kCarCameraPitch = 17.7932f;

}  // namespace

void Quests::OnWake() {
  for (const Ref<QuestsDialogues>& set : questsDialogues) {
    if (set) set->quests = *this;
  }
  player->OnDifferencePosition.Subscribe(this, &Quests::ShiftOrigin);
}

// The variant's root follows the origin with the scene; its cars stand on their own, and the one being driven moves
// with the player.
void Quests::ShiftOrigin(Vec3 shift) {
  for (Quest& quest : quests) {
    for (const Ref<CarPlayer>& car : quest.cars) {
      if (car && &car->GetObject() != player->car.Get()) car->GetObject().Translate(-shift);
    }
  }
}

// Fills a variant once: a list that already has cars means the work is done. Cars and figures are
// made hidden, and the steps show them by index, so their order must match the data.
void Quests::Populate(Quest& quest, const QuestVariantData& data) {
  if (!quest.cars.empty()) return;
  for (const QuestVariantData::Car& spawn : data.cars) {
    CarPlayer& car = player->carController->SpawnPlayerCar(spawn.car, player->ToLocal(spawn.at), Vec3(0, spawn.yaw, 0),
                                                           false, false);
    car.SetTuning(nullptr);
    car.GetObject().SetActive(false);
    HoldStill(car.GetObject(), true);
    quest.cars.emplace_back(car);
  }
  // The double wears the player's own clothes.
  const auto own = std::ranges::find(player->playerAvatars, player->transform_PlayerController);
  // The position in the avatar list serves as the skin number: the third avatar gives skin 2. If
  // the player's current body is not in the list, skin 0 is used.
  const int ownSkin = own == player->playerAvatars.end() ? 0 : static_cast<int>(own - player->playerAvatars.begin());
  for (int i = 0; i < std::ssize(data.figures); ++i) {
    const QuestVariantData::Figure& figure = data.figures[static_cast<size_t>(i)];
    Object& made = quest.go->CreateChild(fmt::format("F{}", i));
    made.SetActive(false);
    BuildCharacter(made, figure.skin < 0 ? ownSkin : figure.skin, CharacterRole::Remote);
    // Under the root, which stands where the world's origin is, a world position is the local one.
    made.SetLocalPose(figure.at, FromEuler(0, figure.yaw, 0));
    quest.players.emplace_back(made);
  }
}

// With two variants, ids 0 and 1 pass, while -1 and 2 do not. Check this before Current(), which
// throws for an id outside the list.
bool Quests::HasVariant() const { return questId >= 0 && questId < std::ssize(quests); }

Quest& Quests::Current() { return quests.at(static_cast<size_t>(questId)); }

// Prepares a variant without running a step. It must come before StartQuest, since it sets the id,
// spawns the cars and opens the gate that GetEvent checks.
void Quests::LoadQuest(int id) {
  Log::Warning("LoadQuest {}", id);
  questId = id;
  for (Quest& quest : quests) quest.go->SetActive(false);
  if (HasVariant() && questId < std::ssize(variantsData)) {
    Populate(Current(), variantsData[static_cast<size_t>(questId)]);
  }
  if (id != kNoQuest) {
    // With no saved step the value is -1, which CheckpointTransform maps to the opening camera.
    saveQuest = Prefs::GetInt(kSaveKey, -1);
    Log::Warning("saveQuest = {}", saveQuest);
    ShowCutsceneHud(false, false);
    if (onFootControls) onFootControls->SetActive(false);
    cameraTransform = CheckpointTransform(saveQuest);
    isCutscene = static_cast<bool>(cameraTransform);
  } else {
    isCutscene = false;
  }
  camera =
      cameraTransform ? Ref<Velmora::Camera>(cameraTransform->GetInChildren<Velmora::Camera>(Search::All)) : nullptr;
  isQuest = true;
}

// Picks what the view starts from for a saved step: -1 or 5 gives camera 0, 12 gives W7, 20 gives
// W17, and 25 gives car 3. W7 and W17 are where steps 8 and 17 put the player's car, and car 3
// marks where step 23 puts car 4. Populate must have run before the last case, as it reads the car
// list.
Ref<Object> Quests::CheckpointTransform(int checkpoint) const {
  if (questId < 0 || questId >= std::ssize(quests)) return nullptr;
  const Quest& quest = quests[static_cast<size_t>(questId)];
  if (checkpoint <= 6) return quest.cameraTransforms.at(0);
  if (checkpoint <= 14) return quest.waypoints.at(7);
  if (checkpoint <= 21) return quest.waypoints.at(17);
  return quest.cars.at(3)->GetObject();
}

void Quests::StartQuest() {
  Stage(1);
  Log::Warning("StartQuest");
  for (int i = 0; i < std::ssize(quests); ++i) quests[static_cast<size_t>(i)].go->SetActive(i == questId);
  if (HasVariant() && questId < std::ssize(variantsData)) {
    const QuestVariantData& data = variantsData[static_cast<size_t>(questId)];
    Quest& quest = Current();
    // Cars are not children of the variant's root, so switching the root on does not show them.
    for (size_t i = 0; i < data.cars.size() && i < quest.cars.size(); ++i) {
      if (data.cars[i].shown) quest.cars[i]->GetObject().SetActive(true);
    }
  }
  // The quest opens with step 33, the location panel, and not with step 0.
  GetEvent(33);
}

// Records a step before it runs. Steps 16 and 24 only hide a figure and are no place to resume
// from, so after 15 and 16 the saved step is still 15. The order matters for step 38 too: EndQuest
// deletes the saved step afterwards, and saving after the step would bring it back.
void Quests::SavePreferences(int id) const {
  if (id != 16 && id != 24) Prefs::SetInt(kSaveKey, id);
  Prefs::Save();
  if (!Prefs::Has(kFirstKey)) {
    Prefs::SetInt(kFirstKey, 1);
    Prefs::Save();
  } else if (id == 0 && !Prefs::Has(kRepeatKey)) {
    Prefs::SetInt(kRepeatKey, 1);
    Prefs::Save();
  }
  const std::string once = "event_quest_" + std::to_string(id);
  if (!Prefs::Has(once)) {
    Prefs::SetInt(once, 1);
    Prefs::Save();
  }
  Prefs::SetInt(kLastKey, id);
  Prefs::Save();
}

void Quests::GetEvent(int id) {
  // After the end, or for a player who never had the quest, a late step would take the HUD away for good.
  if (!isQuest) return Log::Warning("Quest Event {} without a quest", id);
  event_last = id;
  Log::Warning("Quest Event {}", id);
  SavePreferences(id);
  // A step of a variant that is not there (the test id) only marks the way.
  if (id >= -2 && id <= 38 && id != -1 && HasVariant()) RunStep(id);
  // Looked up after the step, because the step may have changed cameraTransform. The camera may
  // sit on a child, as it does with a lens.
  camera =
      cameraTransform ? Ref<Velmora::Camera>(cameraTransform->GetInChildren<Velmora::Camera>(Search::All)) : nullptr;
}

// One row of the script each. Cn are the cameras, Kn the cars, Fn the figures and Wn the points of the variant.
void Quests::RunStep(int id) {
  Quest& q = Current();
  const auto pose = [](Object& object, const Object& of) { object.SetPose(of.Position(), of.Rotation()); };
  switch (id) {
    case -2: Camera(0, true); break;
    case 0:
      // EnterCar switches off all of the variant's cameras, so a step that gets into a car need
      // not do it, and a step that wants a camera on must show it after this call.
      EnterCar(*q.cars.at(0));
      CutsceneOff();
      Point(0, true);
      MarkerAt(0);
      // W32 is the control settings panel; OK_carControl hides it again.
      Point(32, true);
      break;
    case 1:
    case 2:
      // Step 2, for example, turns W1 off, W2 on and moves the marker to W2.
      Point(id - 1, false);
      Point(id, true);
      MarkerAt(id);
      break;
    case 3:
      Point(2, false);
      MarkerOff();
      // Getting out comes before car 0 is hidden, so the player is no longer tied to it when it
      // goes.
      ExitCar();
      CutsceneOn();
      Camera(1, true, true);
      Car(0, false);
      Car(1, true);
      break;
    case 4:
      pose(*q.players.at(0), *q.waypoints.at(4));
      Figure(0, true);
      break;
    case 5:
      Point(3, true);
      MarkerAt(3);
      CutsceneOff();
      Camera(1, false);
      // The player appears at W4, where step 4 stood the double, so the body that can be
      // controlled takes over from the double in place.
      PlayerAt(*q.waypoints.at(4));
      Character(true);
      Figure(0, false);
      break;
    case 6:
      Point(3, false);
      MarkerOff();
      CutsceneOn();
      pose(*q.players.at(0), *q.waypoints.at(5));
      Figure(0, true);
      Character(false);
      Camera(2, true, true);
      StartQuestsDialogue(12, 17, 7);
      Stage(3);
      break;
    case 7:
      CutsceneOff();
      Figure(0, false);
      Camera(2, false);
      PlayerAt(*q.waypoints.at(8));
      Character(true);
      Point(6, true);
      MarkerAt(6);
      Figure(1, false);
      Figure(2, true);
      break;
    case 8:
      Point(6, false);
      MarkerOff();
      // These calls set states and do not toggle them, so repeating what step 7 did is harmless,
      // and the scene also comes out right if step 7 was not the step before.
      CutsceneOff();
      Figure(0, false);
      Figure(1, false);
      Camera(2, false);
      Character(false);
      // The car is moved while the step has yet to show it, so it appears at W7 and not where step
      // 3 left it.
      pose(q.cars.at(0)->GetObject(), *q.waypoints.at(7));
      Car(0, true);
      Car(1, false);
      EnterCar(*q.cars.at(0));
      Point(9, true);
      MarkerAt(9);
      // With -1 no step follows: the lines play over the drive, and the next step does not wait
      // for them.
      StartQuestsDialogue(2, 4, -1);
      break;
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14: Route(id); break;
    case 15:
      Point(15, false);
      ExitCar();
      CutsceneOn();
      Camera(3, true, true);
      Car(0, false);
      Stage(4);
      break;
    // Figure 2 has stood there since step 7.
    case 16: Figure(2, false); break;
    case 17:
      Point(16, true);
      MarkerAt(16);
      Camera(3, false);
      pose(q.cars.at(0)->GetObject(), *q.waypoints.at(17));
      Car(0, true);
      EnterCar(*q.cars.at(0));
      CutsceneOff();
      break;
    case 18:
      Point(16, false);
      Point(18, true);
      MarkerAt(18);
      break;
    case 19:
      Point(18, false);
      ExitCar();
      CutsceneOn();
      Camera(4, true, true);
      Car(0, false);
      Car(2, true);
      Figure(5, true);
      Figure(6, true);
      // Step 22 follows the last line. Steps 20 and 21 only exchange figures while this scene is
      // up.
      StartQuestsDialogue(19, 28, 22);
      break;
    case 20:
      Figure(3, false);
      Figure(5, true);
      break;
    case 21:
      Figure(4, false);
      Figure(6, true);
      break;
    case 22:
      CutsceneOff();
      Figure(5, false);
      Figure(6, false);
      Camera(4, false);
      PlayerAt(*q.waypoints.at(20));
      Character(true);
      Point(19, true);
      MarkerAt(19);
      Figure(7, true);
      break;
    case 23:
      CutsceneOff();
      Point(19, false);
      MarkerOff();
      Character(false);
      // Car 4 takes the exact pose of car 3 before that one is hidden, so the player drives off in
      // what looks like the parked car.
      pose(q.cars.at(4)->GetObject(), q.cars.at(3)->GetObject());
      Car(4, true);
      Car(3, false);
      EnterCar(*q.cars.at(4));
      Point(21, true);
      MarkerAt(21);
      StartQuestsDialogue(5, 6, -1);
      Stage(5);
      break;
    case 24: Figure(7, false); break;
    case 25:
    case 26:
      // Step 25 turns W21 off and W22 on; step 26 turns W22 off and W23 on.
      Point(id - 4, false);
      Point(id - 3, true);
      MarkerAt(id - 3);
      break;
    case 27:
      Point(23, false);
      Point(24, true);
      MarkerAt(24);
      // W29 is switched on beside W24 but gets no marker, so the map still leads to W24.
      Point(29, true);
      StartQuestsDialogue(7, 11, -1);
      break;
    case 28:
      Point(24, false);
      Point(25, true);
      MarkerAt(25);
      break;
    case 29:
      Point(25, false);
      // Neither of the two points gets a marker; the map shows none from here until step 36.
      MarkerOff();
      Point(26, true);
      Point(31, true);
      break;
    case 30:
      ExitCar();
      CutsceneOn();
      Camera(5, true, true);
      Car(4, false);
      Point(26, false);
      Point(28, true);
      Point(27, true);
      Stage(6);
      break;
    case 31:
      Camera(5, false);
      // Camera 6 is only named as the view here. Step 32 switches its object on, after the loading
      // screen has gone up.
      cameraTransform = q.cameraTransforms.at(6);
      Point(31, false);
      LoadingWait();
      Stage(7);
      break;
    case 32:
      Camera(6, true);
      Point(27, false);
      Car(5, true);
      Figure(8, true);
      // The last line leads to step 33, which is also the step that StartQuest opens with.
      StartQuestsDialogue(29, 31, 33);
      Stage(8);
      break;
    case 33:
      Camera(6, true);
      player->playerUI->InitLocation();
      Show(player->playerUI->panelLocation2, true);
      break;
    case 34:
      Camera(6, false);
      Car(5, false);
      Figure(8, false);
      // Done by hand and not with CutsceneOn, which would also hide the on-foot controls.
      isCutscene = true;
      cameraTransform = player->transform_PlayerController;
      ShowCutsceneHud(false, false);
      LoadingWait();
      Show(player->playerUI->panelLocation2, false);
      Stage(9);
      break;
    case 35: {
      cameraTransform = q.cameraTransforms.at(7);
      // Camera 7 is moved to the player first, because the double then copies its pose from the
      // camera.
      pose(*q.cameraTransforms.at(7), *player->transform_PlayerController);
      Camera(7, true);
      pose(*q.players.at(0), *q.cameraTransforms.at(7));
      Figure(0, true);
      StartQuestsDialogue(32, 33, 36);
      break;
    }
    case 36: {
      CutsceneOff();
      const Object& double_ = *q.players.at(0);
      Figure(0, false);
      Camera(7, false);
      // The player takes over from the double: feet at height 10 put the player at 10.5, so the
      // body does not start inside the ground.
      player->transform_PlayerController->SetPose(double_.Position() + kUp * kAboveDouble, double_.Rotation());
      player->IsTeleporting = true;
      Character(true);
      if (Work* site = NearestWork(player->transform_PlayerController->Position())) {
        Object& c8 = *q.cameraTransforms.at(8);
        c8.SetPosition(site->GetObject().Position());
        Vec3 toC7 = q.cameraTransforms.at(7)->Position() - c8.Position();
        // Dropping the height keeps camera 8 level. If the two then lie within a centimetre of
        // each other there is no direction to turn to, and the old rotation stays.
        toC7.y = 0;
        if (Length(toC7) > 0.01f) c8.SetRotation(LookRotation(toC7));
        // W30 is moved to the site before MarkerAt, which reads the point's position when it is
        // called.
        pose(*q.waypoints.at(30), site->GetObject());
        Point(30, true);
        MarkerAt(30);
      } else {
        // With nowhere to walk to, the quest ends here.
        Log::Error("No job site for the quest's walk");
        GetEvent(38);
        // By now the nested step 38 has ended the quest and emptied the car list, so nothing more
        // of this step may run.
        return;
      }
      Stage(10);
      break;
    }
    case 37:
      CutsceneOn();
      cameraTransform = player->transform_PlayerController;
      Camera(8, true);
      Point(30, false);
      MarkerOff();
      // The double copies the player's pose before the player's own body is hidden.
      pose(*q.players.at(0), *player->transform_PlayerController);
      Figure(0, true);
      Character(false);
      StartQuestsDialogue(34, 41, 38);
      break;
    case 38: EndQuest(); break;
    default: break;
  }
}

// W(n) off, W(n + 1) on, and the marker follows.
void Quests::Route(int n) {
  // Step 9 turns W9 off and W10 on, and so on to step 14, which turns on W15, the point that step
  // 15 turns off.
  Point(n, false);
  Point(n + 1, true);
  MarkerAt(n + 1);
}

// Puts the screen, the car state and the player's body back, tells the server and drops the saved
// step. It uses Current(), so the variant must exist.
void Quests::EndQuest() {
  // A second end would tell the server twice.
  if (!isQuest) return;
  Quest& q = Current();
  Camera(8, false);
  Figure(0, false);
  ShowCutsceneHud(true, true);
  if (onFootControls) onFootControls->SetActive(true);
  isCutscene = false;
  for (Quest& quest : quests) quest.go->SetActive(false);
  // Only a car of this quest is left; a player who sits in another car stays in it.
  if (player->car &&
      std::ranges::any_of(q.cars, [&](const Ref<CarPlayer>& car) { return &car->GetObject() == player->car.Get(); }))
    ExitCar();
  Korvel_SceneManager& vehicles = Korvel_SceneManager::Instance();
  for (const Ref<CarPlayer>& car : q.cars) {
    // The scene manager's reference is dropped before the car is released, so it does not go on
    // naming a car that has been given up.
    if (vehicles.activePlayerVehicle.Get() == car->CarControllerKorvel.Get()) vehicles.activePlayerVehicle = nullptr;
    car->Release();
  }
  // An empty list is also what tells Populate that the cars have to be spawned.
  q.cars.clear();
  Character(true);
  player->network->Send(ServerAction::EndStartQuest, PacketWriteRequest().addBool(true));
  isQuest = false;
  player->playerUI->timeReview = Time::Real() + kReviewDelay;
  Prefs::Delete(kSaveKey);
  Prefs::Save();
  // Called last, so whatever it runs already sees the quest as over.
  OnEnded();
}

void Quests::CutsceneOn() {
  isCutscene = true;
  ShowCutsceneHud(false, false);
  if (onFootControls) onFootControls->SetActive(false);
}

// Brings back only one group of the HUD. The rest stays hidden between cutscenes, through the
// whole quest, until EndQuest shows both.
void Quests::CutsceneOff() {
  isCutscene = false;
  for (const Ref<ui::Element>& part : cutsceneHudBack) part->SetActive(true);
  if (onFootControls) onFootControls->SetActive(true);
}

void Quests::ShowCutsceneHud(bool backShown, bool restShown) {
  for (const Ref<ui::Element>& part : cutsceneHudBack) part->SetActive(backShown);
  for (const Ref<ui::Element>& part : cutsceneHudRest) part->SetActive(restShown);
}

void Quests::Show(const Ref<Object>& object, bool on) {
  if (object) object->SetActive(on);
}

// Switches a camera object and, with asTransform, also makes it the one GetEvent takes the view
// from. Switching a camera off leaves cameraTransform as it is. Inside this class the name Camera
// means this method, which is why the engine's type is written Velmora::Camera.
void Quests::Camera(int n, bool on, bool asTransform) {
  const Ref<Object>& transform = Current().cameraTransforms.at(static_cast<size_t>(n));
  transform->SetActive(on);
  if (asTransform) cameraTransform = transform;
}

void Quests::Point(int n, bool on) { Show(Current().waypoints.at(static_cast<size_t>(n)), on); }

void Quests::MarkerAt(int n) {
  player->playerUI->map->SetActive_GreenWaypoint(true, Current().waypoints.at(static_cast<size_t>(n))->Position(),
                                                 false);
}

void Quests::MarkerOff() { player->playerUI->map->SetActive_GreenWaypoint(false, Vec3(0), false); }

void Quests::Figure(int n, bool on) { Show(Current().players.at(static_cast<size_t>(n)), on); }

// Unlike Show, this has no check for an empty reference: each entry was spawned by Populate.
void Quests::Car(int n, bool on) { Current().cars.at(static_cast<size_t>(n))->GetObject().SetActive(on); }

void Quests::Character(bool on) { player->ThirdPerson_GO->SetActive(on); }

void Quests::PlayerAt(const Object& pose) {
  player->transform_PlayerController->SetPose(pose.Position(), pose.Rotation());
  player->IsTeleporting = true;
}

void Quests::Stage(int stage) { _introAnalyticsLogger.OnNextStage(stage); }

// Uses the arrival's taxi wait for the pause: called at game time 100, it sets the start time to
// 104.
void Quests::LoadingWait() {
  player->arrival.taxiStartTime = Time::Now() + kLoadingWait;
  player->arrival.isTaxi = true;
  player->_loadingScreen->Show();
}

// Null when there are no sites, which step 36 handles. Of two sites at the same distance the first
// in the list wins.
Work* Quests::NearestWork(Vec3 position) {
  Work* nearest = nullptr;
  float best = 1e8f;
  for (const Ref<Work>& site : Work::worksList()) {
    const float distance = Distance(site->GetObject().Position(), position);
    if (distance < best) {
      best = distance;
      nearest = site.Get();
    }
  }
  return nearest;
}

// Makes a quest car the player's car in every field that driving uses; ExitCar takes these back.
// The body is released from its hold first, or the engine could not move it.
void Quests::EnterCar(CarPlayer& car) {
  Player& p = *player;
  Korvel_VehicleController& controller = *car.CarControllerKorvel;
  HoldStill(car.GetObject(), false);
  Korvel_SceneManager::Instance().RegisterPlayer(controller);
  p.car = car.GetObject();
  p.car_id = 0;
  p.car_Korvel = controller;
  p.carPlayer = car;
  p.rigid = controller.rigid;

  CarAccess& access = *p.carAccess;
  access.KorvelCanvas_GO->SetActive(true);
  Korvel_Camera& follow = *access.camera_Korvel;
  Object& carCamera = follow.GetObject();
  // Being a child for a moment lets the local pose place the camera behind the car whichever way
  // the car faces. It is then detached, and follow steers it from there.
  carCamera.SetParent(&car.GetObject());
  carCamera.SetLocalPose(kCarCameraOffset, FromEuler(kCarCameraPitch, 0, 0));
  carCamera.SetParent(nullptr);
  follow.SetTarget(car.GetObject());
  follow.TPSDistance = controller.cameraTpsDistance;
  follow.TPSHeight = controller.cameraTpsHeight;
  follow.TPSOffset.y = controller.cameraTpsOffsetY;
  carCamera.SetActive(true);

  controller.canControl = true;
  controller.SetEngine(true);
  CallAfter(kCheckController, &Quests::CheckController);
  p.SetInCar(true);
  for (const Ref<Object>& cut : Current().cameraTransforms) cut->SetActive(false);
}

void Quests::ExitCar() {
  Player& p = *player;
  if (!p.car) return Log::Error("player.car == null");
  // The reference is taken while p.car_Korvel is still set. The car is likewise held still before
  // p.car is cleared, as both are reached through those fields.
  Korvel_VehicleController& controller = *p.car_Korvel;
  controller.canControl = false;
  controller.SetEngine(false);
  HoldStill(*p.car, true);
  p.car = nullptr;
  p.car_Korvel = nullptr;
  p.carPlayer = nullptr;
  p.rigid = nullptr;
  CarAccess& access = *p.carAccess;
  access.KorvelCanvas_GO->SetActive(false);
  Object& carCamera = access.camera_Korvel->GetObject();
  carCamera.SetParent(nullptr);
  // No camera is switched on in its place; the steps that get out show a quest camera themselves.
  carCamera.SetActive(false);
  p.SetInCar(false);
}

void Quests::CheckController() {
  if (const Ref<Korvel_MobileButtons> buttons = Korvel_MobileButtons::Instance()) buttons->CheckController();
}

// Slot 0 is the Russian set, and each other language uses slot 1.
QuestsDialogues& Quests::GetQuestsDialogues() const {
  return *questsDialogues[Terms::Language() == LanguageType::Russian ? 0 : 1];
}

void Quests::StartQuestsDialogue(int start, int end, int eventId) {
  GetQuestsDialogues().StartQuestsDialogue(start, end, eventId);
}

// The set that runs a dialogue, which after a change of language is not the current one; else the current one.
QuestsDialogues& Quests::RunningDialogues() const {
  for (const Ref<QuestsDialogues>& set : questsDialogues) {
    if (set && set->IsRunning()) return *set;
  }
  return GetQuestsDialogues();
}

// The arguments are ignored. A plain stop fires the dialogue's step a second later, and a skip
// fires it at once.
void Quests::StopQuestsDialogue(int, int) { RunningDialogues().StopQuestsDialogue(false); }

void Quests::SkipDialogues() { RunningDialogues().StopQuestsDialogue(true); }

void Quests::OK_carControl() {
  // The first toggle found on wins, and touch control is also the answer when none is on or the
  // toggles are absent.
  auto type = MobileController::TouchScreen;
  if (settings_carControl_toggle1 && settings_carControl_toggle1->IsOn()) {
    type = MobileController::TouchScreen;
  } else if (settings_carControl_toggle2 && settings_carControl_toggle2->IsOn()) {
    type = MobileController::SteeringWheel;
  } else if (settings_carControl_toggle3 && settings_carControl_toggle3->IsOn()) {
    type = MobileController::Gyro;
  } else if (settings_carControl_toggle4 && settings_carControl_toggle4->IsOn()) {
    type = MobileController::Joystick;
  }
  GameSettings::Instance().ChangeCarControl(type);
  if (HasVariant()) Point(32, false);
  StartQuestsDialogue(0, 1, -1);
  OnCarSettingsOk();
}

void Quests::OK_WSAD() {
  isWSAD = false;
  GameSettings::Instance().ChangeCarControl(MobileController::TouchScreen);
  if (HasVariant()) Point(33, false);
  StartQuestsDialogue(0, 1, -1);
  OnCarSettingsOk();
}

void Quests::OnCarSettingsOk() { Stage(2); }

// The dialogue player.

void QuestsDialogues::StartQuestsDialogue(int _start, int _end, int _eventId) {
  // The end is included, so 42 lines allow 34 to 41 but not 42, and a range of a single line is
  // refused. A refused call leaves a running dialogue alone, and its own step never fires.
  if (!(_start >= 0 && std::ssize(texts) > _end && _start < _end)) {
    Log::Error("!(_start >= 0 && texts.Length > _end && _start < _end)");
    return;
  }
  // A dialogue that takes over from a running one replaces it whole, and the old one's next step is dropped.
  _goStart.Stop();
  _showText.Stop();
  _getEvent.Stop();
  _isEventDue = false;
  // The old line and its voice go at once: the new first line comes a second later, and the old one would stand over
  // the new scene till then.
  if (isEnabled) {
    isEnabled = false;
    quests->textQuestsDialogues->SetActive(false);
    quests->audioSource->Stop();
  }
  start = _start;
  end = _end;
  eventId = _eventId;
  index = _start;
  // The black line belongs to dialogues that lead to a step; lines spoken while driving go without
  // it.
  if (eventId != -1) quests->blackLineQuestsDialogues->SetActive(true);
  _goStart = CallAfter(1, &QuestsDialogues::GoStart);
}

// Covers the three phases: the second before the first line, the lines themselves, and the second
// before the next step fires.
bool QuestsDialogues::IsRunning() const { return isEnabled || _goStart.IsRunning() || _isEventDue; }

void QuestsDialogues::GoStart() {
  timeEnd = 0;
  isEnabled = true;
  if (quests->skipButton) quests->skipButton->SetActive(true);
}

// timeEnd holds the state: 0 before the first line, -1 while a line is being spoken, and otherwise
// the game time when the next one is due. From 0 with a silent voice it becomes now + 1; a second
// later the line starts and sets -1; when the voice falls silent it is now + 1 again.
void QuestsDialogues::OnFrame() {
  if (!isEnabled) return;
  AudioSource& voice = *quests->audioSource;
  if (timeEnd > 0 && Time::Now() >= timeEnd) {
    // index is already one past the line just spoken: for 12 to 17 it is 18 here, after the last
    // line has had its second of pause.
    if (index > end) return StopQuestsDialogue(false);
    quests->textQuestsDialogues->SetActive(false);
    // The text is changed while hidden and shown half a second later, whereas the voice starts at
    // once.
    _showText = CallAfter(0.5, &QuestsDialogues::ShowText);
    quests->textQuestsDialogues->SetText(Literal(texts.at(static_cast<size_t>(index))));
    timeEnd = -1;
    voice.Stop();
    // The recording comes from the set of the language in use now, which may have changed since the start.
    const QuestsDialogues& current = quests->GetQuestsDialogues();
    if (index < std::ssize(current.audioClips)) voice.SetClip(AudioClip::Load(current.audioClips[index]));
    voice.Play();
    ++index;
  }
  // Testing for less than 1 matches both 0 and -1. A time already set is at least 1, so it is not
  // pushed back on each silent frame.
  if (!voice.IsPlaying() && timeEnd < 1) timeEnd = Time::Now() + 1;
}

void QuestsDialogues::ShowText() {
  quests->textRectQuestsDialogues->SetActive(true);
  quests->textQuestsDialogues->SetActive(true);
  // Only a dialogue that leads to a step moves the subtitles down; GetEvent moves them up again.
  if (eventId != -1) {
    ui::Element& rect = *quests->textRectQuestsDialogues;
    rect.SetPosition({rect.Position().x, Quests::kSubtitleLow});
  }
}

void QuestsDialogues::StopQuestsDialogue(bool critical) {
  // Read first, because the next lines clear the very flags it looks at.
  const bool wasRunning = IsRunning();
  isEnabled = false;
  _goStart.Stop();
  _showText.Stop();
  quests->textQuestsDialogues->SetActive(false);
  quests->textQuestsDialogues->SetText(Literal(""));
  quests->textRectQuestsDialogues->SetActive(false);
  quests->audioSource->Stop();
  if (quests->skipButton) quests->skipButton->SetActive(false);
  // Each dialogue leads to its next step once: a skip in the second before a stop's step is due fires it at once and
  // drops the pending one, and a second stop finds nothing left to fire.
  if (eventId == -1 || !wasRunning) return;
  // Stopping the timer lets a skip replace a step that is already waiting, so 7 is fired once and
  // not again a moment later.
  _getEvent.Stop();
  _isEventDue = true;
  if (critical) {
    GetEvent();
  } else {
    _getEvent = CallAfter(1, &QuestsDialogues::GetEvent);
  }
}

void QuestsDialogues::GetEvent() {
  if (!_isEventDue) return;
  // Cleared before the step runs, so code called from it does not find this dialogue still
  // running. The subtitle height and the black line are reset before it too, since a new dialogue
  // may set them again.
  _isEventDue = false;
  quests->blackLineQuestsDialogues->SetActive(false);
  ui::Element& rect = *quests->textRectQuestsDialogues;
  rect.SetPosition({rect.Position().x, Quests::kSubtitleHigh});
  quests->GetEvent(eventId);
}

}  // namespace Velmora
