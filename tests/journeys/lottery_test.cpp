// The day's lottery: tickets bought for diamonds and earned with experience, staked in the draw, and its winners.

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "jobs/catalogue/work_catalogue.h"
#include "player/player.h"
#include "protocol/network.h"
#include "rewards/lottery/ui_lottery.h"
#include "server/modules/lottery.h"
#include "support/journey.h"

namespace Velmora {
namespace {

using testing::HasSubstr;

// Reaches the lottery module inside the server that runs with the game, so a test can bring on the
// draw and end the pause after it instead of waiting for the day to pass.
Server::Lottery& Draws(Journey& game) { return game.GetServer().Get<Server::Lottery>(); }

// Returns only once the main panel is up, so it suits a running lottery; after a draw the window
// comes up with the end panel instead.
void Open(Journey& game) {
  game.Tap("Hud/Lottery");
  game.WaitUntil("the lottery", [&] { return game.IsShown("Lottery/Main"); });
}

TEST(Lottery, TicketsBoughtAndStakedWinTheDrawAndAreListedAsTheDaysWinners) {
  Journey game({.account = R"({"diamonds": 100})"});
  Open(game);
  EXPECT_EQ(game.Text("Lottery/Main/Mine/Count"), "0");
  EXPECT_FALSE(game.Find("Lottery/Main/Play").IsInteractable()) << "no tickets";

  game.Tap("Lottery/Main/Buy");
  EXPECT_EQ(game.Text("Lottery/BuyTickets/Have/Diamonds"), "100");
  // Set straight on the slider's component; 3 tickets at 10 diamonds come to 30, which leaves 70
  // of the account's 100.
  game.Find("Lottery/BuyTickets/Slider").GetObject().Require<ui::Slider>().SetValue(3);
  EXPECT_EQ(game.Text("Lottery/BuyTickets/Price/Amount"), "30");
  game.Shot("lottery_buy");
  game.Tap("Lottery/BuyTickets/BuyButton");
  EXPECT_EQ(game.Text("Lottery/BuyQuestion/Price"), "30");
  game.Tap("Lottery/BuyQuestion/Confirm");
  game.WaitUntil("the tickets", [&] { return game.IsShown("Lottery/Main"); });
  EXPECT_EQ(game.Text("Lottery/Main/Mine/Count"), "3");
  EXPECT_EQ(game.GetPlayer().diamonds, 70);
  EXPECT_THAT(game.Text("Lottery/Main/Countdown"), HasSubstr("Winners are drawn in"));
  game.Shot("lottery_main");

  // All three staked; the next refresh thanks the player.
  game.Tap("Lottery/Main/Play");
  game.WaitUntil(
      "the thanks", [&] { return game.IsShown("Lottery/Thanks"); }, 10);
  EXPECT_EQ(game.Text("Lottery/Main/Mine/Count"), "0");
  EXPECT_THAT(game.Text("Lottery/Main/MinePlaying"), HasSubstr("3"));
  game.Shot("lottery_staked");

  // The draw ends the lottery, which the open window shows at once.
  Draws(game).DrawNow();
  game.WaitUntil("the end", [&] { return game.IsShown("Lottery/End"); });
  game.Shot("lottery_end");
  // Read from the server's account, not from the client's own figure: 70 left after the purchase
  // and 170 in prizes make 240 diamonds.
  EXPECT_EQ(game.Account().at("diamonds"), 70 + 100 + 50 + 20) << "the three tickets took the three prizes";
  // The end of the pause reaches the client through isLotteryEnd; the window is closed and opened
  // again only after that, as Open waits for the main panel.
  Draws(game).EndPause();
  game.WaitUntil("the next day's", [&] { return !game.GetNetwork().isLotteryEnd; });
  game.Tap("Lottery/Close");
  Open(game);

  game.Tap("Lottery/Main/Winners");
  game.WaitUntil("the winners", [&] { return game.IsShown("Lottery/Winners/Lines/Line"); });
  EXPECT_THAT(game.Text("Lottery/Winners/Lines"), HasSubstr(game.GetNetwork().startName));
  EXPECT_THAT(game.Text("Lottery/Winners/Lines"), HasSubstr("№ "));
  EXPECT_FALSE(game.Find("Lottery/Winners/Days/Day").IsInteractable()) << "the one day is the selected one";
  EXPECT_TRUE(game.IsShown("Lottery/Winners/Lines/Line/Own"));
  game.Shot("lottery_winners");
}

// Another winner's name opens that player's card and closes the lottery; the player's own line takes no tap.
TEST(Lottery, AnotherWinnersNameOpensTheirCard) {
  Journey game;
  ScriptedPlayer bob = game.Join("Bob");
  const int bobId = bob.GetSession().Account().at("id");
  Open(game);
  game.Tap("Lottery/Main/Winners");
  game.WaitUntil("no winners", [&] { return game.IsShown("Lottery/NoWinners"); });
  // Writes one winner's record: id, name, ticket number, prize and day, in that order. The count
  // sent ahead of the records must match how many follow, here 2.
  const auto winner = [](PacketWriteRequest& packet, int id, const std::string& name, int64_t ticket, int prize) {
    packet.addInt(id).addString(name).addLong(ticket).addInt(prize).addString("28.12.2026");
  };
  PacketWriteRequest winners;
  winners.addInt(2);
  winner(winners, bobId, "Bob", 7, 1);
  winner(winners, game.GetNetwork().userId, game.GetNetwork().startName, 8, 2);
  game.Push(ServerEvent::getLotteryWinners, winners);
  game.WaitUntil("the winners", [&] { return game.IsShown("Lottery/Winners/Lines/Line"); });
  // The lines are in the order of the packet, so index 1 is the player's own and the first, which
  // the tap on the name below finds, is Bob's.
  const auto& lines = game.Find("Lottery").GetObject().Require<UI_Lottery>().lottery_Winners_Panel_Lines;
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1]->player_trigger->GetPointerMode(), ui::PointerMode::Ignore) << "the player's own line";

  game.Tap("Lottery/Winners/Lines/Line/Name");
  game.WaitUntil("the card", [&] { return game.IsShown("PlayerCard/Content"); });
  EXPECT_EQ(game.Text("PlayerCard/Nickname"), "Bob");
  EXPECT_FALSE(game.IsShown("Lottery/Winners"));
}

TEST(Lottery, ExperienceEarnsFreeTicketsOneThresholdAtATime) {
  // Levels 1 to 4 passed: 256 × (1 + 2 + 3 + 4) = 2560 experience.
  Journey game({.account = R"({"level": 5, "exp": 0})"});
  Open(game);
  game.Tap("Lottery/Main/Free");
  game.WaitUntil("the thresholds", [&] { return game.IsShown("Lottery/FreeTickets/Claims/Claim1500"); });
  EXPECT_EQ(game.Text("Lottery/FreeTickets/Gathered/Experience"), "2,560");
  game.Shot("lottery_free");
  // 2,560 is above 1,500, so this claim is open, and the next one shown, 3,000, is out of reach.
  // The account remembers the threshold claimed last, 1500, and not how many were claimed.
  game.Tap("Lottery/FreeTickets/Claims/Claim1500");
  game.WaitUntil("the next threshold", [&] { return game.IsShown("Lottery/FreeTickets/Claims/Claim3000"); });
  EXPECT_FALSE(game.Find("Lottery/FreeTickets/Claims/Claim3000").IsInteractable()) << "not reached yet";
  EXPECT_EQ(game.Account().at("lotteryTickets"), 1);
  EXPECT_EQ(game.Account().at("lotteryFreeClaimed"), 1500);
}

TEST(Lottery, TheKioskBeforeTheCasinoOpensTheWindow) {
  Journey game;
  constexpr int kKiosk = 46;
  const Vec3 kiosk = WorkCatalogue::BuiltIn().Site(kKiosk)->position;
  // Starts 5 m short of the kiosk and walks the rest, so the offer has to come from approaching
  // it.
  game.JumpTo(kiosk + Vec3(-5, 0, 0));
  game.WalkTo(kiosk, 1.0f);
  game.WaitUntil("the offer", [&] { return game.IsShown("Hud/Action"); });
  game.Tap("Hud/Action");
  game.WaitUntil("the lottery", [&] { return game.IsShown("Lottery/Main"); });
}

TEST(Lottery, EscapeEndsTypingFirstAndThenClosesTheWindow) {
  Journey game;
  Open(game);
  // The tap puts the cursor in the stake field, so that the first Escape has something to end.
  game.Tap("Lottery/Main/Stake/Tickets");
  game.Press(Key::Escape);
  game.RunFor(0.5);
  EXPECT_TRUE(game.IsShown("Lottery/Main")) << "the first Escape was the field's";
  game.Press(Key::Escape);
  game.RunFor(0.5);
  EXPECT_FALSE(game.IsShown("Windows/Lottery")) << "the second closes the window";
}

TEST(LotteryThresholds, ShowAtMostTheNextClaimableOne) {
  struct Case {
    int experience, lastClaimed, button;
    bool clickable;
  };
  // A row holds experience, last claim, expected button and whether it can be clicked. The
  // experience has to exceed the threshold: 1500 leaves the first button dead, 1501 opens it.
  // Button -1 means none: after the claim of 15000 nothing is left, and 6000 claimed with 5000
  // gathered, or a claim of 42, which is no threshold, show nothing either.
  const Case cases[] = {{1500, 0, 0, false},   {1501, 0, 0, true},        {3000, 1500, 1, false},
                        {3001, 1500, 1, true}, {20000, 15000, -1, false}, {5000, 6000, -1, false},
                        {5000, 42, -1, false}};
  for (const Case& c : cases) {
    // Starts as true, so the rows that expect false prove that the function writes it, also when
    // it returns -1.
    bool clickable = true;
    EXPECT_EQ(UI_Lottery::FreeButtonToShow(c.experience, c.lastClaimed, clickable), c.button)
        << c.experience << " " << c.lastClaimed;
    EXPECT_EQ(clickable, c.clickable) << c.experience << " " << c.lastClaimed;
  }
}

// Every panel of the window, in each language.
class LotteryScreens : public testing::TestWithParam<LanguageType> {};

TEST_P(LotteryScreens, AreShownWhole) {
  Journey game({.account = R"({"diamonds": 1000, "level": 5})", .language = GetParam()});
  const std::string language(LanguageCode(GetParam()));
  Open(game);
  game.Tap("Lottery/Main/Buy");
  game.Find("Lottery/BuyTickets/Slider").GetObject().Require<ui::Slider>().SetValue(12);
  game.Shot("lottery_buy_" + language);
  game.Tap("Lottery/BuyTickets/BuyButton");
  game.Shot("lottery_question_" + language);
  game.Tap("Lottery/BuyQuestion/Confirm");
  game.WaitUntil("the tickets", [&] { return game.IsShown("Lottery/Main"); });
  // A stake is needed for the draw to have a winner to list later; the empty winners' panel has to
  // be shot before that draw, while there are none.
  game.Tap("Lottery/Main/Play");
  game.WaitUntil(
      "the thanks", [&] { return game.IsShown("Lottery/Thanks"); }, 10);
  game.Shot("lottery_main_" + language);
  game.Tap("Lottery/Main/Free");
  game.WaitUntil("the thresholds", [&] { return game.IsShown("Lottery/FreeTickets/Claims/Claim1500"); });
  game.Shot("lottery_free_" + language);
  game.Tap("Lottery/FreeTickets/Back");
  game.Tap("Lottery/Main/Winners");
  game.WaitUntil("no winners", [&] { return game.IsShown("Lottery/NoWinners"); });
  game.Shot("lottery_no_winners_" + language);
  Draws(game).DrawNow();
  game.WaitUntil("the end", [&] { return game.GetNetwork().isLotteryEnd; });
  // The winners' panel is in front here, so the window is closed and opened again to come to the
  // end panel.
  game.Tap("Lottery/Close", "Hud/Lottery");
  game.WaitUntil("the end", [&] { return game.IsShown("Lottery/End"); });
  game.Shot("lottery_end_" + language);
  Draws(game).EndPause();
  game.WaitUntil("the next day's", [&] { return !game.GetNetwork().isLotteryEnd; });
  game.Tap("Lottery/Close");
  Open(game);
  game.Tap("Lottery/Main/Winners");
  game.WaitUntil("the winners", [&] { return game.IsShown("Lottery/Winners/Lines/Line"); });
  game.Shot("lottery_winners_" + language);
}

// The generator makes the language's name the last part of the test's name, which keeps the
// variants apart when one is picked by filter.
INSTANTIATE_TEST_SUITE_P(Languages, LotteryScreens, testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(LanguageName(info.param)); });

}  // namespace
}  // namespace Velmora
