// The street races: the tracks with their organisers and start banners, the checkpoint markers, the race panel, the
// room's HUD widget with the big countdown, and the race's route line.

#include "engine/models/model.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/ui/kit.h"
#include "jobs/catalogue/race_assets.h"
#include "jobs/catalogue/race_catalogue.h"
#include "jobs/legacy_interaction_area.h"
#include "jobs/player_works.h"
#include "jobs/races/races.h"
#include "jobs/work_objects.h"
#include "navigation/player_gps.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "world/zone_marker.h"

namespace Velmora {
namespace {

constexpr float kOrganiserZone = 10;    // metres around the stand in which the panel is offered
constexpr float kCheckpointReach = 12;  // metres from a checkpoint at which it counts as passed
constexpr float kCheckpointRing = 6;    // the marker's ring on the road
constexpr float kCheckpointWall = 4;    // and its wall of light
constexpr Color kBlueMarker = Color::Hex(0x2f8cff);
constexpr Color kGreenMarker = Color::Hex(0x2ed573);
constexpr Color kRaceZone = Color::Hex(0xff4757);
// The alpha of 0.85 lets a little of the road show through the line.
constexpr Color kRaceLine = Color::Hex(0x2f8cff).WithAlpha(0.85f);
constexpr float kRaceLineWidth = 2.2f;

// Inside this unnamed namespace the function hides the class of the same name, so the class has to
// be reached through its qualified name.
Object& Model(Object& parent, const char* asset) { return Velmora::Model::BuiltIn(asset)->Instantiate({&parent}); }

// The driving order of the catalogue, turned as the route line reads it: the finish first.
void ReadTrack(Race& race, int id, const RaceTrack& track) {
  // The copied fields keep the catalogue's order; the route and the indices into it are the two
  // that change. The index list is appended to, so the race must come in fresh, or old indices
  // would stay in front of the new ones.
  race.id = id;
  race.name = track.name;
  race.classes = track.classes;
  race.startPositions = track.startPositions;
  race.waypoints = track.waypoints;
  race.gps.assign(track.gps.rbegin(), track.gps.rend());
  // Reversing the route moves point i to last - i, so the checkpoint indices have to be mirrored
  // as well. With five points last is 4: a checkpoint at driving index 1 is found at 3, and the
  // finish at 4 becomes 0.
  const int last = static_cast<int>(track.gps.size()) - 1;
  for (const int index : track.waypointsGps) race.waypoints_index_gps.push_back(last - index);
}

// Builds one track under the root as a race with its organiser and gantry, and adds it to the list
// of races. The id is the track's index in the catalogue and is also written to the organiser's
// area, which links the offer to this race.
void BuildTrack(Player& player, Object& root, PlayerWorks& works, Races& races, int id, const RaceTrack& track) {
  Object& object = root.CreateChild("Race" + std::to_string(id));
  auto& race = object.Add<Race>();
  ReadTrack(race, id, track);

  Object& organiser = object.CreateChild("Organiser", track.organiser);
  organiser.SetEuler({0, track.organiserHeading, 0});
  Model(organiser, RaceAssets::kOrganiser);
  race.NPC = organiser;
  // The area is a child of the organiser, so its offset of 2.5 turns with the heading and stays in
  // front of the stand whichever way that faces.
  Object& area = organiser.CreateChild("Area", {0, 0, 2.5f});
  MakeZone(area, kOrganiserZone, kRaceZone);
  auto& offer = area.Add<LegacyInteractionArea>();
  offer.isRace = true;
  offer.race = id;
  race.area = offer;

  // A track needs at least one start position, because front() is undefined on an empty vector.
  const PositionStart& first = track.startPositions.front();
  // The offset follows the slot's full rotation, but the gantry itself takes only the heading, so
  // it stands upright even where the slot is tilted. This placing on the first slot is final for a
  // track with a single slot.
  Object& gantry = object.CreateChild("StartGantry", first.position + FromEuler(first.rotation) * Vec3(0, -0.5f, 3));
  gantry.SetEuler({0, first.rotation.y, 0});
  Model(gantry, RaceAssets::kStartGantry);
  // Through the gantry's middle, between the two columns of slots.
  if (track.startPositions.size() > 1) {
    // The first two entries must be the neighbours of the front row, since their midpoint is taken
    // as the middle of the road. Unrotated slots at (10, 0, 0) and (14, 0, 0) give (12, 0, 0), and
    // the gantry lands at (12, -0.5, 3).
    const Vec3 middle = (track.startPositions[0].position + track.startPositions[1].position) / 2.0f;
    gantry.SetPosition(middle + FromEuler(first.rotation) * Vec3(0, -0.5f, 3));
  }
  // Switched off only once its parts are in place; a track has to be activated before its
  // organiser or gantry appears.
  object.SetActive(false);
  // Tracks arrive in id order, so in a list that starts empty a race's position equals its id.
  races.races.emplace_back(race);
  (void)player;
  (void)works;
}

// Makes a checkpoint marker that starts switched off. The waypoint's reach of 12 is set apart from
// the drawn ring of 6, so resizing the ring does not change when a checkpoint counts as passed.
Object& Marker(Player& player, Object& root, const std::string& name, Color color) {
  Object& marker = root.CreateChild(name);
  AddZoneMarker(marker, kCheckpointRing, color, kCheckpointWall, true);
  auto& waypoint = marker.Add<Waypoint>();
  waypoint.isRace = true;
  waypoint.distance = kCheckpointReach;
  waypoint.player = player;
  marker.SetActive(false);
  return marker;
}

// Builds the race window hidden and hands its changing parts to Races, which fills them later. The
// calls also fix the layout, as widgets are added to their parent from top to bottom and from left
// to right.
void BuildPanel(Player& player, Races& races) {
  const auto window = ui::Window(player.playerUI->hud.windows, "Races", Term("Races/Title"), 640);
  window.root.Hidden();
  races.panel = window.root;
  races.closeButton = window.close;
  const auto prize = ui::Row(window.header, "Prize").Gap(6).Across(ui::Align::Center);
  ui::Caption(prize, "Caption", Term("Races/Prize")).Muted();
  ui::Icon(prize, ui::CurrencySprite(ui::Currency::Money), 22);
  races.prize = ui::Text(prize, "Amount").Bold().OneLine();
  races.trackName = ui::Heading(window, "Track");
  ui::Caption(window, "Hint", Term("Races/Hint")).Muted();
  races.rentalCar_Error =
      ui::Around(ui::Note(window, "RentalCarError", Term("Races/RentalCar"), ui::Theme::kWarning, "car_rental"));

  const auto list = ui::Scroll(window, "Rooms").Gap(8);
  // The cap makes a long list scroll inside the window instead of stretching it.
  list.view.MaxHeight(360);
  races.panel_all = list.view.GetObject();
  const auto card = ui::Card(list);
  const auto row = ui::Row(card, "Room").Gap(12).Across(ui::Align::Center);
  // The line component sits on the card itself and collects the widgets created below, so they can
  // be filled in without searching the card for them.
  auto& line = card.Add<Races_Line>();
  ui::IconTile(row, "sports_score", ui::Theme::kAccent, 44);
  // The classes take the row's width, with the room's players and status beneath them: a room open to every class
  // names five of them.
  const auto about = ui::Column(row, "About").Gap(4).Grow();
  line.typeCars = ui::Text(about, "Classes").Bold();
  const auto facts = ui::Row(about, "Facts").Gap(10).Across(ui::Align::Center);
  line.players = ui::Caption(facts, "Players").Muted().OneLine();
  line.status = ui::Caption(facts, "Status");
  const auto enter = ui::PrimaryButton(row, "Enter", Term("Races/Enter"), "flag");
  // The same button is kept twice, as a widget for its clicks and as an object for switching it on
  // and off beside the notice about the missing car.
  line.button = enter;
  line.button_go = enter.GetObject();
  line.button_noCar =
      ui::Caption(row, "NoCar", Term("Races/NoCar")).Tint(ui::Theme::kWarning).MaxWidth(150).GetObject();
  races.races_Line = line;
}

// Builds the small race widget hidden among the HUD's notices, and the countdown apart from it.
void BuildWidget(Player& player, Races& races) {
  const auto panel = ui::HudPanel(player.playerUI->hud.notices, "RaceWidget").Padding(12, 10).Gap(4).Hidden();
  races.widget = panel.GetObject();
  const auto top = ui::Row(panel, "Top").Gap(8).Across(ui::Align::Center);
  ui::Icon(top, ui::Sprite::Icon("sports_score", ui::Theme::kGold), 26);
  ui::Text(top, "Title", Term("Races/Widget")).Bold().OneLine().Grow();
  races.widget_button = ui::IconButton(top, "ExitRace", "logout", 40);
  const auto figures = ui::Row(panel, "Figures").Gap(8).Across(ui::Align::Center);
  ui::Icon(figures, ui::Sprite::Icon("group"), 22);
  // The minimum width keeps the status beside it from shifting when the number of players gains a
  // digit.
  races.widget_races = ui::Text(figures, "Players").Bold().OneLine().MinWidth(48);
  races.widget_status = ui::Text(figures, "Status").OneLine().Grow();

  // The countdown hangs on the HUD's root and not on the panel, so hiding the widget leaves it
  // alone. It ignores the pointer so that the large text does not swallow touches meant for the
  // controls beneath.
  races.timeBig = ui::Title(player.playerUI->hud.root, "RaceCountdown")
                      .FontSize(120)
                      .Bold()
                      .OneLine()
                      .Shadowed()
                      .At({0.5f, 0.36f})
                      .IgnorePointer()
                      .Tint(ui::Theme::kGold);
}

void BuildRaceLine(Player& player) {
  // The line lies flat with its z pointing down, so its points are (x, z, -y).
  Object& lineObject = Object::Create("RaceGpsLine");
  // A world point (10, 2, 30) is therefore stored as (10, 30, -2). Changing this rotation means
  // changing how the points are written too.
  lineObject.SetLocalEuler({90, 0, 0});
  auto& line = lineObject.Add<LineRenderer>();
  // Facing along the local z keeps the ribbon flat on the road instead of turning it towards the
  // camera.
  line.facing = LineRenderer::Facing::LocalZ;
  line.width = kRaceLineWidth;
  line.startColor = line.endColor = kRaceLine;
  line.materials = {Material::CreateDecal()};
  player.gps->gps_line_race = line;
}

}  // namespace

// Needs the player's UI, GPS and jobs to exist already, as all three are used here without a
// check.
void BuildRaces(Player& player) {
  Object& root = Object::Create("Races");
  // The tracks and both checkpoint markers are children of this root, so this single entry covers
  // them.
  player._updateWorldPositionDifferenceTargets.emplace_back(root);
  auto& races = root.Add<Races>();
  races.player = player;
  player.Register(races);
  // The same component is registered a second time as RaceState, so code can look up that
  // interface without knowing Races.
  player.Register<RaceState>(races);
  player.playerUI->races = races;

  PlayerWorks& works = *player.Find<PlayerWorks>();
  const RaceCatalogue& catalogue = RaceCatalogue::BuiltIn();
  for (int id = 0; id < static_cast<int>(catalogue.tracks.size()); ++id) {
    BuildTrack(player, root, works, races, id, catalogue.tracks[id]);
  }
  races.waypointBlue = Marker(player, root, "RaceCheckpoint", kBlueMarker);
  races.waypointGreen = Marker(player, root, "RaceFinish", kGreenMarker);
  BuildPanel(player, races);
  BuildWidget(player, races);
  BuildRaceLine(player);

  // Both callbacks hold a plain reference to the component, so they may run only while it lives.
  // The area passed in is ignored: opening the panel does not tell it which organiser was
  // approached.
  works.openRace = [&races](LegacyInteractionArea&) { races.OpenPanel(); };
  works.closeRace = [&races] { races.ClosePanel(); };
}

}  // namespace Velmora
