// Street races: two players in one room, the countdown on the grid, three checkpoints and the prize.

#include "jobs/races/races.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/label.h"
#include "jobs/catalogue/race_catalogue.h"
#include "jobs/legacy_interaction_area.h"
#include "navigation/player_gps.h"
#include "player/player.h"
#include "server/modules/balances.h"
#include "server/modules/cars.h"
#include "server/modules/races.h"
#include "support/driver.h"
#include "support/journey.h"
#include "vehicles/driving/korvel_vehicle_controller.h"

namespace Velmora {
namespace {

constexpr int kSaloon = 1;  // a regular car
constexpr int kStartMoney = 1000;
constexpr float kCarefulCornering = 1.5f;  // m/s²: the track turns at junctions, lane to lane

const RaceTrack& Avenue() { return RaceCatalogue::BuiltIn().tracks.at(0); }

// In English, and in German, the longest of the languages, with its shots named "..._de".
void RaceTwoPlayers(LanguageType language, const std::string& suffix) {
  Journey game({.account = R"({"money": 1000})", .language = language});
  Player& player = game.GetPlayer();
  Races& races = *player.Find<Races>();
  const RaceTrack& track = Avenue();
  ASSERT_EQ(track.waypoints.size(), 3u);
  EXPECT_EQ(races.currentRaceId, 0) << "the login opens the track";
  EXPECT_TRUE(races.races[0]->GetObject().IsActive());
  EXPECT_FALSE(races.races[1]->GetObject().IsActive());

  // The player drives up to the organiser in a car of the garage.
  const Vec3 slot0 = track.startPositions[0].position;
  game.GetServer().Get<Server::Cars>().Spawn(game.GetSession(), kSaloon, {}, slot0 + Vec3(26.5f, 0, 0), {0, 90, 0}, 0);
  game.WaitUntil("the car", [&] { return player.IsCar() && player.car_id == kSaloon; });
  game.RunFor(1.5);
  game.JumpTo(slot0 + Vec3(26.5f, 0, -2.5f));
  GetIn(game);
  game.WaitUntil(
      "the organiser's offer", [&] { return game.IsShown("Hud/Action"); }, 5);
  game.Tap("Hud/Action");
  game.WaitUntil("the rooms", [&] { return game.IsShown("Races/Room/Enter"); });
  EXPECT_EQ(game.Sent().Last(ServerAction::RequestRaceListUpdate).getInt(), 0) << "the open track's list";
  if (language == LanguageType::English) {
    EXPECT_EQ(game.Text("Races/Prize/Amount"), "1,500");
  }
  game.Shot("race_panel" + suffix);

  // A rival joins the same room from the next slot.
  ScriptedPlayer rival = game.Join("Rival");
  const Vec3 slot1 = track.startPositions[1].position;
  game.GetServer().Get<Server::Cars>().Spawn(rival.GetSession(), kSaloon, {}, slot1, {0, 90, 0}, 0);
  rival.EnterOwnCar();
  Vec3 rivalAt = slot1;
  game.EveryFrame([&] { rival.ReportCar(rivalAt, {0, 90, 0}); });
  game.RunFor(0.5);

  game.Tap("Races/Room/Enter");
  game.WaitUntil("the room", [&] { return races.inRace; });
  rival.Send(ServerAction::EnterRace, PacketWriteRequest().addInt(0).addInt(0));
  EXPECT_EQ(races.idPlaceRace, 0);
  EXPECT_FALSE(game.IsShown("Races/Rooms"));
  game.WaitUntil("both in the room", [&] { return game.Text("RaceWidget/Players") == "2 / 6"; });
  game.RunFor(1.2);
  EXPECT_EQ(game.Sent().Last(ServerAction::RequestRaceListUpdate).getInt(), -5) << "in a room the room is polled";
  game.Shot("race_waiting" + suffix);

  // The grid: the car on its slot, held, and the countdown.
  game.WaitUntil(
      "the grid", [&] { return races.status == 2; }, 40);
  EXPECT_LT(Distance(player.ToWorld(player.car->Position()), slot0), 1.0f);
  EXPECT_FALSE(player.car_Korvel->canControl);
  EXPECT_TRUE(races.inRaceReady);
  EXPECT_TRUE(races.waypointBlue->IsActive());
  EXPECT_EQ(races.currentWaypoint, 0);
  game.WaitUntil("the countdown", [&] { return !game.Text("RaceCountdown").empty(); });
  game.Shot("race_grid" + suffix);
  game.WaitUntil(
      "the start", [&] { return races.status == 3; }, 15);
  EXPECT_TRUE(player.car_Korvel->canControl);
  EXPECT_EQ(game.Text("RaceCountdown"), "");
  game.RunFor(0.5);
  EXPECT_GT(game.Sent().Count(ServerAction::SendRaceCarTransform), 0);

  // Three checkpoints, the last one green; the player is first.
  std::vector<Vec3> route(track.gps.begin() + 1, track.gps.end());
  bool sawGreen = false, shot = false;
  DriveAlong(game, route, 300, [&] {
    sawGreen = sawGreen || races.waypointGreen->IsActive();
    if (races.currentWaypoint != 1 || std::exchange(shot, true)) return;
    game.Shot("race_driving" + suffix);
    // From the chase camera the line is seen only if it comes back to beside the car; its first point proper is
    // 13 m ahead. Redrawn here: the arrow redraws it only every 0.05 s.
    PlayerGps& route = *player.gps;
    route.UpdateGPS_Race();
    ASSERT_FALSE(route.gps_line_race->points.empty());
    const Vec3 car = player.car->Position();
    const Vec3 ribbon = route.gps_line_race->points.front();  // (x, z, -y)
    EXPECT_LT(Length(Vec3(ribbon.x - car.x, 0, ribbon.y - car.z)), 2.0f);
    EXPECT_NEAR(Length(Horizontal(route.linePositions_Race[0] - car)), PlayerGps::kAhead, 0.1f);
  });
  game.WaitUntil(
      "the prize", [&] { return !races.inRace; }, 20);
  EXPECT_TRUE(sawGreen);
  EXPECT_EQ(game.Sent().Count(ServerAction::GetRaceWaypoint), 3);
  EXPECT_EQ(player.money, kStartMoney + track.prize);
  EXPECT_EQ(Server::Balances::Amount(game.GetSession(), PriceType::Moneys), kStartMoney + track.prize);
  EXPECT_FALSE(races.waypointBlue->IsActive());
  EXPECT_FALSE(races.waypointGreen->IsActive());
  EXPECT_FALSE(game.IsShown("RaceWidget"));

  // The rival comes second, for half the prize; a checkpoint out of turn counts for nothing.
  const int rivalMoney = Server::Balances::Amount(rival.GetSession(), PriceType::Moneys);
  const auto pass = [&](int index) {
    rivalAt = track.waypoints[index];
    game.RunFor(3);
    const Vec3 at = track.waypoints[index];
    rival.Send(ServerAction::GetRaceWaypoint,
               PacketWriteRequest().addInt(index).addDouble(0).addFloat(at.x).addFloat(at.y).addFloat(at.z));
    game.RunFrames(2);
  };
  pass(1);
  pass(0);
  pass(1);
  pass(2);
  EXPECT_EQ(Server::Balances::Amount(rival.GetSession(), PriceType::Moneys), rivalMoney + track.prize / 2);
  EXPECT_EQ(rival.Received().Count(ServerEvent::getRaceEnd), 1);

  // Back at the organiser, the room shows its winner for a while.
  game.JumpTo(slot0 + Vec3(26.5f, 0, -2.5f));
  game.RunFor(1);
  game.WaitUntil(
      "the organiser's offer", [&] { return game.IsShown("Hud/Action"); }, 5);
  game.Tap("Hud/Action");
  game.WaitUntil("the winner", [&] { return game.IsShown("Races/Rooms") && races.races_Lines_List.size() == 2; });
  EXPECT_NE(races.races_Lines_List[0]->status->GetText().find("Player"), std::string::npos);
  game.Shot("race_results" + suffix);
}

TEST(Races, TwoPlayersRaceOverThreeCheckpointsAndTheWinnerIsPaid) { RaceTwoPlayers(LanguageType::English, ""); }

TEST(Races, TheRaceInGerman) { RaceTwoPlayers(LanguageType::German, "_de"); }

// A long track driven alone from its grid to its finish, in a car of its classes: the lone racer wins.
struct Lap {
  int track;
  int model;
};

class TrackLaps : public testing::TestWithParam<Lap> {};

TEST_P(TrackLaps, ALoneRacerDrivesTheTrackThroughAndIsPaid) {
  const auto [trackId, model] = GetParam();
  Journey game({.account = R"({"money": 1000})"});
  Player& player = game.GetPlayer();
  Races& races = *player.Find<Races>();
  const RaceTrack& track = RaceCatalogue::BuiltIn().tracks.at(trackId);
  game.GetServer().Get<Server::Races>().Open(trackId);
  game.WaitUntil("the track", [&] { return races.currentRaceId == trackId; });
  EXPECT_TRUE(races.races[trackId]->GetObject().IsActive());

  // To the organiser, in a car, and into the first room.
  const PositionStart& slot = track.startPositions[0];
  const Vec3 parked = slot.position + FromEuler(slot.rotation) * Vec3(0, 0, -12);
  game.GetServer().Get<Server::Cars>().Spawn(game.GetSession(), model, {}, parked, slot.rotation, 0);
  game.WaitUntil("the car", [&] { return player.IsCar() && player.car_id == model; });
  game.RunFor(1.5);
  // Beside the door, within the reach that the car's door is offered from (2.5 m on the snowmobile).
  const float beside = std::min(2.5f, player.car_Korvel->distanceCarOpenButton - 0.7f);
  game.JumpTo(parked + FromEuler(slot.rotation) * Vec3(-beside, 0, 0));
  GetIn(game);
  game.JumpTo(player.ToWorld(races.races[trackId]->area->GetObject().Position()));
  game.WaitUntil(
      "the organiser's offer", [&] { return game.IsShown("Hud/Action"); }, 5);
  game.Tap("Hud/Action");
  game.WaitUntil("the rooms", [&] { return game.IsShown("Races/Room/Enter"); });
  game.Tap("Races/Room/Enter");
  game.WaitUntil("the room", [&] { return races.inRace; });
  game.WaitUntil(
      "the start", [&] { return races.status == 3; }, 60);
  EXPECT_LT(Distance(player.ToWorld(player.car->Position()), slot.position), 1.5f);

  std::vector<Vec3> route(track.gps.begin() + 1, track.gps.end());
  DriveAlong(game, route, 900, {}, kCarefulCornering);
  game.WaitUntil(
      "the prize", [&] { return !races.inRace; }, 20);
  EXPECT_EQ(game.Sent().Count(ServerAction::GetRaceWaypoint), static_cast<int>(track.waypoints.size()));
  EXPECT_EQ(player.money, kStartMoney + track.prize);
  EXPECT_EQ(Server::Balances::Amount(game.GetSession(), PriceType::Moneys), kStartMoney + track.prize);
}

// Each track in a car of every class that it admits (0 regular, 1 SUV, 2 sport, 3 super, 4 other: the snowmobile);
// the saloon races Avenue above. OldTown turns at every junction, so each of its four cars drives it.
INSTANTIATE_TEST_SUITE_P(Races, TrackLaps,
                         testing::Values(Lap{0, 30}, Lap{0, 5}, Lap{0, 7}, Lap{0, 9}, Lap{1, 5}, Lap{1, 6}, Lap{1, 7},
                                         Lap{1, 8}, Lap{2, 1}, Lap{2, 4}, Lap{2, 9}),
                         [](const auto& info) {
                           return RaceCatalogue::BuiltIn().tracks.at(info.param.track).name + "_" +
                                  std::to_string(info.param.model);
                         });

}  // namespace
}  // namespace Velmora
