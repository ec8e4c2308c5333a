// Other players on the island: seen walking and driving, named as they typed, and gone when they leave.

#include <deque>

#include "characters/character_animation_parameters.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "navigation/map/icon.h"
#include "navigation/map/map.h"
#include "other_players/enemie_canvas_script.h"
#include "other_players/enemie_script.h"
#include "other_players/enemies.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "server/game_server.h"
#include "server/modules/presence.h"
#include "support/journey.h"
#include "vehicles/base/car_base.h"
#include "vehicles/cameras/korvel_camera.h"
#include "vehicles/enemy_car.h"
#include "vehicles/own_car/car_access.h"

namespace Velmora {
namespace {

constexpr double kReportInterval = 0.1;  // seconds, as clients report
// Euler angles in degrees: a yaw of 90 faces along +x.
constexpr Vec3 kEast(0, 90, 0);

// A second player who walks or drives in a straight line at a steady pace, and reports as a client does.
struct Mover {
  // Held by reference, so the scripted player must outlive its mover.
  ScriptedPlayer& player;
  Vec3 position;  // world space
  Vec3 velocity;  // m/s
  bool isDriving = false;
  bool isGesturing = false;
  double nextReport = 0;

  // Meant to be called every frame: it returns until the next report is due, then moves on by a
  // whole interval at once. At 1.4 m/s each report is 0.14 m past the last.
  void Step() {
    const double now = Server::GameServer::Now();
    if (now < nextReport) return;
    // Counted from now, not from the time that was due, so a slow frame is followed by one report
    // and not by a burst.
    nextReport = now + kReportInterval;
    position += velocity * static_cast<float>(kReportInterval);
    // A zero velocity has no direction to look along, so someone who stands still faces east, as
    // kEast does.
    const Vec3 heading(0, Length(velocity) > 0 ? ToEuler(LookRotation(velocity)).y : 90, 0);
    if (isDriving) return player.ReportCar(position, heading);
    player.ReportOnFoot(position, heading, isGesturing);
  }
};

Enemies& Registry(Journey& game) { return *game.GetPlayer().enemies; }

// Null until the player is both described (isInit) and placed (isInitPosition), so a test can wait
// on it and then dereference it.
const Enemie* ShownPlayer(Journey& game, int id) {
  const Enemie* record = Registry(game).FindPlayer(id);
  return record && record->isInit && record->isInitPosition ? record : nullptr;
}

// Searches by owner because a test knows the id of the player it let join, while the car's own id
// is given elsewhere. Null while no such car is both described and placed.
const Enemie* ShownCar(Journey& game, int ownerId) {
  for (const auto& [id, record] : Registry(game).cars) {
    if (record.isInit && record.isInitPosition && record.idPlayer == ownerId) return &record;
  }
  return nullptr;
}

// The largest change from one frame's step to the next, in metres: a smooth walk has almost none.
float Jerk(Journey& game, const Object& object, int frames) {
  // Runs the frames itself, so the object moves on while it is measured and the caller's scene is
  // that much later afterwards.
  Vec3 last = object.Position(), lastStep{};
  float jerk = 0;
  for (int i = 0; i < frames; ++i) {
    game.RunFrames();
    const Vec3 step = object.Position() - last;
    // The first step has none before it and would be compared with zero, counting the whole walk
    // as a jolt. After that, steps of 0.02 m and then 0.05 m give a jerk of 0.03 m.
    if (i > 0) jerk = std::max(jerk, Distance(step, lastStep));
    last = object.Position();
    lastStep = step;
  }
  return jerk;
}

// The pointers are to icons the map holds, so ask again after frames have run instead of keeping
// the result.
std::vector<const Icon*> IconsOf(const Map& map, IconType type) {
  std::vector<const Icon*> found;
  for (const Ref<Icon>& icon : map.Icons()) {
    if (icon->iconType == type) found.push_back(&*icon);
  }
  return found;
}

TEST(RemotePlayers, AnotherPlayerWalksUpNamedAsTypedAndVanishesOnLeaving) {
  Journey game;
  const Vec3 me = Server::Presence::kStartPosition;
  // The name holds markup on purpose: it must come out as plain text on the plate.
  ScriptedPlayer other = game.Join("<color=red>x", R"({"clan": "Night Owls", "clanTag": "OWL"})");
  Mover walker{other, me + Vec3(6, 0, -4), Vec3(0, 0, 1.4f)};
  game.EveryFrame([&] { walker.Step(); });

  game.WaitUntil("the other player", [&] { return ShownPlayer(game, other.Id()); });
  const Enemie& record = *ShownPlayer(game, other.Id());
  game.RunFor(1.5);
  game.Shot("remote_player_walking");
  EXPECT_TRUE(game.Sees("<color=red>x"));
  EXPECT_TRUE(game.Sees("Night Owls [OWL]"));
  const EnemieCanvasScript& plate = *record.enemieScript->enemieCanvasScript;
  EXPECT_EQ(plate.textMesh->PlainText(), "<color=red>x") << "shown as typed, not coloured";

  // Half a second behind the reports, and without a hitch.
  const Vec3 reported = game.GetPlayer().ToLocal(walker.position);
  // At 1.4 m/s half a second is 0.7 m; the margin of 0.3 m takes in the 0.14 m by which the
  // reported position leaps at each report. The avatar's position is local, so the report is
  // converted first.
  EXPECT_NEAR(Distance(record.transform->Position(), reported), 0.7f, 0.3f);
  EXPECT_LT(Jerk(game, *record.transform, 60), 0.01f);

  // On the map too, where the avatar is.
  const Map& map = *game.GetPlayer().playerUI->map;
  ASSERT_EQ(IconsOf(map, IconType::Enemy).size(), 1u);
  const Vec3 shown = game.GetPlayer().ToWorld(record.transform->Position());
  // The map has half the world's scale and its second axis is shifted by 1024: a world position of
  // x -2000 and z 6870 belongs at (-1000, 2411).
  EXPECT_LT(glm::distance(IconsOf(map, IconType::Enemy)[0]->MapPosition(), Vec2(shown.x / 2, shown.z / 2 - 1024)),
            0.5f);

  other.Quit();
  game.WaitUntil(
      "the player to go", [&] { return !Registry(game).FindPlayer(other.Id())->isInit; }, 1);
  EXPECT_FALSE(game.Sees("<color=red>x"));
  EXPECT_TRUE(IconsOf(map, IconType::Enemy).empty()) << "the icon leaves the map with the player";
}

// On the screen, in pixels from the bottom to the top of the name.
float NameHeight(Journey& game, const EnemieCanvasScript& plate) {
  constexpr float kMetresPerUnit = 0.008f;  // of the plate's canvas
  const Object& object = plate.GetObject();
  const float metres = plate.textMesh->LocalBox().Size().y * kMetresPerUnit * object.LocalScale().y;
  const Camera& camera = *game.GetPlayer().cameraActive_Camera();
  return camera.WorldToScreen(object.Position() + kUp * metres).y - camera.WorldToScreen(object.Position()).y;
}

TEST(RemotePlayers, ANameStaysLegibleOutToTheEdgeOfSight) {
  constexpr float kLegible = 12;  // pixels of a 720-pixel screen
  Journey game;
  ScriptedPlayer other = game.Join("Farah");
  // The frame callback reads this by reference, so assigning to it later moves the player from the
  // next frame on.
  Vec3 place(10, 0, 2);  // from the start, along the pavement
  game.EveryFrame([&] { other.ReportOnFoot(Server::Presence::kStartPosition + place, kEast); });
  game.WaitUntil("the other player", [&] { return ShownPlayer(game, other.Id()); });
  const EnemieCanvasScript& plate = *ShownPlayer(game, other.Id())->enemieScript->enemieCanvasScript;
  game.RunFor(1);
  // Measured first, at about 10 m, as the upper limit for the heights farther out.
  const float near = NameHeight(game, plate);
  EXPECT_GT(near, kLegible);
  for (const float far : {45.0f, 130.0f}) {
    place = Vec3(far, 0, 18);  // beside the trees of the avenue, which would hide the plate
    // The avatar trails its reports by half a second, so the plate needs longer than that to
    // arrive before it is measured.
    game.RunFor(1.5);
    EXPECT_GT(NameHeight(game, plate), kLegible) << far << " m away";
    EXPECT_LT(NameHeight(game, plate), near) << "nearer names stand out";
    game.Shot(fmt::format("remote_name_at_{}m", far));
  }
}

TEST(RemotePlayers, AWalkStaysSmoothWhenReportsArriveUpTo200MsLate) {
  Journey game;
  ScriptedPlayer other = game.Join("Oskar");
  Rng rng(3);
  Vec3 position = Server::Presence::kStartPosition + Vec3(6, 0, -4);
  const Vec3 velocity(0, 0, 1.4f);
  std::deque<std::pair<double, PacketWriteRequest>> late;  // when each report arrives, in order
  double nextReport = 0;
  game.EveryFrame([&] {
    const double now = Server::GameServer::Now();
    if (now >= nextReport) {
      nextReport = now + kReportInterval;
      position += velocity * static_cast<float>(kReportInterval);
      PacketWriteRequest report;
      // The report carries the time at which it was made, not the time at which it will arrive, so
      // the client can still place it rightly on the walk.
      report.addDouble(now).addVec3(position).addVec3({0, 0, 0}).addBool(false).addBool(false);
      // Reports may be late but must not overtake each other. If the last is due at 10.18 and this
      // one, made at 10.10, draws a delay of 0.02, it waits until 10.18 too. The delay still stays
      // within 0.2 s, since the one before was made earlier.
      const double arrival = std::max(late.empty() ? 0 : late.back().first, now + rng.Range(0.0f, 0.2f));
      late.emplace_back(arrival, report);
    }
    // Arrival times never decrease along the queue, so looking at its front is enough; several
    // reports may fall due in one frame.
    while (!late.empty() && late.front().first <= now) {
      other.Send(ServerAction::SendPlayerTransform, late.front().second);
      late.pop_front();
    }
  });

  game.WaitUntil("the other player", [&] { return ShownPlayer(game, other.Id()); });
  const Enemie& record = *ShownPlayer(game, other.Id());
  game.RunFor(1);
  // A delay of 0.2 s is well inside the half second by which others are shown late, so there
  // should still be a newer sample to walk towards.
  EXPECT_LT(Jerk(game, *record.transform, 90), 0.01f);
  EXPECT_GT(record.animator->GetFloat(CharacterAnimationParameters::Speed), 0.2f) << "and walks as it goes";
}

TEST(RemotePlayers, AnotherPlayerDrivesByWithItsDriverWheelsAndEngine) {
  Journey game;
  const Vec3 me = Server::Presence::kStartPosition;
  // The same 6 as in the account's tuning below; the wheels are checked against it once the car is
  // shown.
  constexpr int kDeepDish = 6;
  ScriptedPlayer other =
      game.Join("Greta", R"({"garage": [{"model": 1, "tuning": {"15": 6, "0": "1:1:245:197:60"}}]})");
  Mover driver{other, me + Vec3(-3, 0, 7), Vec3(7, 0, 0), true};
  // The car has to stand there before it can be entered, and both come before the first driving
  // report.
  other.SpawnCar(0, driver.position, kEast);
  other.EnterOwnCar();
  game.EveryFrame([&] { driver.Step(); });

  game.WaitUntil("the other car", [&] { return ShownCar(game, other.Id()); });
  const Enemie& car = *ShownCar(game, other.Id());
  const EnemyCar& view = *car.enemyCar;
  game.RunFor(1.5);
  game.Shot("remote_car_driving");
  EXPECT_TRUE(view.isDriverPlace);
  EXPECT_TRUE(view.EngineIsRunning);
  const auto sources = view.GetObject().GetAllInChildren<AudioSource>();
  EXPECT_TRUE(std::ranges::any_of(sources, &AudioSource::IsPlaying)) << "the engine is heard";
  // A driver is shown as part of the car: a plate for seat 0 and an avatar under that seat, but no
  // walker of their own.
  EXPECT_EQ(view.playersPlacesTemp.at(0)->textMesh->PlainText(), "Greta");
  EXPECT_TRUE(view.playersPlaces.at(0)->GetInChildren<EnemieScript>()) << "the driver sits at the wheel";
  EXPECT_FALSE(ShownPlayer(game, other.Id())) << "nor walks beside the car";
  EXPECT_EQ(view.Base().GetWheelsId(), kDeepDish) << "the owner's tuning";

  // Read before Jerk, which runs 20 frames; the wheel must have turned by the time it returns.
  const float spin = view.allWheels.at(0)->LocalEuler().x;
  EXPECT_LT(Jerk(game, view.GetObject(), 20), 0.02f);
  EXPECT_NE(view.allWheels.at(0)->LocalEuler().x, spin);

  // Out of the car, and on foot beside it; the car stays.
  driver.velocity = {};
  // Lets the delayed view catch up with the stop before the driver gets out.
  game.RunFor(1);
  // The new place, the message and the flag all change between two frames, so the next Step
  // already reports on foot, from the place that LeaveCar named.
  driver.position += Vec3(0, 0, -2.5f);
  other.LeaveCar(driver.position);
  driver.isDriving = false;
  game.WaitUntil("the driver on foot", [&] { return ShownPlayer(game, other.Id()); });
  EXPECT_FALSE(view.isDriverPlace);
  EXPECT_FALSE(view.playersPlaces.at(0)->GetInChildren<EnemieScript>());
  game.RunFor(1);
  // The seat is empty as soon as the driver is seen on foot; the engine is checked a second later.
  EXPECT_FALSE(view.EngineIsRunning);
  game.Shot("remote_car_left");

  other.Quit();
  // The car outlasts its driver's getting out, but not the owner's leaving the game.
  game.WaitUntil(
      "the car to go", [&] { return !car.isInit; }, 1);
  EXPECT_FALSE(game.Sees("Greta"));
}

TEST(RemotePlayers, APassengerRidesAlongAndIsPutDownBesideTheCarWhenEjected) {
  Journey game;
  const Vec3 me = Server::Presence::kStartPosition;
  ScriptedPlayer other = game.Join("Pablo");
  Mover driver{other, me + Vec3(2, 0, 7), Vec3(0, 0, 0), true};
  other.SpawnCar(0, driver.position, kEast);
  other.EnterOwnCar();
  other.Send(ServerAction::OpenOrCloseCarDoors, PacketWriteRequest().addBool(false));  // a new car's are locked
  game.EveryFrame([&] { driver.Step(); });
  game.WaitUntil("the other car", [&] { return ShownCar(game, other.Id()); });
  const Enemie& car = *ShownCar(game, other.Id());

  // Here it is the local player who gets in, through the client's own connection, and isMine tells
  // when the ride has begun.
  game.GetNetwork().Send(ServerAction::EnterEnemyCar, PacketWriteRequest().addInt(car.id));
  game.WaitUntil(
      "the ride", [&] { return car.enemyCar->isMine; }, 2);
  // The car sets off only once the passenger is aboard; the frame callback sees the new velocity
  // at its next report.
  driver.velocity = {8, 0, 0};
  game.RunFor(3);
  game.Shot("remote_car_passenger");
  const Object& view = car.enemyCar->GetObject();
  // The rider's transform is carried along with the car, so the two positions agree to a
  // centimetre even at 8 m/s.
  EXPECT_LT(Distance(game.GetPlayer().GetTransformPlayer()->Position(), view.Position()), 0.01f);
  // Compares addresses: the active camera must be that very object, not one like it.
  EXPECT_EQ(&game.GetPlayer().cameraActive(), &game.GetPlayer().carAccess->camera_Korvel->GetObject());
  EXPECT_FALSE(game.GetPlayer().ThirdPerson_GO->IsActive());

  driver.velocity = {};
  game.RunFor(1);
  constexpr int kPassengerSeat = 1;
  other.Send(ServerAction::EjectEnemyFromCar, PacketWriteRequest().addInt(kPassengerSeat));
  game.WaitUntil(
      "the ride to end", [&] { return game.GetPlayer().ThirdPerson_GO->IsActive(); }, 2);
  // Measured from the car's origin: more than 1 m is out of the car, less than 3 m is still beside
  // it.
  const float apart = Distance(game.GetPlayer().GetTransformPlayer()->Position(), view.Position());
  EXPECT_GT(apart, 1);
  EXPECT_LT(apart, 3);
  // The ride leaves nothing behind on either side: the car is no longer marked as the player's,
  // and a negative enterCarId means no car.
  EXPECT_FALSE(car.enemyCar->isMine || game.GetPlayer().carAccess->enterCarId >= 0);
  game.RunFor(1);
  game.Shot("remote_car_passenger_out");
}

// A plate that would show behind the translucent minimap and its buttons is not drawn, and returns when it moves off.
TEST(RemotePlayers, APlateIsNotDrawnUnderTheHudsCorner) {
  Journey game;
  const Vec3 me = Server::Presence::kStartPosition;
  ScriptedPlayer other = game.Join("Anton");
  Vec3 standing = me + Vec3(10, 0, 0);
  game.EveryFrame([&] { other.ReportOnFoot(standing, kEast); });
  game.WaitUntil("Anton", [&] { return ShownPlayer(game, other.Id()); });
  game.RunFor(1);
  EXPECT_TRUE(game.Sees("Anton"));

  // Where the plate falls on the middle of the minimap's buttons, 14 m off.
  const ui::Box corner = game.Find("MinimapRegion").ScreenBox();
  const Camera& camera = *game.GetPlayer().cameraActive_Camera();
  // The ray is in the client's local space and passes 20 pixels in from the corner's lower bound.
  const Vec3 plate = camera.ScreenRay({corner.Center().x, corner.min.y + 20}).At(14);
  // The plate hangs at a fixed offset from its player, so the offset is taken away to find where
  // the player must stand. Reports are in world space, hence ToWorld.
  standing = game.GetPlayer().ToWorld(plate - Registry(game).enemieCanvasPosition);
  game.RunFor(1.5);
  game.Shot("remote_plate_under_the_minimap");
  EXPECT_FALSE(game.Sees("Anton"));

  // Back to the first place, to show that hiding the plate is undone and not final.
  standing = me + Vec3(10, 0, 0);
  game.RunFor(1.5);
  EXPECT_TRUE(game.Sees("Anton"));
}

// A full car seen from the pavement: each plate stands clear of the others.
TEST(RemotePlayers, ThePlatesOfAFullCarDoNotTouch) {
  Journey game;
  const Vec3 parked = Server::Presence::kStartPosition + Vec3(6, 0, 5);
  ScriptedPlayer driver = game.Join("Greta");
  driver.SpawnCar(0, parked, kEast);
  driver.EnterOwnCar();
  driver.Send(ServerAction::OpenOrCloseCarDoors, PacketWriteRequest().addBool(false));
  game.EveryFrame([&] { driver.ReportCar(parked, kEast); });
  game.WaitUntil("the car", [&] { return ShownCar(game, driver.Id()); });
  const int carId = ShownCar(game, driver.Id())->id;
  // A deque leaves its elements where they are when it grows at the end, so the players already
  // aboard are not moved.
  std::deque<ScriptedPlayer> passengers;
  for (const char* name : {"Bartholomew", "Anna Karenina", "Cid"}) {
    passengers.push_back(game.Join(name));
    passengers.back().Send(ServerAction::EnterEnemyCar, PacketWriteRequest().addInt(carId));
  }
  const EnemyCar& view = *ShownCar(game, driver.Id())->enemyCar;
  // The loop below dereferences the plate of each seat, so all of them must be there first: the
  // driver's and three passengers'.
  game.WaitUntil("everyone aboard", [&] {
    return std::ranges::all_of(view.playersPlacesTemp, [](const auto& plate) { return bool(plate); });
  });
  game.RunFor(1);
  game.Shot("remote_car_full");

  // Each plate's rectangle on the screen, from its bottom middle, its width and its height.
  const Camera& camera = *game.GetPlayer().cameraActive_Camera();
  struct Rect {
    Vec2 min, max;
  };
  std::vector<Rect> rects;
  for (const Ref<EnemieCanvasScript>& plate : view.playersPlacesTemp) {
    const Object& object = plate->GetObject();
    const float metres = plate->canvas->metresPerUnit * object.WorldScale().y;
    const Vec2 size = plate->canvas->Size() * metres;
    const Vec3 bottom = object.Position();
    // Starts inside out, so the first corner sets both ends.
    Rect rect{Vec2(kInfinity), Vec2(-kInfinity)};
    // Two opposite corners are enough for a box. They are sorted axis by axis, since the plate's
    // right need not be the right of the screen.
    for (const Vec3& corner :
         {bottom - object.Right() * (size.x / 2), bottom + object.Right() * (size.x / 2) + kUp * size.y}) {
      const Vec2 on = Vec2(camera.WorldToScreen(corner));
      rect = {glm::min(rect.min, on), glm::max(rect.max, on)};
    }
    rects.push_back(rect);
  }
  for (size_t a = 0; a < rects.size(); ++a) {
    for (size_t b = a + 1; b < rects.size(); ++b) {
      // Two boxes are apart when a gap parts them on at least one axis; edges that just meet, such
      // as 100 and 100, count as apart.
      const bool apart = rects[a].max.x <= rects[b].min.x || rects[b].max.x <= rects[a].min.x ||
                         rects[a].max.y <= rects[b].min.y || rects[b].max.y <= rects[a].min.y;
      EXPECT_TRUE(apart) << "seats " << a << " and " << b;
    }
  }
}

TEST(RemotePlayers, BotsWalkAndDriveAroundAPlayerWhoIsAlone) {
  Journey game({.bots = 9});
  const auto count = [&] {
    int players = 0, cars = 0;
    Registry(game).ForEachShownPlayer([&](const Enemie&, Vec3) { ++players; });
    // Adds the flag as 0 or 1, so parked cars without a driver are not counted.
    Registry(game).ForEachShownCar([&](const Enemie& car, Vec3) { cars += car.enemyCar->isDriverPlace; });
    return std::pair(players, cars);
  };
  game.WaitUntil("walkers and drivers", [&] { return count().first >= 4 && count().second >= 2; });
  game.RunFor(3);
  game.Shot("bots_around");

  // They keep going.
  std::map<int, Vec3> before;
  Registry(game).ForEachShownPlayer([&](const Enemie& walker, Vec3 position) { before[walker.id] = position; });
  game.RunFor(2);
  int moved = 0;
  Registry(game).ForEachShownPlayer([&](const Enemie& walker, Vec3 position) {
    moved += before.contains(walker.id) && Distance(before[walker.id], position) > 1;
  });
  // Two are enough, for some may stand still or turn back within the two seconds.
  EXPECT_GE(moved, 2);
}

}  // namespace
}  // namespace Velmora
