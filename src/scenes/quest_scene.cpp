// The introductory quest: its variant's cameras and points, the voiced subtitles with their bars and skip button, the
// car-control choice, the keyboard prompt and the choice of where to start.

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/ui/kit.h"
#include "jobs/quests/quest_data.h"
#include "jobs/quests/quests.h"
#include "jobs/work_objects.h"
#include "player/layers.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/wire/game_rules.h"
#include "settings/graphics/camera_settings.h"
#include "world/zone_marker.h"

namespace Velmora {
namespace {

namespace Anchor = ui::Anchor;

constexpr Color kQuestMarker = Color::Hex(0x3ddc6a);
constexpr float kMarkerRadius = 1.6f;    // metres
constexpr float kFieldOfView = 55;       // degrees
constexpr int kCutsceneCameraOrder = 1;  // over the player's own cameras
constexpr float kBarHeight = 64;         // canvas units
constexpr float kSubtitleWidth = 900;

// The spawn locations, in the server's order, with their pictures.
struct Location {
  const char* icon;
};
// The index is the location's id: entry 1, "sailing", goes with the texts Quest/Location1 and
// Quest/Location1About and is passed on as SetLocation(1). If kSpawnLocationCount grew without a
// new entry here, the added icon would be null; if it shrank, the list would not compile.
constexpr Location kLocations[kSpawnLocationCount] = {{"location_city"}, {"sailing"}, {"cottage"}};

// Returns the root, not the lens, so a caller switches the camera and moves it through one object
// whichever way it was built. With a lens, the root keeps its default rotation and the child
// carries the offset, the rotation and the Camera.
Object& MakeCamera(Object& parent, const std::string& name, const QuestVariantData::Camera& data) {
  Object& root = parent.CreateChild(name);
  root.SetActive(false);
  root.SetLocalPosition(data.at);
  Object* lens = &root;
  if (data.lens) {
    lens = &root.CreateChild("Lens", *data.lens);
    lens->SetLocalRotation(LookRotation(data.lensLookAt - *data.lens));
  } else {
    // Both points are in the parent's space, so their difference is a direction there: from (0, 2,
    // 0) to (0, 2, 5) it is (0, 0, 5), a level look along +z.
    root.SetLocalRotation(LookRotation(data.lookAt - data.at));
  }
  auto& camera = lens->Add<Camera>();
  camera.fieldOfView = kFieldOfView;
  camera.order = kCutsceneCameraOrder;
  camera.cullingMask = ~MaskOf(Layers::kPreview);
  lens->Add<CameraSettings>(camera);
  return root;
}

Object& MakePoint(Object& parent, Player& player, int n, const QuestVariantData::Point& data) {
  Object& point = parent.CreateChild(fmt::format("W{}", n));
  point.SetActive(false);
  point.SetLocalPose(data.at, FromEuler(0, data.yaw, 0));
  // A negative event marks a bare position and heading, with no zone and no Waypoint. Event 0 is a
  // real one and gets both.
  if (data.event < 0) return point;
  MakeZone(point, kMarkerRadius, kQuestMarker);
  auto& waypoint = point.Add<Waypoint>();
  waypoint.isQuest = true;
  waypoint.questEventId = data.event;
  waypoint.player = player;
  return point;
}

// W32: which on-screen car controls to drive with.
Object& BuildCarControlChoice(Quests& quests, const Hud& hud) {
  const auto window = ui::Window(hud.windows, "QuestCarControl", Term("Quest/CarControl"), 560);
  // With the close button hidden, OK is the one button this window offers, so leaving it runs
  // through OK_carControl.
  window.close.Hidden();
  ui::Text(window, Term("Quest/CarControlHint")).Muted();
  const auto choices = ui::Column(window, "Choices").Gap(8);
  quests.settings_carControl_toggle1 = ui::Radio(choices, "Arrows", Term("Quest/ControlArrows"));
  quests.settings_carControl_toggle2 = ui::Radio(choices, "Wheel", Term("Quest/ControlWheel"));
  quests.settings_carControl_toggle3 = ui::Radio(choices, "Tilt", Term("Quest/ControlTilt"));
  quests.settings_carControl_toggle4 = ui::Radio(choices, "Joystick", Term("Quest/ControlJoystick"));
  // Gives the window a chosen control from the start, through the silent setter, as nobody has
  // picked anything yet.
  quests.settings_carControl_toggle1->SetOnSilently(true);
  ui::PrimaryButton(window.footer, "OK", Term("Common/OK"))->OnClick.Subscribe(&quests, &Quests::OK_carControl);
  window.root.Hidden();
  return window.root.GetObject();
}

// W33: the keyboard's lesson, which ends with the first drive.
Object& BuildKeyboardPrompt(const Hud& hud) {
  const auto prompt = ui::HudPill(hud.alerts, "QuestKeyboard");
  ui::Icon(prompt, "keyboard");
  ui::Text(prompt, "Text", Term("Quest/DriveWithKeys")).OneLine();
  prompt.Hidden();
  return prompt.GetObject();
}

// A tile's click only passes its id to SetLocation; SendLocation waits for the confirm button. The
// borders go into greenBordersLocation in id order, so that list must be filled nowhere before
// this for index and id to agree.
void BuildLocationChoice(PlayerUI& playerUI) {
  const auto window = ui::Window(playerUI.hud.windows, "QuestLocation", Term("Quest/WhereToStart"), 860);
  window.close.Hidden();
  ui::Text(window, Term("Quest/WhereToStartHint")).Muted();
  const auto row = ui::Row(window, "Locations").Gap(12);
  for (int id = 0; id < kSpawnLocationCount; ++id) {
    const auto tile = ui::Tile(row, fmt::format("Location{}", id)).Grow().Height(190).Padding(16).Gap(8);
    ui::IconTile(tile, kLocations[id].icon, ui::Theme::kAccent, 64);
    ui::Heading(tile, "Name", Term(fmt::format("Quest/Location{}", id)));
    ui::Caption(tile, "About", Term(fmt::format("Quest/Location{}About", id))).Center();
    // A clear shape over the whole tile, of which just the border is seen. It must ignore the
    // pointer, or it would lie between the player and the tile's click once shown.
    const auto chosen = ui::Shape(tile, "Chosen", kClear).Cover().Radius(12).Border(kQuestMarker, 4);
    chosen.IgnorePointer().Hidden();
    playerUI.greenBordersLocation.emplace_back(chosen.GetObject());
    // The id is captured by value: the loop variable is gone by the time of a click. PlayerUI is
    // captured by reference and has to outlive the tile.
    tile->OnClick.Subscribe(&playerUI, [&playerUI, id] { playerUI.SetLocation(id); });
  }
  const auto confirm = ui::PrimaryButton(window.footer, "StartHere", Term("Quest/StartHere"), "place");
  confirm->OnClick.Subscribe(&playerUI, &PlayerUI::SendLocation);
  playerUI.buttonLocation = confirm;
  playerUI.panelLocation2 = window.root.Hidden().GetObject();
}

void BuildSubtitles(Quests& quests) {
  const auto canvas = ui::ScreenCanvas("QuestSubtitles", ui::Order::kHud + 50).Dark();
  const auto bars = ui::Stack(canvas, "Bars").Cover().IgnorePointer();
  // The anchors stretch each bar over the full width, and the pivot sits on the screen's edge, so
  // the height of 64 grows inwards: down from the top here, up from the bottom for the other.
  ui::Shape(bars, "Top", kBlack).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Height(kBarHeight);
  ui::Shape(bars, "Bottom", kBlack).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Height(kBarHeight);
  quests.blackLineQuestsDialogues = bars.Hidden();

  const auto rect =
      ui::HudPanel(canvas, "Subtitle").At(Anchor::kBottom, {0, Quests::kSubtitleHigh}).MaxWidth(kSubtitleWidth);
  rect.Padding({20, 10, 20, 10});
  // The panel shows with the dialogue only: empty, it would stay on the screen as a dark spot below the middle.
  quests.textRectQuestsDialogues = rect.Hidden();
  quests.textQuestsDialogues = ui::Text(rect, "Line").Center().Shadowed().FontSize(22).Hidden();

  const auto skip =
      ui::SecondaryButton(canvas, "Skip", Term("Quest/Skip"), "skip_next").At(Anchor::kTopRight, {-16, -16});
  skip->OnClick.Subscribe(&quests, &Quests::SkipDialogues);
  quests.skipButton = skip.Hidden();
}

}  // namespace

// Needs the player's UI with its HUD built, as the windows are placed in it and its parts are
// copied into the quest's lists. The car-control window and the keyboard prompt must be made
// before the variants, which all take them as waypoints.
void BuildQuest(Player& player) {
  PlayerUI& playerUI = *player.playerUI;
  Object& root = Object::Create("Quests");
  auto& quests = root.Add<Quests>();
  quests.player = player;
  player.quests = quests;

  auto& voice = root.Add<AudioSource>();
  voice.spatialBlend = 0;
  voice.volume = 0.8f;
  quests.audioSource = voice;

  const QuestLines& lines = BuiltInQuestLines();
  // The two arrays run in parallel: set 0 is the Russian lines with the "ru" clips, set 1 the
  // other lines with "en". Swapping one array alone would put the wrong voice under the text.
  const std::vector<std::string>* sets[] = {&lines.russian, &lines.other};
  const char* folders[] = {"ru", "en"};
  for (int set = 0; set < 2; ++set) {
    auto& dialogues = root.CreateChild(fmt::format("Dialogues {}", folders[set])).Add<QuestsDialogues>();
    dialogues.texts = *sets[set];
    for (size_t line = 0; line < dialogues.texts.size(); ++line) {
      dialogues.audioClips.push_back(fmt::format("quest/{}/{:02}", folders[set], line));
    }
    quests.questsDialogues[set] = dialogues;
  }

  BuildSubtitles(quests);
  BuildLocationChoice(playerUI);
  Object& carControl = BuildCarControlChoice(quests, playerUI.hud);
  Object& keyboard = BuildKeyboardPrompt(playerUI.hud);

  const Hud& hud = playerUI.hud;
  quests.cutsceneHudBack = {hud.minimap, hud.toolbar};
  quests.cutsceneHudRest = {hud.balances, hud.chat, hud.menu, hud.toggles, hud.actions, hud.bottomCenter};
  quests.onFootControls = hud.controls;

  quests.variantsData = BuiltInQuestVariants();
  for (int n = 0; n < std::ssize(quests.variantsData); ++n) {
    const QuestVariantData& data = quests.variantsData[static_cast<size_t>(n)];
    Object& variant = root.CreateChild(fmt::format("Quest {}", n));
    variant.SetActive(false);
    // Registering the variant's root is enough, because its cameras and points are children and
    // move with it.
    player._updateWorldPositionDifferenceTargets.emplace_back(variant);
    // This reference is used only within its own pass, since adding the next quest may move the
    // elements.
    Quest& quest = quests.quests.emplace_back();
    quest.go = variant;
    for (int i = 0; i < std::ssize(data.cameras); ++i) {
      quest.cameraTransforms.emplace_back(MakeCamera(variant, fmt::format("C{}", i), data.cameras[i]));
    }
    for (int i = 0; i < std::ssize(data.waypoints); ++i) {
      quest.waypoints.emplace_back(MakePoint(variant, player, i, data.waypoints[i]));
    }
    // These two come after the variant's own points, so they are W32 and W33 only while the data
    // lists exactly 32 waypoints, W0 to W31. Every variant shares the same two objects, and they
    // lie in the HUD rather than under the variant, so switching the variant off does not hide
    // them.
    quest.waypoints.emplace_back(carControl);
    quest.waypoints.emplace_back(keyboard);
  }
}

}  // namespace Velmora
