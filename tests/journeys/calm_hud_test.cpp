// One thing in one place: the HUD's pieces stand apart at every shape of screen, and the route's distance is shown
// once.

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspect.h"
#include "navigation/player_gps.h"
#include "navigation/strelka.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "support/driver.h"

namespace Velmora {
namespace {

// Follows a route on foot and then by car on a given screen shape, checking the HUD on every frame
// while the route is up. ShownPieces collects screen boxes of regions, loose panels, the target's
// label and the projected guide arrow, and OverlapWatch compares them pair by pair. The same frame
// callback counts frames in which the distance shows twice or nowhere. Nothing is asserted inside
// the callback: the counters are judged at the end, together with a minimum number of checked
// frames.
struct Piece {
  std::string name;
  ui::Box box;
};

// The screen pixels of the guide arrow over the player, while it is up.
std::optional<ui::Box> ArrowOnScreen(const Player& player) {
  const Object* arrow = nullptr;
  // Runs through all roots, so if several carry the name the last one is taken.
  for (const Object* root : Scenes::AllRoots()) arrow = root->Name() == "GuideArrow" ? root : arrow;
  if (!arrow || !arrow->IsShown()) return {};
  const Bounds bounds = arrow->Require<Renderer>().WorldBounds();
  const Camera& camera = *player.cameraActive_Camera();
  // The box starts inside out, so the first corner replaces both ends and later corners only widen
  // it.
  ui::Box box{Vec2(1e9f), Vec2(-1e9f)};
  // The three low bits of the number choose max or min for x, y and z. Corner 5, binary 101, is
  // max x, min y, max z.
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 point(corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                     corner & 4 ? bounds.max.z : bounds.min.z);
    const Vec3 pixel = camera.WorldToScreen(point);
    // A point that is not in front of the camera has no usable pixel, and a box built with it
    // would be wrong. One such corner leaves the whole arrow out for this frame.
    if (pixel.z <= 0) return {};
    box = {glm::min(box.min, Vec2(pixel)), glm::max(box.max, Vec2(pixel))};
  }
  return box;
}

// What the HUD shows: each region with something in it, and the pieces that stand outside the regions.
std::vector<Piece> ShownPieces(Journey& game) {
  const Hud& hud = game.GetPlayer().playerUI->hud;
  std::vector<Piece> pieces;
  const auto add = [&](std::string name, const ui::Element& element) {
    const ui::Box box = element.ScreenBox();
    const Vec2 size = box.Size();
    // A hidden or empty element covers nothing on the screen, so it must not count as a piece that
    // could overlap.
    if (element.GetObject().IsShown() && size.x > 0 && size.y > 0) pieces.push_back({std::move(name), box});
  };
  for (const auto& [name, region] : {std::pair{"chat", &hud.chat},
                                     {"guidance", &hud.guidance},
                                     {"toolbar", &hud.toolbar},
                                     {"balances", &hud.balances},
                                     {"minimap", &hud.minimap},
                                     {"menu", &hud.menu},
                                     {"toggles", &hud.toggles},
                                     {"actions", &hud.actions},
                                     {"bottomCenter", &hud.bottomCenter},
                                     {"notices", &hud.notices}}) {
    add(name, **region);
  }
  // A path that matches nothing adds nothing, so the same list serves on foot, in the car and on
  // each device. Several matches become separate pieces with the same name.
  for (const char* path : {"KeyLegend", "Dashboard", "Steering", "Pedals"}) {
    for (ui::Element* element : ui::Inspect::FindAll(path)) add(path, *element);
  }
  if (Strelka::isLabelSeen) add("TargetLabel", game.Find("TargetLabel"));
  if (const std::optional<ui::Box> arrow = ArrowOnScreen(game.GetPlayer())) pieces.push_back({"GuideArrow", *arrow});
  return pieces;
}

// Counts, and names the first of, the frames in which two pieces meet.
struct OverlapWatch {
  int frames = 0;
  std::string first;

  // Counts frames, not pairs: it returns at the first pair that meets, so three pieces on top of
  // each other still add one. Only the first such frame is described, with the phase it fell in.
  void Check(Journey& game, const std::string& when) {
    const std::vector<Piece> pieces = ShownPieces(game);
    for (size_t i = 0; i < pieces.size(); ++i) {
      for (size_t j = i + 1; j < pieces.size(); ++j) {
        if (!pieces[i].box.Overlaps(pieces[j].box)) continue;
        if (frames++ == 0) first = fmt::format("{}: {} and {}", when, pieces[i].name, pieces[j].name);
        return;
      }
    }
  }
};

void FollowARouteOnFootAndByCar(Int2 size, DeviceKind device, LanguageType language) {
  Journey game({.device = device, .language = language, .size = size});
  Player& player = game.GetPlayer();
  const std::string shape = fmt::format("{}x{}", size.x, size.y);
  OverlapWatch overlaps;
  int checked = 0, twice = 0, never = 0;
  // The callback captures this by reference, so assigning a new text later changes the label of
  // the frames that follow.
  std::string when = "on foot";
  game.EveryFrame([&] {
    // Frames without an active route are skipped, since no distance is due then. The player's
    // existence is tested before the reference to it is used.
    if (!Player::instance() || !player.gps->isGPS || !Strelka::isEnabled) return;
    ++checked;
    overlaps.Check(game, when);
    const bool onWidget = !game.Text("GpsWidget/Distance").empty();
    // Exactly one of the two places should show the distance. Both raise this counter, neither
    // raises the next, and each frame adds 0 or 1.
    twice += onWidget && Strelka::isLabelSeen;
    never += !onWidget && !Strelka::isLabelSeen;
  });

  game.Tap("Hud/Phone");
  // On some layouts the marks are not yet visible once the phone opens, and the map has to be
  // opened first.
  if (!game.IsShown("Mark10")) game.Tap("Map");
  game.Tap("Mark10");
  game.WaitUntil(
      "the route", [&] { return player.gps->isGPS && Strelka::isEnabled; }, 5);
  game.RunFor(1);
  game.Shot("calm_route_on_foot_" + shape);
  game.Hold(Key::W, 3);
  game.Hold(Key::D, 1.5);
  game.Shot("calm_route_turned_" + shape);

  // Set before getting in, so an overlap during the change to the car is already reported as
  // driving.
  when = "driving";
  StartDriving(game);
  game.RunFor(1);
  game.Shot("calm_route_driving_" + shape);
  // Guards the three zeros below, which would also hold if the callback had hardly ever reached
  // its checks.
  EXPECT_GT(checked, 150);
  EXPECT_EQ(overlaps.frames, 0) << overlaps.first;
  EXPECT_EQ(twice, 0) << "the route's distance shows on the widget and on the target's label";
  EXPECT_EQ(never, 0) << "the route's distance shows nowhere";
}

TEST(CalmHud, SixteenByNine) { FollowARouteOnFootAndByCar({1280, 720}, DeviceKind::Desktop, LanguageType::English); }

TEST(CalmHud, TwentyByNineOnAPhoneInRussian) {
  // 1600 by 720 is 20:9. The height is the same 720 as in the other two runs, so the width makes
  // the shape.
  FollowARouteOnFootAndByCar({1600, 720}, DeviceKind::Android, LanguageType::Russian);
}

TEST(CalmHud, FourByThreeInGerman) {
  FollowARouteOnFootAndByCar({960, 720}, DeviceKind::Desktop, LanguageType::German);
}

}  // namespace
}  // namespace Velmora
