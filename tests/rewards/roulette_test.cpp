// The roulette's texts and the giveaway wheel, apart from the game.

#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/services/terms.h"
#include "engine/ui/element.h"
#include "rewards/roulette/giveaway/giveaway_views.h"
#include "rewards/roulette/giveaway/roulette_giveaway.h"
#include "rewards/roulette/giveaway/wheel_of_fortune.h"
#include "rewards/roulette/roulette_data.h"
#include "rewards/roulette/ui/roulette_views.h"
#include "support/services_test.h"

namespace Velmora::Roulette {
namespace {

using Giveaway::RouletteGiveaway;
using Giveaway::RouletteGiveawayState;
using Giveaway::WheelData;
using Giveaway::WheelOfFortune;

using RouletteTexts = ServicesTest;

TEST_F(RouletteTexts, TheBetDescriptionIsInLowerCaseInEveryLanguage) {
  struct Case {
    LanguageType language;
    RouletteBet bet;
    std::string text;
  };
  // Rows are counted from zero in a bet and from one in the text, so row 1 reads "row 2", while a
  // number is shown as it is. A colour outside the list, below or above, gives an empty text.
  const Case cases[] = {
      {LanguageType::English, {RouletteBetType::Row, 1, 500}, "500 on row 2"},
      {LanguageType::English, {RouletteBetType::Number, 17, 100}, "100 on number 17"},
      {LanguageType::Russian, {RouletteBetType::Color, 1, 500}, "500 на чёрный цвет"},
      {LanguageType::German, {RouletteBetType::Color, 2, 250}, "250 auf grün farbe"},
      {LanguageType::English, {RouletteBetType::Color, -1, 500}, ""},
      {LanguageType::English, {RouletteBetType::Color, 7, 500}, ""},
  };
  for (const Case& c : cases) {
    Terms::SetLanguage(c.language);
    EXPECT_EQ(RouletteBetLocalization::GetTranslation(c.bet), c.text);
  }
  // The language is shared by the whole process, so it is put back for the tests that follow.
  Terms::SetLanguage(LanguageType::English);
}

TEST(RouletteAmounts, AWinIsGroupedInThreesWithSpaces) {
  const std::pair<int, std::string> cases[] = {
      {0, "0"}, {500, "500"}, {1000, "1 000"}, {123456, "123 456"}, {1234567, "1 234 567"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(UI::EndPopup::Grouped(amount), text);
}

TEST_F(RouletteTexts, TheResultRefusesAColourOrATypeOutsideTheirLists) {
  // The row is again shown one higher, 2 as (3). Unlike the bet description, this text throws on a
  // colour or type outside its list.
  EXPECT_THAT(UI::EndPopup::EventText(false, {RouletteBetType::Row, 2, 0}), testing::HasSubstr("DE5971>(3)"));
  EXPECT_THROW(UI::EndPopup::EventText(true, {RouletteBetType::Color, 3, 0}), std::invalid_argument);
  EXPECT_THROW(UI::EndPopup::EventText(true, {static_cast<RouletteBetType>(5), 0, 0}), std::invalid_argument);
}

TEST(RouletteData, TheBoardsRowsAndColoursComeFromTheTable) {
  const RouletteData& data = RouletteData::Get();
  EXPECT_EQ(data.MinNumber, 0);
  EXPECT_EQ(data.CountNumbers(), std::ssize(data.numberColors));
  // Row() counts from one, unlike the row in a bet. Zero falls in row 1 as well, and row 2 begins
  // at 10.
  EXPECT_EQ(RouletteData::Row(0), 1);
  EXPECT_EQ(RouletteData::Row(9), 1);
  EXPECT_EQ(RouletteData::Row(10), 2);
  EXPECT_EQ(data.ColorOf(0), RouletteColor::Green);
  // A number outside the table gives green instead of reading past its ends.
  EXPECT_EQ(data.ColorOf(-1), RouletteColor::Green) << "off the board";
}

TEST(WheelDistance, AddsATurnWhenTheWayIsShorterThanTheExtraRoll) {
  // From 350 to 10 the way forward is 20, which is less than 90, so a full turn is added: 380.
  // With no extra roll the 20 stands.
  EXPECT_FLOAT_EQ(WheelOfFortune::StopDistance(350, 10, 90), 380);
  EXPECT_FLOAT_EQ(WheelOfFortune::StopDistance(350, 10, 0), 20);
  EXPECT_FLOAT_EQ(WheelOfFortune::StopDistance(10, 200, 90), 190);
  EXPECT_FLOAT_EQ(WheelOfFortune::StopDistance(100, 100, 90), 360) << "a stop on the target goes round once";
}

// Sets up a giveaway and a wheel that follows it. Tests act as the server by pushing states, then
// let time run and look at where the wheel rests.
class WheelTest : public SceneTest {
 public:
  void SetUp() override {
    data.RotateSpeed = 360;
    data.StartRollTime = 0.5f;
    data.SpinDuration = 3;
    data.ExtraRollAngle = 180;
    // Section 0 is not where the wheel starts, so a first winner 0 must turn it.
    data.Sections = {{1, 0, 90}, {0, 180, 270}, {2, 270, 360}};
    Object& root = Object::Create("Giveaway");
    giveaway = root.Add<RouletteGiveaway>();
    // Hidden until its giveaway is set, since a view takes its giveaway as it wakes.
    Object& disc = root.CreateChild("Wheel");
    disc.SetActive(false);
    wheel = disc.Add<WheelOfFortune>(nullptr, data);
    // Must come before the object is shown: the wheel wakes then and takes its giveaway from here.
    wheel->fallback = giveaway;
    disc.SetActive(true);
  }

  // Fields not given here keep their defaults, so a pushed state names no winner.
  void Push(bool spinning, int winner, int64_t left) {
    RouletteGiveawayState state;
    state.IsSpinning = spinning;
    state.WinnerNumber = winner;
    state.TimeToNextState = left;
    giveaway->SetState(state);
  }

  // A whole spin onto that section, and the wheel left to come to rest.
  void Spin(int winner) {
    // With the full duration left, the spin counts as just begun.
    Push(true, winner, static_cast<int64_t>(data.SpinDuration));
    RunFor(data.SpinDuration);
    Push(false, winner, 60);
    RunFor(8);
  }

  // The sections are not listed by number, so a winner has to be looked up and cannot serve as an
  // index.
  WheelData data;
  Ref<RouletteGiveaway> giveaway;
  Ref<WheelOfFortune> wheel;
};

TEST_F(WheelTest, TheSameWinnerTwiceAndAFirstWinnerZeroRestOnTheirSection) {
  RunFrames(1);
  // A first 0 must not pass for "nothing new", and a repeated winner must still make the wheel
  // turn and stop.
  for (const int winner : {0, 0, 2, 2}) {
    Spin(winner);
    // A negative target means that the wheel has none, which is how rest is recognised.
    EXPECT_LT(wheel->TargetAngle(), 0) << "at rest, winner " << winner;
    // The winner must be one of the sections, as the result of the search is dereferenced
    // unchecked.
    const WheelData::Section& section = *std::ranges::find(data.Sections, winner, &WheelData::Section::Number);
    EXPECT_GE(wheel->Angle(), section.From) << "winner " << winner;
    EXPECT_LE(wheel->Angle(), section.To) << "winner " << winner;
  }
}

TEST_F(WheelTest, ASpinJoinedLateStartsItsTimerFromWhatIsLeft) {
  RunFrames(1);
  // The timer starts at the duration less what is left, and 3 - 100 is held at 0. With nothing
  // left it starts at the full 3, so one frame later the wheel is already in Roll.
  Push(true, 1, 100);
  EXPECT_FLOAT_EQ(wheel->SpinTimer(), 0);
  // Ends the first spin, so that the next push begins a new one.
  Push(false, 1, 10);
  Push(true, 1, 0);
  EXPECT_FLOAT_EQ(wheel->SpinTimer(), data.SpinDuration);
  RunFrames(1);
  EXPECT_EQ(wheel->CurrentState(), Giveaway::WheelState::Roll);
}

TEST_F(WheelTest, AViewMadeLaterShowsTheLastStateAtOnce) {
  // Both states arrive before the view exists, so it has to fetch the last one as it wakes.
  Push(false, 2, 30);
  Push(false, 1, 20);
  Object& late = Object::Create("Late");
  late.SetActive(false);
  auto& winner = late.Add<Giveaway::RouletteGiveawayWinnerView>();
  winner.fallback = giveaway;
  winner.timerObject = late.CreateChild("Timer");
  winner.winnerObject = late.CreateChild("Winner");
  late.SetActive(true);
  RunFrames(1);
  EXPECT_TRUE(winner.timerObject->IsActive()) << "nobody has won: the countdown";
  EXPECT_FALSE(winner.winnerObject->IsActive());
  RouletteGiveawayState named;
  named.WinnerName = "Ann";
  // No frame runs before the check: the view must answer the new state at once.
  giveaway->SetState(named);
  EXPECT_TRUE(winner.winnerObject->IsActive());
  // Days, hours, minutes and seconds, with the fraction dropped; 90061 is one of each.
  EXPECT_EQ(Giveaway::RouletteGiveawayTimerView::Write(75.4), "00:00:01:15");
  EXPECT_EQ(Giveaway::RouletteGiveawayTimerView::Write(90061), "01:01:01:01");
}

TEST(GiveawayStand, ShowsTheNextCarUntilSomeoneHasWonIt) {
  RouletteGiveawayState state{.WinnerCarId = -1, .NextCarId = 5};
  EXPECT_EQ(Giveaway::RouletteGiveawayCarStandView::CarToShow(state), 5);
  state.WinnerCarId = 7;
  EXPECT_EQ(Giveaway::RouletteGiveawayCarStandView::CarToShow(state), 7);
  // During a spin the stand goes back to the next car, although a winner's car is still set.
  state.IsSpinning = true;
  EXPECT_EQ(Giveaway::RouletteGiveawayCarStandView::CarToShow(state), 5);
}

}  // namespace
}  // namespace Velmora::Roulette
