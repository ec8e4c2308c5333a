// The minimap, the full map, marking a place and following the route there.

#include "navigation/map/map.h"
#include "navigation/map/icon.h"

#include "allocations/allocations.h"
#include "characters/on_foot/character_camera.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "navigation/gps.h"
#include "navigation/map/map_position_convector.h"
#include "navigation/player_gps.h"
#include "navigation/strelka.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "support/driver.h"
#include "world/gps_points_game.h"
#include "world/world_sites.h"

namespace Velmora {
namespace {

// Where a world position is on the screen while the full map is open.
Vec2 OnScreen(Journey& game, Vec3 world) {
  const Map& map = *game.GetPlayer().playerUI->map;
  // Holds only for the zoom and position the map has now: after a wheel event, run frames first
  // and ask again, or the click lands elsewhere.
  return map._content->LocalToScreen(MapPositionConvector::WorldToMapPosition(world));
}

// The move comes first, so the press lands at the given point. The events are only posted; callers
// run a few frames before they look for the result.
void RightClick(Vec2 pixels) {
  Input::Post(MouseMoveEvent{pixels});
  Input::Post(MouseButtonEvent{.button = MouseButton::Right, .down = true});
  Input::Post(MouseButtonEvent{.button = MouseButton::Right, .down = false});
}

// Marks the village on the full map, checks the route at its start, then drives it to the end. The
// checks made while driving matter most where the world's origin shifts, since the route is kept
// partly in world and partly in local coordinates.
TEST(Map, MarkTheVillageAndFollowTheRouteThere) {
  Journey game;
  Player& player = game.GetPlayer();
  StartDriving(game, 6);
  game.Shot("map_minimap");

  game.Press(Key::M);
  game.WaitUntil("the full map", [&] { return game.IsShown("FullMapRoot"); });
  game.Shot("map_full");
  Input::Post(MouseMoveEvent{game.Middle("FullMapWindow")});
  // Zooms out at the window's middle so the village comes into the window; the two frames let the
  // zoom take hold before OnScreen works out where to click.
  Input::Post(WheelEvent{-10});
  game.RunFrames(2);
  const Vec3 village = WorldSites::Get().Find("village").position;
  RightClick(OnScreen(game, village));
  game.RunFrames(3);
  EXPECT_TRUE(game.IsShown("Icon30")) << "the marker";
  game.Shot("map_marker");
  game.Press(Key::M);
  EXPECT_FALSE(game.IsShown("FullMapRoot"));
  game.WaitUntil(
      "the route", [&] { return player.gps->isGPS; }, 5);
  game.RunFrames(1);
  EXPECT_TRUE(game.IsShown("GpsWidget"));
  EXPECT_TRUE(game.Text("GpsWidget/Distance").ends_with(" km")) << "the widget shows its distance as it appears";
  game.WaitUntil(
      "the arrow", [&] { return Strelka::isEnabled; }, 5);
  game.RunFor(1);
  // Back on the road where the line begins, facing along it.
  const Vec3 lineStart = player.gps->first_pos_GPS_1;
  // The height is left out, so that a slope does not tilt the direction the car is compared with.
  const Vec3 along = glm::normalize(Horizontal(player.gps->first_pos_GPS_2 - lineStart));
  game.Tap("BackToRoad");
  EXPECT_LT(Distance(player.car->Position(), lineStart), 1.5f);
  // A dot product of 0.9 allows about 26 degrees between the car and the line.
  EXPECT_GT(glm::dot(player.car->Forward(), along), 0.9f);
  game.RunFor(2);
  game.Shot("map_route");
  // Standing still, the car offers to turn it over; the way back to the road stays under the finger.
  const Vec2 backToRoad = game.Find("BackToRoad").ScreenBox().Center();
  game.WaitUntil(
      "the offer to turn the car", [&] { return game.IsShown("RotateCar"); }, 8);
  EXPECT_LT(glm::distance(game.Find("BackToRoad").ScreenBox().Center(), backToRoad), 1);

  const PlayerGps& route = *player.gps;
  const GPS_Points_Game& graph = *route.gps;  // the active graph, whose nodes the route names
  // pathPoints runs from the target back to the start, so it is reversed for driving. The last
  // point is then the marker's end of the route, and the one before it the graph node that
  // path_GPS names first.
  std::vector<Vec3> path(route.pathPoints.rbegin(), route.pathPoints.rend());
  EXPECT_LT(Distance(path.back(), village), 60);
  EXPECT_LT(Length(Horizontal(path.back() - route.target_pos_GPS)), 2.5f) << "the route ends at the marker";
  EXPECT_LT(Length(Horizontal(path[path.size() - 2] - graph.points[route.path_GPS.front()].position)), 0.01f);
  // The route begins at the lane node nearest to the car, which may lie a little behind it.
  const Vec3 forward = player.car->Forward();
  while (path.size() > 1 && glm::dot(Horizontal(path.front() - game.Position()), forward) < 3) path.erase(path.begin());

  Tracked owner;
  int shifts = 0;
  // Counts the shifts of the origin, to show further down that at least two happened during the
  // drive; without them the check of the line across shifts would prove nothing.
  player.OnDifferencePosition.Subscribe(&owner, [&] { ++shifts; });
  const float startDistance = Strelka::lastDistance;
  float worstOffRoute = 0;
  float worstLine = 0;
  bool shotMidway = false;
  int framesOfTwoDistances = 0;
  DriveAlong(game, path, 900, [&] {
    if (!route.isGPS) return;
    // Once: on the target's label while it is in sight, else on the widget.
    const bool onWidget = !game.Text("GpsWidget/Distance").empty();
    // Adds 1 for a frame in which the arrow is on and the widget and label agree: both true means
    // the distance is shown twice, both false that it is not shown at all.
    framesOfTwoDistances += Strelka::isEnabled && onWidget == Strelka::isLabelSeen;
    // Held at 0 or above, so that a first_point_GPS of 0 does not index before the list.
    // first_pos_GPS is local and pathPoints is in world coordinates, hence ToWorld before the two
    // are compared.
    const int ahead = std::max(route.first_point_GPS - 1, 0);
    worstOffRoute = std::max(worstOffRoute, Distance(player.ToWorld(route.first_pos_GPS), route.pathPoints[ahead]));
    const Object& line = route.gps_line->GetObject();
    const std::vector<Vec3>& drawn = route.gps_line->points;
    // The index picks the third of the last kLinePoints points drawn. PointToWorld takes it out of
    // the line object's own space into that of first_pos_GPS, raised by the 0.4 m at which the
    // line lies.
    worstLine = std::max(worstLine, Distance(line.PointToWorld(drawn[drawn.size() - PlayerGps::kLinePoints + 2]),
                                             route.first_pos_GPS + Vec3(0, 0.4f, 0)));
    if (!shotMidway && shifts == 1) {
      shotMidway = true;
      game.Shot("map_route_driving");
      EXPECT_LT(Strelka::lastDistance, startDistance) << "the distance counts down";
    }
  });
  EXPECT_GE(shifts, 2);
  EXPECT_EQ(framesOfTwoDistances, 0) << "the distance is shown once, on the widget or on the target's label";
  EXPECT_LT(worstOffRoute, 0.05f) << "the line follows the route across origin shifts";
  EXPECT_LT(worstLine, 0.05f) << "the line lies 0.4 m above the road";
  game.WaitUntil(
      "the arrival", [&] { return !player.gps->isGPS; }, 10);
  game.RunFrames(2);
  EXPECT_FALSE(Strelka::isEnabled);
  EXPECT_FALSE(game.IsShown("GpsWidget"));
  EXPECT_FALSE(game.IsShown("Icon30")) << "the marker goes with its route";
  game.Shot("map_arrived");
}

TEST(Map, AMarkFromThePhoneTakesTheMarkersPlace) {
  Journey game;
  Player& player = game.GetPlayer();
  game.Press(Key::M);
  game.WaitUntil("the full map", [&] { return game.IsShown("FullMapRoot"); });
  Input::Post(MouseMoveEvent{game.Middle("FullMapWindow")});
  Input::Post(WheelEvent{-10});
  game.RunFrames(2);
  RightClick(OnScreen(game, WorldSites::Get().Find("village").position));
  game.RunFrames(3);
  game.Press(Key::M);
  game.WaitUntil(
      "the route to the village", [&] { return player.gps->isGPS; }, 5);

  game.Tap("Hud/Phone");
  // The phone may open on another page, so the places are opened only when they are not up
  // already.
  if (!game.IsShown("Mark10")) game.Tap("Map");
  game.Tap("Mark10");
  const Vec3 mall(-2030, 175.25f, 6852);
  // isGPS is already true from the village's route, so the wait also compares the target; on isGPS
  // alone it would end at once, with the old route.
  game.WaitUntil(
      "the route to the mall", [&] { return player.gps->isGPS && Distance(player.gps->target_pos_GPS, mall) < 0.1f; },
      5);
  game.Press(Key::M);
  game.WaitUntil("the full map", [&] { return game.IsShown("FullMapRoot"); });
  EXPECT_FALSE(game.IsShown("Icon30")) << "the village's marker went with its route";
  // Closing the full map once more must neither bring the village's route back nor end the mall's.
  game.Press(Key::M);
  game.RunFrames(2);
  EXPECT_TRUE(player.gps->isGPS && Distance(player.gps->target_pos_GPS, mall) < 0.1f) << "the mall's route stays";
}

TEST(Map, ThreeHundredMovingIconsCostNoAllocationPerFrame) {
  Journey game;
  Map& map = *game.GetPlayer().playerUI->map;
  // The followers read this vector by reference and index, so changing an element moves its icon,
  // and the vector has to outlive the frames that run.
  std::vector<Vec3> positions(300);
  std::vector<Ref<Icon>> others;
  for (size_t i = 0; i < positions.size(); ++i) {
    Icon& icon = map.CreateIcon(i % 2 ? IconType::Enemy : IconType::EnemyCar, {}, -1);
    map.Follow(icon, [&positions, i]() -> std::optional<Vec3> { return positions[i]; });
    others.emplace_back(icon);
  }
  const Vec3 here = game.Position();
  for (int frame = 0; frame < 30; ++frame) {
    for (size_t i = 0; i < positions.size(); ++i) {
      // The icons go round the player by 0.05 rad a frame, 20 m to 256 m away (20 + 59 × 4), so
      // the map has new positions to work out for each counted call.
      const float angle = static_cast<float>(i) * 0.21f + static_cast<float>(frame) * 0.05f;
      positions[i] = here + Vec3(std::cos(angle), 0, std::sin(angle)) * (20.0f + static_cast<float>(i % 60) * 4);
    }
    // The count starts just before PlaceIcons and is read right after it, so what the rest of the
    // frame allocates stays out of it.
    const AllocationCount counting;
    map.PlaceIcons();
    ASSERT_EQ(counting.Count(), 0) << "frame " << frame;
    game.RunFrames();
  }
  game.Shot("map_moving_icons");
  // Counted here, not at the start: the world's own icons (a race, a delivery) may come while the frames run.
  const size_t held = map.Icons().size();
  // Releases icons 0, 2, 4 and so on up to 298, 150 of the 300, and compares the list before
  // another frame runs.
  for (size_t i = 0; i < others.size(); i += 2) others[i]->Release();
  EXPECT_EQ(map.Icons().size(), held - others.size() / 2) << "a released icon leaves the map's list at once";
  game.RunFrames(2);
}

TEST(Map, APlaceFromThePhoneAndAnIconsCard) {
  Journey game({.language = LanguageType::German});
  Player& player = game.GetPlayer();
  game.Tap("Hud/Phone");
  if (!game.IsShown("Mark10")) game.Tap("Map");
  game.Shot("map_phone_places");
  EXPECT_TRUE(game.IsShown("Mark20") && game.IsShown("Mark21")) << "the car dealer and the casino";
  EXPECT_TRUE(game.IsShown("Mark14")) << "the pier, which sells boats";
  const auto isPier = [](const Ref<Icon>& icon) { return icon->iconType == IconType::Pier; };
  EXPECT_TRUE(std::ranges::any_of(player.playerUI->map->Icons(), isPier)) << "and on the map and the minimap";
  game.Tap("Mark10");
  EXPECT_FALSE(player.activity.Is(Activity::Phone)) << "a mark closes the phone";
  game.WaitUntil(
      "the route to the mall", [&] { return player.gps->isGPS; }, 5);
  EXPECT_LT(Distance(player.gps->target_pos_GPS, Vec3(-2030, 175.25f, 6852)), 0.1f);
  game.RunFor(1);
  game.Shot("map_route_on_foot");

  // The button steps through sizes: the first tap makes the minimap large, the second opens the
  // full map and makes the minimap small again.
  game.Tap("MiniMapSize");
  EXPECT_EQ(game.Find("MiniMap").Size(), Vec2(Map::kLargeWindow));
  game.Tap("MiniMapPlus");
  game.Shot("map_minimap_large");
  game.Tap("MiniMapSize");
  game.WaitUntil("the full map", [&] { return game.IsShown("FullMapRoot"); });
  EXPECT_EQ(game.Find("MiniMap").Size(), Vec2(Map::kSmallWindow)) << "small again, with the full map";
  // Closer, where the bank stands apart from the casino.
  const Vec3 bank(-2153, 175.25f, 6850);
  Input::Post(MouseMoveEvent{OnScreen(game, bank)});
  Input::Post(WheelEvent{12});
  game.RunFrames(2);
  Icon& newcomer = player.playerUI->map->CreateIcon(IconType::Enemy, bank, -1);
  EXPECT_FLOAT_EQ(newcomer.GetObject().LocalScale().x, game.Find("FullMapRoot/Icon35").GetObject().LocalScale().x)
      << "an icon that comes in after a zoom takes the zoom's scale";
  // It lies on the bank's own spot, so it goes before the tap that has to reach the bank's icon.
  newcomer.Release();
  game.Tap("FullMapRoot/Icon35/Picture");
  game.WaitUntil(
      "the bank's card", [&] { return game.IsShown("IconCard"); }, 2);
  EXPECT_EQ(game.Text("IconCard/Name"), Translate("Map/Icon/Bank"));
  game.Shot("map_icon_card");
  game.Tap("IconCard/SetMarker");
  EXPECT_FALSE(game.IsShown("IconCard"));
  game.Tap("FullMapRoot/Icon30/Picture");
  EXPECT_TRUE(game.IsShown("IconCard/DeleteMarker")) << "the marker's card is that of the bank, which has it";
  EXPECT_EQ(game.Text("IconCard/Name"), Translate("Map/Icon/Bank"));
  game.Tap("IconCard/Close");
  game.Tap("CloseMap");
  game.WaitUntil(
      "the route to the bank", [&] { return player.gps->isGPS; }, 5);
  EXPECT_LT(Distance(player.gps->target_pos_GPS, bank), 1);
  game.Tap("EndRoute");
  EXPECT_FALSE(player.gps->isGPS);
  EXPECT_FALSE(Strelka::isEnabled);
}

TEST(Map, APhonePinchesAndPlacesTheMarkerWithTheLegend) {
  using enum FingerEvent::Kind;
  Journey game({.device = DeviceKind::Android, .language = LanguageType::Russian});
  Player& player = game.GetPlayer();
  game.Tap("OpenMap");
  game.WaitUntil("the full map", [&] { return game.IsShown("FullMapRoot"); });
  const Map& map = *player.playerUI->map;
  const float opened = map._content->GetObject().LocalScale().x;
  const Vec2 middle = game.Middle("FullMapWindow");
  // Two fingers go down 120 pixels apart and, in ten steps of 20 pixels each, move out to 260 from
  // the middle, 520 apart.
  Input::Post(FingerEvent{0, Down, middle - Vec2(60, 0)});
  Input::Post(FingerEvent{1, Down, middle + Vec2(60, 0)});
  game.RunFrames(2);
  for (int step = 1; step <= 10; ++step) {
    Input::Post(FingerEvent{0, Move, middle - Vec2(60.0f + 20.0f * step, 0)});
    Input::Post(FingerEvent{1, Move, middle + Vec2(60.0f + 20.0f * step, 0)});
    game.RunFrames();
  }
  Input::Post(FingerEvent{0, Up, middle});
  Input::Post(FingerEvent{1, Up, middle});
  game.RunFrames(2);
  EXPECT_GT(map._content->GetObject().LocalScale().x, opened) << "spreading the fingers zooms in";

  game.Tap("LegendText");
  EXPECT_TRUE(game.IsShown("SelectFilter")) << "the legend's words arm it, as its icon does";
  game.Shot("map_mobile_armed");
  // Taken before the tap and in the map's own coordinates, so it can be compared with the route's
  // target after the map has closed.
  const Vec2 tapped = map._content->ScreenToLocal(game.Middle("FullMapWindow"));
  game.Tap("FullMapWindow");
  EXPECT_FALSE(game.IsShown("SelectFilter"));
  EXPECT_TRUE(game.IsShown("Icon30"));
  EXPECT_EQ(game.Text("LegendText"), Translate("Map/Legend/DeleteMarker"));
  game.Shot("map_mobile_marker");
  game.Tap("CloseMap");
  game.WaitUntil(
      "the route", [&] { return player.gps->isGPS; }, 5);
  EXPECT_LT(glm::distance(MapPositionConvector::WorldToMapPosition(player.gps->target_pos_GPS), tapped), 1);
}

// The full map and the phone's places, looked at in another language and on another shape of screen.
void LookAtTheMap(LanguageType language, Int2 size) {
  // size sets the screen's shape: 1024 by 768 is 4 to 3, 1600 by 720 is 20 to 9. The language's
  // code ends the names of the shots, which keeps those of different languages apart.
  Journey game({.language = language, .size = size});
  game.Press(Key::M);
  game.WaitUntil("the full map", [&] { return game.IsShown("FullMapRoot"); });
  game.Shot(fmt::format("map_full_{}", LanguageCode(language)));
  game.Press(Key::M);
  game.Tap("Hud/Phone");
  if (!game.IsShown("Mark10")) game.Tap("Map");
  game.Shot(fmt::format("map_phone_{}", LanguageCode(language)));
}

TEST(Map, FitsAFourByThreeScreenInSpanish) { LookAtTheMap(LanguageType::Spanish, {1024, 768}); }

TEST(Map, FitsATwentyByNineScreenInRussian) { LookAtTheMap(LanguageType::Russian, {1600, 720}); }

// The first route of a game in Russian, marked on the map from a car that stands still.
TEST(Map, TheRoutesDistanceIsInTheGamesLanguageFromTheStart) {
  Journey game({.language = LanguageType::Russian});
  Player& player = game.GetPlayer();
  StartDriving(game, 6);
  game.RunFor(3);
  game.Press(Key::M);
  game.WaitUntil("the full map", [&] { return game.IsShown("FullMapRoot"); });
  Input::Post(MouseMoveEvent{game.Middle("FullMapWindow")});
  Input::Post(WheelEvent{-10});
  game.RunFrames(2);
  RightClick(OnScreen(game, WorldSites::Get().Find("village").position));
  game.RunFrames(3);
  game.Press(Key::M);
  game.WaitUntil(
      "the route", [&] { return player.gps->isGPS && Strelka::isEnabled; }, 5);
  game.RunFor(1);
  // Over 1000 m, so the distance is written in kilometres, the unit whose Russian form is checked
  // next.
  EXPECT_GT(Strelka::lastDistance, 1000);
  // The distance stands on the target's label while that is seen and otherwise on the widget, so
  // the text is read from whichever has it now.
  EXPECT_THAT(game.Text(Strelka::isLabelSeen ? "TargetDistance" : "GpsWidget/Distance"), testing::EndsWith(" км"));
}

TEST(Map, WithoutARouteTheArrowPointsStraightAtTheMarkAndTheNextMarkClearsIt) {
  Journey game;
  Player& player = game.GetPlayer();
  // A graph whose roads all lead nowhere.
  for (GPS_PointClass& node : player.gps->gps->points) node.neighbours.clear();
  const Vec3 target = game.Position() + Vec3(300, 0, 40);
  game.GetPlayer().Find<Gps>()->SetMark(target);
  game.ExpectError("minId == -1");
  // 2.4 s and then 0.3 s more make 2.7, which puts one check on each side of the 2.5 s wait.
  game.RunFor(2.4);
  EXPECT_FALSE(Strelka::isEnabled) << "it waits for a route";
  game.RunFor(0.3);
  EXPECT_TRUE(Strelka::isEnabled) << "and after 2.5 s points straight at the target";
  EXPECT_FALSE(player.gps->isGPS);
  EXPECT_TRUE(player.gps->gps_line->points.empty()) << "no line";
  // The arrow aims 1 m above the mark, so the distance is measured to that raised point.
  EXPECT_NEAR(Strelka::lastDistance, Distance(game.Position(), target + Vec3(0, 1, 0)), 1);
  game.RunFrames(3);
  game.Shot("map_no_route");

  // With the camera as near as it comes, the arrow sinks towards the head, and stays on the screen.
  const Object* arrowFound = nullptr;
  // Looks through the scenes' roots by name; a later match would replace an earlier one, and the
  // pointer stays null if none is found.
  for (const Object* root : Scenes::AllRoots()) arrowFound = root->Name() == "GuideArrow" ? root : arrowFound;
  ASSERT_TRUE(arrowFound);
  const Object& arrow = *arrowFound;
  // Taken against the player's height and before the zoom, so the later check sees only how far
  // the arrow sank.
  const float usualHeight = arrow.Position().y - player.GetTransformPlayer()->Position().y;
  player.characterCamera->Zoom(10);
  game.RunFor(1);
  EXPECT_LT(arrow.Position().y - player.GetTransformPlayer()->Position().y, usualHeight - 0.03f);
  const Camera& camera = *player.cameraActive_Camera();
  EXPECT_LT(camera.WorldToScreen(arrow.Position()).y, 0.9f * camera.PixelSize().y) << "clear of the screen's top";
  game.Shot("map_no_route_near");

  // Only two frames pass after this mark, well within the 2.5 s wait, so the arrow has to be off.
  game.GetPlayer().Find<Gps>()->SetMark(Vec3(0));
  game.RunFrames(2);
  EXPECT_FALSE(Strelka::isEnabled) << "a mark replaces guidance that a mark started";
  EXPECT_FALSE(game.IsShown("TargetLabel"));
  game.TakeErrors();
}

TEST(Map, TheWheelZoomsAtThePointerAndPlacesStayReadableInACrowd) {
  Journey game;
  Player& player = game.GetPlayer();
  Map& map = *player.playerUI->map;
  game.Press(Key::M);
  game.WaitUntil("the full map", [&] { return game.IsShown("FullMapRoot"); });
  // The map's point under the pointer stays there.
  const auto zoomAt = [&](Vec2 pointer, int notches) {
    // An ASSERT in a lambda leaves only the lambda, so a failure here does not stop the test.
    ASSERT_TRUE(game.Find("FullMapWindow").ScreenBox().Contains(pointer));
    Input::Post(MouseMoveEvent{pointer});
    game.RunFrames();
    for (int notch = 0; notch < notches; ++notch) {
      // Measured afresh before each notch, so that one notch's drift cannot be made up for by
      // another's.
      const Vec2 under = map._content->ScreenToLocal(pointer);
      Input::Post(WheelEvent{1});
      game.RunFrames();
      EXPECT_LT(glm::distance(map._content->ScreenToLocal(pointer), under), 0.5f)
          << "at (" << pointer.x << ", " << pointer.y << ") after " << notch + 1 << " notches";
    }
  };
  // From the zoom at which it opens, over the car market by the harbour in the far west, and over the tuning garage in
  // the town.
  const Vec3 tuning(-1700, 175.25f, 6850);
  zoomAt(OnScreen(game, Vec3(-3706.9f, 151.78f, 7036.2f)), 2);
  // OnScreen is worked out after the first zoom has moved the map, so the pointer lands on the
  // garage where it is now.
  zoomAt(OnScreen(game, tuning), 3);
  EXPECT_GT(map._content->GetObject().LocalScale().x, Map::kFullMapZoom);

  // A crowd at the tuning garage, and one player far off to the north-west, held at the window's corner.
  std::vector<Ref<Icon>> crowd;
  for (int i = 0; i < 12; ++i) {
    // A grid of four by three, 3 m apart: x from -6 to 3 and z from -3 to 3 around the garage.
    const Vec3 at = tuning + Vec3(static_cast<float>(i % 4 - 2) * 3, 0, static_cast<float>(i / 4 - 1) * 3);
    crowd.emplace_back(map.CreateIcon(i % 2 ? IconType::Enemy : IconType::EnemyCar, at, -1));
  }
  Icon& faraway = map.CreateIcon(IconType::Enemy, {}, -1);
  map.Follow(faraway, []() -> std::optional<Vec3> { return Vec3(-9000, 0, 14000); });
  game.RunFrames(2);
  game.Shot("map_crowd_at_the_tuning_garage");
  // The pointer has rested on the wrench through the zoom, and its name is written at the size of the HUD's.
  const ui::Element& name = game.Find("FullMapRoot/Icon16/Label");
  // A text's screen height over its own height is its scale, so the name's expected height is its
  // own size times the title's scale, within half a pixel.
  EXPECT_NEAR(name.ScreenBox().Size().y,
              name.Size().y * game.Find("MapTitle").ScreenBox().Size().y / game.Find("MapTitle").Size().y, 0.5f);
  const ui::Box title = game.Find("MapTitle").ScreenBox();
  const ui::Box corner = faraway._iconImage->ScreenBox();
  // Two boxes are clear of each other when one of these four holds: wholly left, right, below or
  // above.
  EXPECT_TRUE(corner.max.x < title.min.x || corner.min.x > title.max.x || corner.max.y < title.min.y ||
              corner.min.y > title.max.y)
      << "the icon held at the corner leaves the title clear";
  game.Tap("FullMapRoot/Icon16/Picture");
  game.WaitUntil(
      "the tuning garage's card", [&] { return game.IsShown("IconCard"); }, 2);
  EXPECT_EQ(game.Text("IconCard/Name"), Translate("Map/Icon/Tuning")) << "the wrench lies over the players";
  for (const Ref<Icon>& icon : crowd) icon->Release();
  faraway.Release();
  game.Tap("IconCard/Close");

  // From the whole island, narrower than the screen, a little east of its middle.
  Input::Post(MouseMoveEvent{game.Middle("FullMapWindow")});
  Input::Post(WheelEvent{-20});
  game.RunFrames();
  // Makes sure the wheel reached the least zoom, so the next notch starts from that limit.
  ASSERT_FLOAT_EQ(map._content->GetObject().LocalScale().x, Map::kLeastZoom);
  zoomAt(map._content->LocalToScreen({0, 0}) + Vec2(80, 0), 1);
}

}  // namespace
}  // namespace Velmora
