// The casino on the main street: the roulette table that every player there shares, its bets and results, the
// giveaway wheel, and promo codes typed in the phone.

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/ui/element.h"
#include "engine/ui/widgets/input_field.h"
#include "player/player.h"
#include "protocol/network.h"
#include "rewards/carousel/carusel.h"
#include "rewards/roulette/giveaway/roulette_giveaway.h"
#include "rewards/roulette/giveaway/wheel_of_fortune.h"
#include "rewards/roulette/ui/roulette_views.h"
#include "server/modules/roulette.h"
#include "support/analytics_events.h"
#include "support/journey.h"

namespace Velmora {
namespace {

using Roulette::UI::RouletteView;
using testing::HasSubstr;

// The spot at which the casino is offered, in the coordinates that JumpTo and WalkTo take.
constexpr Vec3 kTable(-2150, 175.25f, 6910);

// The server's roulette, which also runs the giveaway wheel. Tests fix its results and end its
// phases by hand.
Server::Roulette& Table(Journey& game) { return game.GetServer().Get<Server::Roulette>(); }
// The table as this player's client knows it. It lags behind the server until frames have run, so
// tests wait on it after acting on the server.
RouletteView& View(Journey& game) { return *game.GetPlayer().Find<RouletteView>(); }

// Waits for a draw that has just begun its countdown, so that a journey has all of it to bet in.
void FreshDraw(Journey& game) {
  // Ending a phase moves to the other one. From a countdown this starts a roll, and a table
  // already rolling is left alone, so both cases meet at the wait below and go on to a full
  // countdown.
  if (!Table(game).IsRolling()) Table(game).EndRoulettePhase();
  game.WaitUntil("the roll", [&] { return Table(game).IsRolling(); });
  Table(game).EndRoulettePhase();
  game.WaitUntil("a new countdown", [&] { return !Table(game).IsRolling(); });
}

// Approaches on foot from four units away and takes the offer. It works from any place but expects
// no window in the way.
void OpenCasino(Journey& game) {
  game.JumpTo(kTable + Vec3(0, 0, -4));
  game.WalkTo(kTable, 0.5f);
  game.WaitUntil("the offer", [&] { return game.IsShown("Hud/Open"); });
  game.Tap("Hud/Open");
  game.WaitUntil("the casino", [&] { return game.IsShown("Casino"); });
}

void OpenTable(Journey& game) {
  OpenCasino(game);
  game.Tap("Casino/Play");
  game.WaitUntil("the table", [&] { return game.IsShown("Roulette/Board"); });
}

// Puts the amount straight into the stake field, replacing what stood there, and confirms it. The
// bet itself is made later by Play.
void Stake(Journey& game, int amount) {
  game.Tap("Roulette/Money");
  game.Find("RouletteStake/Input").GetObject().Require<ui::InputField>().SetText(std::to_string(amount));
  game.Tap("RouletteStake/Confirm");
}

// Makes a whole bet through the windows: the kind, the choice, the stake, then Play. The table
// must be open and counting down. The final wait passes only once the bet is in place, so this
// cannot be used for a stake that is refused.
void Bet(Journey& game, std::string_view kind, std::string_view choice, int amount) {
  game.Tap("Roulette/Kinds/" + std::string(kind));
  if (kind == "Number") {
    game.Find("RouletteNumber/Input").GetObject().Require<ui::InputField>().SetText(choice);
    game.Tap("RouletteNumber/Next");
  } else {
    // Whatever is neither Number nor Color is taken for a row. The choice is the name of the
    // button in the popup, such as Red or Row3.
    const std::string popup = kind == "Color" ? "RouletteColor/" : "RouletteRow/";
    game.Tap(popup + std::string(choice), popup + "Select");
  }
  Stake(game, amount);
  game.Tap("Roulette/Play");
  game.WaitUntil("the bet made", [&] { return View(game).BetMade(); });
}

// Rolls the draw now, onto that number, and waits for its end.
void Roll(Journey& game, int number) {
  // The number has to be fixed before the phase ends. The table must be in its countdown here,
  // since ending a phase during a roll would finish that roll instead of starting one.
  Table(game).FixNextNumber(number);
  Table(game).EndRoulettePhase();
  game.WaitUntil("the roll", [&] { return View(game).State() == Roulette::RouletteState::Roll; });
  game.RunFor(1);
  Table(game).EndRoulettePhase();
  // Waits on the client's state and not the server's, so the result has reached the view when this
  // returns.
  game.WaitUntil("the draw", [&] { return View(game).State() == Roulette::RouletteState::Countdown; });
}

// Traces two bets on one draw. The player stakes 1,500 of 10,000 on red and gets 3,000, ending at
// 11,500; Bob stakes 500 of 1,000 on the number 1 and gets 14,000, ending at 14,500. A lost 1,000
// on black then leaves the player 10,500.
TEST(Casino, TwoPlayersShareTheDrawAndAWinningColourPays) {
  Journey game({.account = R"({"money": 10000})"});
  ScriptedPlayer bob = game.Join("Bob", R"({"money": 1000})");
  FreshDraw(game);
  OpenTable(game);
  bob.Send(ServerAction::ChangeRouletteSubscribtion, PacketWriteRequest().addBool(true));
  game.RunFrames(2);

  // Both see the same countdown.
  PacketReadRequest bobs = bob.Received().Last(ServerEvent::GetRouletteState);
  // The packet is read in the order it was written: whether the table rolls, a number, and the
  // time left. The number is not checked but must be read to get to the time.
  EXPECT_FALSE(bobs.getBool());
  bobs.getInt();
  EXPECT_NEAR(bobs.getFloat(), View(game).timer, 0.5f);
  // Confirms that FreshDraw left enough of the countdown for the bets that follow.
  EXPECT_GT(View(game).timer, 20);
  game.Shot("roulette_table");

  Bet(game, "Color", "Red", 1500);
  EXPECT_EQ(game.GetPlayer().money, 8500);
  EXPECT_EQ(game.Text("Roulette/Money/Bet"), "1500 on red colour");
  // The three fields are the kind, the choice and the stake: kind 2 is a bet on a number, here 500
  // on the number 1.
  bob.Send(ServerAction::MakeRouletteBet, PacketWriteRequest().addInt(2).addInt(1).addInt(500));
  game.RunFrames(2);
  game.Shot("roulette_bet_made");

  // Forgets the states received so far, so that the count below covers this roll alone.
  bob.Received().Clear();
  Roll(game, 1);  // red
  EXPECT_EQ(bob.Received().Count(ServerEvent::GetRouletteState), 2) << "the roll and the next countdown";
  game.WaitUntil("the win", [&] { return game.IsShown("RouletteWin"); });
  EXPECT_TRUE(View(game).winSound->IsPlaying()) << "the win is heard from the drawn number on";
  EXPECT_EQ(game.GetPlayer().money, 11500);
  EXPECT_EQ(game.Text("RouletteWin/Won"), "3 000");
  EXPECT_THAT(game.Text("RouletteWin/Event"), HasSubstr("won"));
  EXPECT_EQ(game.Text("RouletteWin/Drawn/Number/Value"), "1");
  EXPECT_EQ(View(game).HighlightedNumber(), 1);
  game.Shot("roulette_win");
  PacketReadRequest result = bob.Received().Last(ServerEvent::GetRouletteResult);
  // The result repeats Bob's kind and choice and then gives his winnings, 500 × 28.
  EXPECT_EQ(result.getInt(), 2);
  EXPECT_EQ(result.getInt(), 1);
  EXPECT_EQ(result.getInt(), 14000) << "a number pays 28 times";
  EXPECT_EQ(game.GetServer().Find(bob.Id())->Account().at("money"), 14500);
  // The list must hold exactly one event, so Bob's win leaves none in this client's analytics. The
  // event's money is the sum won and start_money the stake.
  EXPECT_THAT(AnalyticsEvents("roulette_result"),
              testing::ElementsAre(
                  HasSubstr(R"("is_win":true,"bet_type":"color","bet_index":"red","money":3000,"start_money":1500)")));
  game.Tap("RouletteWin/Ok");

  // The next draw: black loses on the same number.
  game.RunFor(1.2);
  Bet(game, "Color", "Black", 1000);
  Roll(game, 1);
  game.WaitUntil("the loss", [&] { return game.IsShown("RouletteLose"); });
  EXPECT_EQ(game.GetPlayer().money, 10500);
  EXPECT_THAT(game.Text("RouletteLose/Event"), HasSubstr("lost"));
  game.Shot("roulette_lose");
}

// Withdrawing gives the whole stake back: 3,000 falls to 1,000 and returns to 3,000, and the draw
// that follows neither pays nor reports anything.
TEST(Casino, ABetOnARowIsWithdrawnAndPaysNothing) {
  Journey game({.account = R"({"money": 3000})"});
  FreshDraw(game);
  OpenTable(game);
  Bet(game, "Row", "Row3", 2000);
  EXPECT_EQ(game.GetPlayer().money, 1000);
  auto sent = game.Sent().Last(ServerAction::MakeRouletteBet);
  // The first field is the kind, where 1 stands for a row. The second is the choice, counted from
  // zero.
  EXPECT_EQ(sent.getInt(), 1);
  EXPECT_EQ(sent.getInt(), 2) << "row 3 travels as index 2";
  EXPECT_FALSE(game.Find("Roulette/CancelBet").IsInteractable()) << "locked just after the bet";
  // Outlasts the short lock on the cancel button that the line above has just seen.
  game.RunFor(1.2);
  game.Tap("Roulette/CancelBet");
  game.WaitUntil("the bet withdrawn", [&] { return !View(game).BetMade(); });
  EXPECT_EQ(game.GetPlayer().money, 3000);
  EXPECT_EQ(View(game).CurrentBet().Index, 2) << "the choice stays for another try";
  Roll(game, 25);
  // Gives a result window time to open, so that its absence below means something.
  game.RunFor(2);
  EXPECT_FALSE(game.IsShown("RouletteWin"));
  EXPECT_FALSE(game.IsShown("RouletteLose"));
  EXPECT_EQ(game.GetPlayer().money, 3000);
}

TEST(Casino, AStakeAboveTheMoneyIsRefusedByTheServer) {
  Journey game({.account = R"({"money": 500})"});
  FreshDraw(game);
  OpenTable(game);
  // Sent through the network and not the windows, so that the server's own check is what refuses
  // 5,000 from a player who has 500.
  game.GetNetwork().MakeRouletteBet(0, 0, 5000);
  game.RunFrames(3);
  EXPECT_FALSE(View(game).BetMade());
  EXPECT_EQ(game.GetPlayer().money, 500);
  // The client's money could be right while the server's is wrong, so both copies are compared.
  EXPECT_EQ(game.Account().at("money"), 500);
}

// The wheel in the casino's window, and where it rests.
Roulette::Giveaway::WheelOfFortune& Wheel(Journey& game) {
  // The wheel is looked up in the casino's window, so that window has to be open.
  return game.Find("Casino/Giveaway/Wheel").GetObject().Require<Roulette::Giveaway::WheelOfFortune>();
}

// Runs one giveaway spin onto the given section and returns when the wheel has come to rest. The
// casino's window must be open, and the wheel must not be spinning when this is called, as ending
// a phase would then stop it.
void Spin(Journey& game, int section) {
  Table(game).FixNextSection(section);
  Table(game).EndGiveawayPhase();
  game.WaitUntil("the spin", [&] { return Table(game).IsSpinning(); });
  EXPECT_TRUE(Wheel(game).spinMusic->IsPlaying());
  // The tune belongs to the carousel outside, but it shares the street with the casino. The
  // reference is kept to see the mute lifted at the end.
  const Ref<AudioSource> tune = game.GetPlayer().Find<Carusel>()->soundCarusel3;
  EXPECT_TRUE(tune->mute) << "the carousel's tune gives way to the spin music";
  game.RunFor(3);
  Table(game).EndGiveawayPhase();
  game.WaitUntil("the stop", [&] { return !Table(game).IsSpinning(); });
  // The server's stop only settles the result, and the wheel still turns towards it. Its target
  // angle falls below zero when it has none left to reach.
  game.WaitUntil(
      "the wheel at rest", [&] { return Wheel(game).TargetAngle() < 0; }, 20);
  EXPECT_FALSE(tune->mute);
}

// Spins once with nobody to win, then twice for the one player who has bet. The second spin starts
// from the section it must end on, so it shows that the wheel also finds its place again from
// there.
TEST(Casino, TheGiveawayWheelRestsOnTheWinnersSectionTwiceRunning) {
  Journey game({.account = R"({"money": 1000})"});
  // Nobody has played: the wheel spins for no winner.
  Table(game).EndGiveawayPhase();
  game.WaitUntil("the spin", [&] { return Table(game).IsSpinning(); });
  Table(game).EndGiveawayPhase();
  game.WaitUntil("the stop", [&] { return !Table(game).IsSpinning(); });
  game.RunFrames(2);
  // A car id of -1 marks a spin without a winner.
  EXPECT_EQ(game.GetPlayer().Find<Roulette::Giveaway::RouletteGiveaway>()->State().WinnerCarId, -1);
  FreshDraw(game);
  OpenTable(game);
  // A bet at the table is what makes the player a candidate for the giveaway; the small stake is
  // enough.
  Bet(game, "Color", "Red", 100);
  game.Tap("Roulette/Close");
  // The table was closed, and Spin needs the wheel in the casino's window.
  OpenCasino(game);
  game.Shot("casino_start");
  for (int spin = 0; spin < 2; ++spin) {
    Spin(game, 3);
    // Section 3 lies between 90 and 135 degrees, and the wheel has to stop inside it on both
    // passes.
    EXPECT_GE(Wheel(game).Angle(), 90) << "spin " << spin;
    EXPECT_LE(Wheel(game).Angle(), 135) << "spin " << spin;
    EXPECT_EQ(game.Text("Casino/Giveaway/Winner/Entry/Name"), game.GetNetwork().startName);
    EXPECT_EQ(game.Text("Casino/Giveaway/Winner/Entry/Place"), "3");
  }
  // The prizes, one after the other, in the free slots of the winner's garage.
  EXPECT_EQ(game.Account().at("garage").at(1).at("model"), 5);
  // The starter car keeps slot 0, so the first prize went to slot 1 and the second lands here
  // without replacing it.
  EXPECT_EQ(game.Account().at("garage").at(2).at("model"), 30);
  game.Shot("casino_giveaway_winner");
}

// Expects the phone's settings to be open, where the promo codes are entered. It leaves the answer
// on screen for the test to read, and the test has to close it before trying another code.
void ActivateCode(Journey& game, const std::string& code) {
  game.Tap("PromoCodes");
  game.Find("PromoCode/Input").GetObject().Require<ui::InputField>().SetText(code);
  game.Tap("PromoCode/Activate");
  game.WaitUntil("the answer", [&] { return game.IsShown("PromoCodeResult"); });
}

TEST(PromoCodes, ACodeWorksOnceAndIsRefusedTheSecondTime) {
  Journey game({.account = R"({"money": 100})"});
  game.Tap("Hud/Phone", "Settings");
  ActivateCode(game, "VELMORA");
  EXPECT_EQ(game.Text("PromoCodeResult/Title"), "Done!");
  EXPECT_THAT(game.Text("PromoCodeResult/Result"), HasSubstr("VELMORA"));
  // The gift is awaited apart from the answer: 100 + 5,000. The same 5,100 after the second try
  // shows that a used code adds nothing.
  game.WaitUntil("the gift", [&] { return game.GetPlayer().money == 5100; });
  game.Shot("promo_code_success");
  game.Tap("PromoCodeResult/Ok");

  ActivateCode(game, "VELMORA");
  EXPECT_EQ(game.Text("PromoCodeResult/Title"), "Error");
  EXPECT_EQ(game.Text("PromoCodeResult/Result"), "You have already activated the code VELMORA.");
  EXPECT_EQ(game.GetPlayer().money, 5100);
  game.Tap("PromoCodeResult/Ok");

  // A code from outside is shown as it was typed, never read as a pattern or as tags.
  ActivateCode(game, " <b>{0}</b> ");
  // The outer spaces survive too, which is why there are two spaces after the word code and one
  // before the full stop.
  EXPECT_EQ(game.Text("PromoCodeResult/Result"), "There is no code  <b>{0}</b> .");
  // The server receives the code untrimmed and unchanged, just as the message shows it.
  EXPECT_EQ(game.Sent().Last(ServerAction::ActivatePromoCode).getString(), " <b>{0}</b> ");
  game.Shot("promo_code_unknown");
}

// Every casino screen, in each language.
class CasinoScreens : public testing::TestWithParam<LanguageType> {};

// Goes through the windows in one sitting, so each step relies on the one before: a win, then a
// loss, then the list of best players that the win feeds, and last the promo codes.
TEST_P(CasinoScreens, AreShownWhole) {
  Journey game({.account = R"({"money": 10000})", .language = GetParam()});
  const std::string language(LanguageCode(GetParam()));
  // A giveaway spin is played out before anyone has bet, so it ends without a winner.
  Table(game).EndGiveawayPhase();
  game.WaitUntil("the spin", [&] { return Table(game).IsSpinning(); });
  Table(game).EndGiveawayPhase();
  game.WaitUntil("the stop", [&] { return !Table(game).IsSpinning(); });
  FreshDraw(game);
  OpenCasino(game);
  game.RunFor(3);
  game.Shot("casino_" + language);
  game.Tap("Casino/Play");
  game.Tap("Roulette/Kinds/Color");
  game.Shot("roulette_color_" + language);
  // Several names in one Tap are tapped in turn: this closes the colours and opens the rows.
  game.Tap("RouletteColor/Close", "Roulette/Kinds/Row");
  game.Shot("roulette_row_" + language);
  game.Tap("RouletteRow/Close", "Roulette/Kinds/Number");
  game.Shot("roulette_number_" + language);
  game.Find("RouletteNumber/Input").GetObject().Require<ui::InputField>().SetText("17");
  game.Tap("RouletteNumber/Next", "Roulette/Money");
  game.Shot("roulette_stake_" + language);
  // The stake field is left as it stands, so the bet is made with the amount the window offers.
  game.Tap("RouletteStake/Confirm", "Roulette/Play");
  game.WaitUntil("the bet made", [&] { return View(game).BetMade(); });
  game.Shot("roulette_" + language);
  // Rolled onto the number that was bet, which makes the win window certain.
  Roll(game, 17);
  game.WaitUntil("the win", [&] { return game.IsShown("RouletteWin"); });
  game.Shot("roulette_win_" + language);
  game.Tap("RouletteWin/Ok");
  game.RunFor(1.2);
  Bet(game, "Color", "Green", 100);
  // The number 5 is not green, so this draw brings up the loss window.
  Roll(game, 5);
  game.WaitUntil("the loss", [&] { return game.IsShown("RouletteLose"); });
  game.Shot("roulette_lose_" + language);
  game.Tap("RouletteLose/Ok", "Roulette/Close");

  // The giveaway's next state brings the day's biggest wins.
  Table(game).EndGiveawayPhase();
  game.WaitUntil("the spin", [&] { return Table(game).IsSpinning(); });
  // The player has not moved from the casino, so the offer is still on the screen and no new walk
  // is needed.
  game.Tap("Hud/Open", "Casino/BestPlayers");
  // The only player with a win that day stands in the list, by the name the network started with.
  EXPECT_EQ(game.Text("RouletteBestPlayers/Top/Rows/Entry/Name"), game.GetNetwork().startName);
  game.Shot("casino_best_" + language);
  game.Tap("RouletteBestPlayers/Back");
  game.Shot("casino_spinning_" + language);
  game.Tap("Casino/Close");

  game.Tap("Hud/Phone", "Settings", "PromoCodes");
  game.Shot("promo_code_" + language);
  // A code that earns nothing serves here, as only the look of the answer is wanted.
  game.Find("PromoCode/Input").GetObject().Require<ui::InputField>().SetText("NOPE");
  game.Tap("PromoCode/Activate");
  game.WaitUntil("the answer", [&] { return game.IsShown("PromoCodeResult"); });
  game.Shot("promo_code_result_" + language);
}

// Test names use the language's name, the shots its code; either has to be unique among the
// languages.
INSTANTIATE_TEST_SUITE_P(Languages, CasinoScreens, testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(LanguageName(info.param)); });

}  // namespace
}  // namespace Velmora
