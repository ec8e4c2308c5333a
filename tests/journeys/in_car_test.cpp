// What a driver can switch, play and buy from the seat.

#include "engine/audio/audio_source.h"
#include "engine/services/prefs.h"
#include "player/player.h"
#include "server/modules/cars.h"
#include "support/driver.h"
#include "vehicles/car_player.h"
#include "vehicles/catalogue/tuning_data.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "vehicles/hud/ui_music_player.h"

namespace Velmora {
namespace {

// A top-up costs 300: 599 pays for one and leaves 299, one short of the next. The second empty
// tank therefore leaves the ad as the way to refuel.
TEST(InCar, ADryCarIsToppedUpForMoneyAndThenForAnAd) {
  Journey game({.account = R"({"money": 599})", .language = LanguageType::Russian});
  Korvel_VehicleController& car = StartDriving(game);
  // A trace of fuel is left so that the running car uses up the last of it itself, which is what
  // stops the engine and opens the window.
  const auto runDry = [&] {
    car.fuelTank = 0.001f;
    game.WaitUntil("the empty tank", [&] { return game.IsShown("NoFuel") && !car.engineRunning; });
  };
  const auto expectToppedUp = [&] {
    game.WaitUntil("the engine", [&] { return car.engineRunning; });
    // The running engine already burns fuel again, hence the tolerance around half a tank.
    EXPECT_NEAR(car.fuelTank, car.fuelTankCapacity / 2, 0.1f);
    EXPECT_FALSE(game.IsShown("NoFuel"));
  };

  runDry();
  game.Shot("no_fuel");
  game.Tap("NoFuel/Pay");
  expectToppedUp();
  EXPECT_EQ(game.GetPlayer().money, 299);

  runDry();
  EXPECT_FALSE(game.Find("NoFuel/Pay").IsInteractable());
  game.Tap("NoFuel/WatchAd");
  expectToppedUp();

  // The third time nothing is bought: leaving the car has to close the window too.
  runDry();
  game.Tap("GetOut");
  game.WaitUntil("the window to go", [&] { return !game.IsShown("NoFuel"); });
}

TEST(InCar, TheSpoilerRisesOnAKeyOfItsOwn) {
  constexpr int kStilet = 7;
  Journey game;
  StartDriving(game, kStilet);
  ASSERT_TRUE(game.IsShown("Toggles/Spoiler"));
  // The starting position is not assumed; the checks compare with whatever it was.
  const bool raised = game.GetPlayer().carPlayer->SpoilerEnabled();
  game.Press(Key::K);
  game.RunFor(1);
  EXPECT_NE(game.GetPlayer().carPlayer->SpoilerEnabled(), raised);
  game.Press(Key::G);
  game.RunFor(0.5);
  EXPECT_EQ(game.GetPlayer().carPlayer->SpoilerEnabled(), !raised) << "the gestures' key leaves the spoiler be";
}

TEST(InCar, TheRoofOpensAndTheMusicPlaysPausesAndMovesOn) {
  constexpr int kRoadster = 6;
  // Track 99 does not exist, so playback has to fall back to track 0.
  Journey game({.prepare = [] { Prefs::SetInt("last_music_id", 99); }});
  StartDriving(game, kRoadster);
  EXPECT_FALSE(game.IsShown("MusicPlayer") || game.IsShown("Toggles/Spoiler"));
  game.Press(Key::O);
  game.RunFor(2.5);
  EXPECT_EQ(game.GetPlayer().carPlayer->GetTogglesState().Toggles, 12);

  // Gives the track and the whole second that the client last announced to the server. The quarter
  // of a second lets that message go out first.
  const auto lastPlayed = [&] {
    game.RunFor(0.25);
    PacketReadRequest packet = game.Sent().Last(ServerAction::PlayCarMusic);
    const int track = packet.getInt();
    return std::pair(track, RoundToInt(packet.getFloat()));
  };
  const TuningData music{.Music = 1};
  game.GetPlayer().carPlayer->SetTuning(&music);
  EXPECT_EQ(lastPlayed(), std::pair(0, 0));
  game.Shot("roadster_music");

  AudioSource& source = *game.GetPlayer().uI_Music_Player->audioSource2D;
  // The three seconds in pause must not count: playback resumes at 20, not 23.
  source.Seek(20);
  game.Tap("MusicPlayer/Stop");
  game.RunFor(3);
  EXPECT_FALSE(source.IsPlaying());
  game.Tap("MusicPlayer/Play");
  EXPECT_EQ(lastPlayed(), std::pair(0, 20));
  game.Tap("MusicPlayer/Back");
  // Going back from track 0 wraps round to the last, track 3.
  EXPECT_EQ(lastPlayed(), std::pair(3, 0));

  // A position past the end finishes the track, and track 3 is followed by 0.
  source.Seek(1000);
  EXPECT_EQ(lastPlayed(), std::pair(0, 0)) << "after the last track";
  game.Tap("MusicPlayer/Repeat");
  // The expected answer equals the previous one, so the old message is removed lest it pass for
  // the new.
  game.Sent().Clear();
  source.Seek(1000);
  EXPECT_EQ(lastPlayed(), std::pair(0, 0)) << "the same again";

  game.Tap("GetOut");
  game.WaitUntil("silence", [&] { return game.Sent().Count(ServerAction::StopCarMusic) == 1; });
  EXPECT_FALSE(source.IsPlaying() || game.IsShown("Roof"));
}

}  // namespace
}  // namespace Velmora
