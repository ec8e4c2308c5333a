// The car carousel outside the casino: bids raised through its window, the spin to the winner, whose car stands on
// the winner's stand, and a bid refused without money.

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "characters/on_foot/character_camera.h"
#include "engine/audio/audio_source.h"
#include "jobs/catalogue/work_catalogue.h"
#include "player/player.h"
#include "protocol/network.h"
#include "protocol/wire/packet_write_request.h"
#include "rewards/ads/ads.h"
#include "rewards/carousel/carusel.h"
#include "server/modules/carousel.h"
#include "support/interstitials_at_once.h"
#include "support/journey.h"

namespace Velmora {
namespace {

// The site's key in the built-in work catalogue, from which the tests take the place where the
// carousel is offered.
constexpr int kSite = 44;

// The server's side of the game. Tests end its phases by hand through this instead of waiting for
// the countdown.
Server::Carousel& Games(Journey& game) { return game.GetServer().Get<Server::Carousel>(); }
// The client's side: the platform as this player sees it, which follows the server only after some
// frames have run.
Carusel& Platform(Journey& game) { return *game.GetPlayer().Find<Carusel>(); }

// Brings the player to the site from anywhere, as it jumps close by and walks the last five units,
// then opens the window on its main panel. A test may call it again after closing the window.
void Open(Journey& game) {
  const Vec3 site = WorkCatalogue::BuiltIn().Site(kSite)->position;
  game.JumpTo(site + Vec3(-5, 0, 0));
  game.WalkTo(site, 1.0f);
  game.WaitUntil("the offer", [&] { return game.IsShown("Hud/Action"); });
  game.Tap("Hud/Action");
  game.WaitUntil("the carousel", [&] { return game.IsShown("Carousel/Main"); });
}

// Counts the cars of a model in the server's copy of the garage. Empty slots are null and have no
// model, so the null check has to come first.
int GarageCars(Journey& game, int model) {
  int count = 0;
  for (const auto& slot : game.Account().at("garage")) count += !slot.is_null() && slot.at("model") == model;
  return count;
}

// Takes one game from the first bid to the prize. Bob's money goes 20,000, 15,000 and back to
// 20,000 when he is outbid; the player's goes from 50,000 to 44,000 and stays there, as the winner
// pays the bid.
TEST(Carousel, TwoPlayersBidTheCountdownEndsAndThePlatformSpinsToTheWinnersCar) {
  Journey game({.account = R"({"money": 50000})"});
  ScriptedPlayer bob = game.Join("Bob", R"({"money": 20000})");
  // Each bid names the game it is meant for. The number is also kept to recognise the next game,
  // which is one higher.
  const int gameId = Games(game).GameId();
  bob.Send(ServerAction::MakeCarouselBet, PacketWriteRequest().addInt(gameId).addInt(5000));
  EXPECT_EQ(bob.GetSession().Account().at("money"), 15000) << "the bid is paid at once";

  Open(game);
  game.WaitUntil("Bob's bid", [&] { return game.Text("Carousel/Main/Highest/Moneys") == "5,000"; });
  EXPECT_FALSE(game.IsShown("Carousel/Main/Leading"));
  EXPECT_TRUE(game.IsShown("CarouselBoard")) << "the board stands near the platform";
  EXPECT_EQ(game.Text("CarouselBoard/Bettor/Nick"), "Bob");
  game.Shot("carousel_main");

  game.Tap("Carousel/Main/Bet");
  EXPECT_EQ(game.Text("Carousel/Buy/Steps/Input"), "6,000") << "the bid and a step of 1,000";
  game.Tap("Carousel/Buy/Steps/Plus");
  EXPECT_EQ(game.Text("Carousel/Buy/Steps/Input"), "7,000");
  game.Tap("Carousel/Buy/Steps/Minus");
  // Plus and Minus have brought the bid back to 6,000, which is the 5,000 of Bob and one step, so
  // Minus has nowhere left to go.
  EXPECT_FALSE(game.Find("Carousel/Buy/Steps/Minus").IsInteractable()) << "no lower than one step over the bid";
  game.Shot("carousel_buy");
  game.Tap("Carousel/Buy/Buttons/Bet");
  EXPECT_EQ(game.Text("Carousel/Question/Bid"), "6,000");
  game.Tap("Carousel/Question/Buttons/Confirm");
  game.WaitUntil("the lead", [&] { return game.IsShown("Carousel/Main/Leading"); });
  EXPECT_FALSE(game.Find("Carousel/Main/Bet").IsInteractable()) << "nobody outbids themselves";
  EXPECT_EQ(game.Account().at("money"), 44000);
  EXPECT_EQ(bob.GetSession().Account().at("money"), 20000) << "Bob's bid went back to him";
  game.Shot("carousel_leading");

  // Slot 2's sector: the stripes 2 and 3 glow after the spin.
  Games(game).FixNextAngle(100);
  // Ending the betting starts the spin, so the angle has to be fixed before this call.
  Games(game).EndBetting();
  game.WaitUntil("the spin", [&] { return Platform(game).isPlay; });
  EXPECT_FALSE(game.IsShown("Carousel")) << "the countdown's end closes the window";
  Carusel& spinning = Platform(game);
  EXPECT_TRUE(spinning.soundCarusel2->IsPlaying()) << "the fanfare of the start";
  EXPECT_TRUE(spinning.soundCarusel->IsPlaying());
  EXPECT_FLOAT_EQ(spinning.soundCarusel3->volume, 0.1f) << "the tune is lowered under the spin";
  game.RunFor(1);
  // After a second the volume has climbed along the sound curve, which starts from silence.
  EXPECT_GT(spinning.soundCarusel->volume, 0.5f) << "the turn is heard once the platform moves";
  EXPECT_EQ(Platform(game).ShownWinnerCar(), -1) << "the winner is revealed at the stop";
  // Seen from the platform's south side while it turns.
  const Vec3 platform = Platform(game).go_all->Position();
  // ToWorld turns the platform's position in the scene into the coordinates that JumpTo and WalkTo
  // take.
  game.JumpTo(game.GetPlayer().ToWorld(platform) + Vec3(0, 0, -32));
  game.WalkTo(game.GetPlayer().ToWorld(platform) + Vec3(0, 0, -29), 0.5f);
  game.Shot("carousel_spinning");
  game.WaitUntil(
      "the stop", [&] { return !Platform(game).isPlay; }, 30);
  // Slot 2 is the one that the fixed angle of 100 lands on. Its car is noted now, while this
  // game's cars still stand, for the garage check after the next game has begun.
  const int prize = Platform(game).cars[2];
  EXPECT_EQ(Platform(game).ShownWinnerCar(), prize);
  EXPECT_EQ(Platform(game).win_nick, game.GetNetwork().startName);
  // Turns that differ by a full circle count as equal. The expected rest is 3.6 - 100 = -96.4,
  // which becomes 263.6 once 360 is added; std::fmod keeps the sign of its argument, so without
  // the addition a negative rest would not match.
  EXPECT_NEAR(std::fmod(Platform(game).rotate_y_star + 360, 360.0f), std::fmod(3.6f - 100 + 360, 360.0f), 0.01f);
  EXPECT_TRUE(Platform(game).isPlayGreenLines);
  EXPECT_FALSE(spinning.soundCarusel->IsPlaying()) << "the turn falls silent at the stop";
  EXPECT_FLOAT_EQ(spinning.soundCarusel3->volume, 0.8f) << "and the tune comes back";
  // Runs slightly longer than green_line_speed so that the winning stripes have had time to take
  // on the second colour.
  game.RunFor(Carusel::green_line_speed + 0.1);
  EXPECT_EQ(Platform(game).strip_colors[2], Carusel::light_lines_color_2);
  EXPECT_EQ(Platform(game).strip_colors[3], Carusel::light_lines_color_2);
  game.Shot("carousel_winner");
  // The stop of the platform alone gives nothing. The prize and the next game come when the server
  // ends its spin phase.
  Games(game).EndSpin();
  game.WaitUntil("the prize", [&] { return GarageCars(game, prize) == 1; });
  game.WaitUntil("the next game", [&] { return Platform(game).carusel_id == gameId + 1; });
  EXPECT_EQ(Platform(game).ShownCount(2), Carusel::kCapacities[2] - 1) << "one car fewer in the won slot";
  EXPECT_TRUE(Platform(game).isDiamonds) << "games take money and diamonds by turns";
}

// Checks the refusal twice, in the window, whose buttons are locked, and on the server, which has
// to hold when a bid is sent without the window.
TEST(Carousel, ABidWithoutTheMoneyIsRefused) {
  Journey game({.account = R"({"money": 500})"});
  ScriptedPlayer poor = game.Join("Poor", R"({"money": 300})");
  const int gameId = Games(game).GameId();
  poor.Send(ServerAction::MakeCarouselBet, PacketWriteRequest().addInt(gameId).addInt(1000));
  EXPECT_EQ(poor.GetSession().Account().at("money"), 300);

  Open(game);
  EXPECT_EQ(game.Text("Carousel/Main/Highest/Moneys"), "0") << "the poor bid was not taken";
  game.Tap("Carousel/Main/Bet");
  // With no bid yet the lowest offer is 0 and one step of 1,000, already beyond the player's 500.
  EXPECT_EQ(game.Text("Carousel/Buy/Steps/Input"), "1,000");
  EXPECT_FALSE(game.Find("Carousel/Buy/Buttons/Bet").IsInteractable()) << "500 do not pay a bid of 1,000";
  EXPECT_FALSE(game.Find("Carousel/Buy/Steps/Plus").IsInteractable());
  game.Shot("carousel_no_money");

  // Sent all the same, the server refuses it.
  game.GetNetwork().Send(ServerAction::MakeCarouselBet, PacketWriteRequest().addInt(gameId).addInt(1000));
  // A second is run so that an answer could arrive; the unchanged money and bid would prove little
  // if read at once.
  game.RunFor(1);
  EXPECT_EQ(game.Account().at("money"), 500);
  EXPECT_EQ(Platform(game).bet_summ, 0);
}

// The player stays near enough for the platform to poll the server but never opens the window, so
// the change of game has nothing to close and must not bring up an ad that is due.
TEST(Carousel, ANewGameClosesOnlyAnOpenWindowSoAPasserByIsShownNoAd) {
  Journey game;
  Ads::ExtraAds = true;
  // This and ExtraAds are set outside the journey and would reach the tests that follow, so both
  // are undone at the end.
  const InterstitialsAtOnce& interstitials = InterstitialsAtOnce::Install();
  game.RunFor(Ads::InterstitialCooldown);  // an ad would be due now
  const Vec3 site = WorkCatalogue::BuiltIn().Site(kSite)->position;
  game.JumpTo(site + Vec3(-30, 0, 0));
  game.WaitUntil("a poll", [&] { return Platform(game).carusel_id != 0; });
  // Taken before the game changes, so that a higher count later shows the polling went on.
  const int polls = game.Sent().Count(ServerAction::RequestCarouselInfo);
  Games(game).EndBetting();  // nobody bid: the game starts afresh
  // The first game has the number 1. With no bids the server goes straight to game 2.
  game.WaitUntil("the next game", [&] { return Platform(game).carusel_id == 2; });
  game.RunFrames(3);
  EXPECT_GT(game.Sent().Count(ServerAction::RequestCarouselInfo), polls) << "polled while near";
  EXPECT_EQ(interstitials.shown, 0);
  InterstitialsAtOnce::Uninstall();
  Ads::ExtraAds = false;
}

// Checks the plain rules without a journey. A winning place is a pair of neighbouring stripes, and
// the pair wraps from stripe 5 to stripe 0 near the full circle.
TEST(CarouselRules, StripsAndSteps) {
  EXPECT_EQ(Carusel::WinningStrips(0), (std::array{0, 1}));
  EXPECT_EQ(Carusel::WinningStrips(7.2f), (std::array{1, 2}));
  EXPECT_EQ(Carusel::WinningStrips(165.6f), (std::array{3, 4}));
  EXPECT_EQ(Carusel::WinningStrips(359), (std::array{5, 0}));
  struct Case {
    bool diamonds;
    int bid, plus, minus;
  };
  // The steps up and down differ where the step size changes. From 200,000 the bid rises by 50,000
  // but falls by 10,000, while from 250,000 it falls by 50,000 and so lands on 200,000 again.
  for (const Case& c :
       {Case{true, 300, 50, 10}, Case{true, 310, 50, 50}, Case{true, 20, 10, 10}, Case{false, 30000, 5000, 1000},
        Case{false, 200000, 50000, 10000}, Case{false, 250000, 50000, 50000}}) {
    EXPECT_EQ(Carusel::Step(c.diamonds, c.bid), c.plus) << c.bid;
    EXPECT_EQ(Carusel::MinusStep(c.diamonds, c.bid), c.minus) << c.bid;
  }
  EXPECT_EQ(Carusel::Clock(3 * 3600 + 4 * 60 + 5), (std::array<std::string, 3>{"03", "04", "05"}));
}

// The spin sound swells as the platform starts, holds while it turns and dies away as it comes to rest.
TEST(CarouselRules, TheSpinSoundFollowsItsCurve) {
  const Carusel platform;
  const auto volume = [&](float t) { return Carusel::Evaluate(platform.sound_volume_curve, t); };
  // Each curve is a list of keys ordered by time, and the first member of the last key is when the
  // spin ends.
  const float end = platform.rotate_time_curve.back().first;
  EXPECT_FLOAT_EQ(volume(0), 0);
  EXPECT_GT(volume(0.3f), 0.8f);
  EXPECT_GT(volume(end / 2), volume(end * 0.95f));
  EXPECT_FLOAT_EQ(volume(end), 0);
  EXPECT_FLOAT_EQ(volume(end + 1), 0) << "held beyond the last key";
  // Compared exactly, so whoever changes the length of the spin has to move the last key of the
  // sound curve as well.
  EXPECT_EQ(platform.sound_volume_curve.back().first, end) << "the sound ends with the spin";
}

// The window's panels and the board, in each language.
class CarouselScreens : public testing::TestWithParam<LanguageType> {};

// Walks through the panels in the order a bidder meets them and takes a shot of each before the
// button that leads on. Bob's bid comes first so that the board and the main panel have a bettor
// to show.
TEST_P(CarouselScreens, AreShownWhole) {
  Journey game({.account = R"({"money": 50000})", .language = GetParam()});
  const std::string language(LanguageCode(GetParam()));
  ScriptedPlayer bob = game.Join("Bob");
  bob.Send(ServerAction::MakeCarouselBet, PacketWriteRequest().addInt(Games(game).GameId()).addInt(1000));
  Open(game);
  // Read from the platform and not from the window's text, so the wait does not depend on how a
  // language writes numbers.
  game.WaitUntil("Bob's bid", [&] { return Platform(game).bet_summ == 1000; });
  game.Shot("carousel_main_" + language);
  // The sign over the platform, seen from the work site and from the platform's rim.
  game.Tap("Carousel/Close");
  // The camera is aimed by setting its angles directly, and a second is run before each shot for
  // the view to follow.
  CharacterCamera& camera = *game.GetPlayer().characterCamera;
  camera.mouseX = 10;  // past the player's head
  camera.mouseY = -12;
  game.RunFor(1);
  EXPECT_EQ(game.Text("CarouselBoard/Bettor/Nick"), "Bob");
  game.Shot("carousel_board_" + language);
  const Vec3 platform = game.GetPlayer().ToWorld(Platform(game).go_all->Position());
  game.JumpTo(platform + Vec3(-4, 0, -12));
  camera.mouseX = 20;
  camera.mouseY = -25;
  game.RunFor(1);
  game.Shot("carousel_board_near_" + language);
  // The player now stands at the rim, away from the site, and the window was closed for the
  // board's shots, so it is opened afresh.
  Open(game);
  game.Tap("Carousel/Main/Bet");
  game.Shot("carousel_buy_" + language);
  game.Tap("Carousel/Buy/Buttons/Bet");
  game.Shot("carousel_question_" + language);
  game.Tap("Carousel/Question/Buttons/Confirm");
  game.WaitUntil("the lead", [&] { return game.IsShown("Carousel/Main/Leading"); });
  game.Shot("carousel_leading_" + language);
}

// Test names end in the language's name, while the shots above use its code.
INSTANTIATE_TEST_SUITE_P(Languages, CarouselScreens, testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(LanguageName(info.param)); });

}  // namespace
}  // namespace Velmora
