// The VIP levels, played against the stand-in server: a level given to an account there, seen in the phone's status
// panel, in the comparison and its limits page, in the chat's VIP channel and over the plate of a VIP whom another
// player sees, and in a job screen's reward; a level that runs out while its player is here.

#include <nlohmann/json.hpp>

#include "economy/bank/deposit_controller.h"
#include "economy/vip/ui/vip_view.h"
#include "economy/vip/vip_controller.h"
#include "engine/core/format.h"
#include "engine/services/prefs.h"
#include "engine/ui/label.h"
#include "jobs/catalogue/delivery_task_data.h"
#include "other_players/enemie_canvas_script.h"
#include "other_players/enemie_script.h"
#include "other_players/enemies.h"
#include "player/player.h"
#include "protocol/network.h"
#include "protocol/wire/feature_codes.h"
#include "rewards/ads/ads.h"
#include "server/game_server.h"
#include "server/modules/bank.h"
#include "server/modules/presence.h"
#include "server/modules/vip_levels.h"
#include "social/chat/chat.h"
#include "social/chat/chat_line.h"
#include "support/journey.h"
#include "uikit/text/string_extencion.h"
#include "uikit/text/text_convector.h"

namespace Velmora {
namespace {

using Server::VipLevels;
using testing::HasSubstr;
using testing::Not;

void Grant(Journey& game, Server::Session& session, int level) {
  game.GetServer().Get<VipLevels>().Grant(session, level);
  game.RunFrames(3);
}

// Speaks as another player by writing the chat packet by hand: the text first, then the channel as
// an int. No frames run here, so the caller must run some before it looks for the line anywhere.
void Say(ScriptedPlayer& player, const std::string& text, ChatType channel) {
  player.Send(ServerAction::SendChatMessage, PacketWriteRequest().addString(text).addInt(static_cast<int>(channel)));
}

// Reads each chat packet in wire order, so the first int has to be read and dropped before the
// second, the channel, can be compared. The count covers all that the player has received so far,
// not just the last line: in the chat test below it goes 0, 1, 2.
int HeardOn(const ScriptedPlayer& player, ChatType channel) {
  int count = 0;
  for (PacketReadRequest message : player.Received().All(ServerEvent::getChatMessage)) {
    message.getInt();
    if (message.getInt() == static_cast<int>(channel)) ++count;
  }
  return count;
}

// The cast is to a reference, so a path that leads to something other than a label throws
// std::bad_cast and ends the test there.
Color LabelColor(Journey& game, std::string_view path) { return dynamic_cast<ui::Label&>(game.Find(path)).GetColor(); }

// The parameter is the language the game starts in. The expected texts are built with Translate,
// TextConvector and StringExtencion instead of being written out, so one test body serves all four
// languages.
class VipScreens : public testing::TestWithParam<LanguageType> {};

// Every VIP screen, in each language: the status panel of the phone, the comparison and the limits page.
TEST_P(VipScreens, AGoldLevelGivenAtTheStandInShowsInThePhoneAndTheComparison) {
  Journey game({.language = GetParam()});
  const std::string language(LanguageCode(GetParam()));
  game.Tap("Hud/Phone");
  EXPECT_FALSE(game.IsShown("Phone/VipStatus")) << "a Basic player has no status panel";
  EXPECT_TRUE(game.IsShown("Phone/VipButton"));

  // The phone is already open when the level comes, so the status panel has to appear in an open
  // phone, not just at its next opening.
  Grant(game, game.GetSession(), 2);
  const Vip::VipController& vip = *game.GetPlayer().VipController;
  EXPECT_EQ(vip.Type, Vip::VipType::Gold);
  ASSERT_TRUE(game.IsShown("Phone/VipStatus"));
  EXPECT_TRUE(game.IsShown("VipStatus/Gold"));
  EXPECT_FALSE(game.IsShown("VipStatus/Silver"));
  EXPECT_EQ(game.Text("VipStatus/Days"), TextConvector::DeclinationOfDays(30));
  EXPECT_EQ(LabelColor(game, "VipStatus/Days"), Color::Hex(0xFFC548)) << "in the level's colour";
  EXPECT_TRUE(Ads::NoAds);
  game.Shot("vip_status_" + language);

  game.Tap("Phone/VipButton");
  ASSERT_TRUE(game.IsShown("Vip/Comparison"));
  // The digit that ends these paths is the level of the column: 2 is gold, whose factor 1.25 is
  // also the one the job test below expects, and 3 is platinum.
  EXPECT_EQ(game.Text("Vip/Salary2"), Format("x{0}", 1.25f));
  EXPECT_EQ(game.Text("Vip/TransferLimit3"), Format(Translate("VIP/UpTo"), StringExtencion::ToNumberString(1'000'000)));
  EXPECT_EQ(game.Text("Vip/Duration1"), TextConvector::DeclinationOfDays(30));
  EXPECT_EQ(game.Text("Vip/NoAds1"), Translate("VIP/Forever"));
  game.Shot("vip_levels_" + language);

  // The rate table follows the bank's own terms, from the stand-in.
  game.WaitUntil("the deposit terms", [&] { return game.GetPlayer().DepositController->DepositTermsLoaded; });
  game.Tap("Vip/DepositRates");
  EXPECT_EQ(game.Text("VipDepositRates/Range0"), StringExtencion::ToNumberString(Server::Bank::kMinDepositSum) + " - " +
                                                     StringExtencion::ToNumberString(10'000));
  // The ranges are counted from 0, so this is the third and last. It starts at 100,001, which
  // leaves a deposit of exactly 100,000 outside it.
  EXPECT_EQ(game.Text("VipDepositRates/Range2"), StringExtencion::ToNumberString(100'001) + " - " +
                                                     StringExtencion::ToNumberString(Server::Bank::kMaxDepositSum));
  EXPECT_FALSE(game.IsShown("VipDepositRates/Range3"));
  game.Shot("vip_deposit_rates_" + language);
  // Ok must close the rates alone: the next tap is on a button of the comparison, which has to be
  // open still.
  game.Tap("VipDepositRates/Ok");
  EXPECT_FALSE(game.IsShown("VipDepositRates/Range0"));

  game.Tap("Vip/Limits");
  // The sentence around the sums differs by language, so only the sums are looked for, written
  // with the same digit grouping as on the screen.
  const std::string limits = game.Text("Vip/LimitsPage/Description");
  EXPECT_THAT(limits, HasSubstr(StringExtencion::ToNumberString(50'000)));
  EXPECT_THAT(limits, HasSubstr(StringExtencion::ToNumberString(600'000))) << "platinum to gold";
  game.Shot("vip_limits_" + language);
  game.Tap("Vip/Close");
  EXPECT_FALSE(game.IsShown("Vip/Comparison"));
}

// The last argument names each run after its language code instead of its index, so a failure
// tells the language. GoogleTest needs these names to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Languages, VipScreens,
                         testing::Values(LanguageType::English, LanguageType::Russian, LanguageType::German,
                                         LanguageType::Spanish),
                         [](const auto& info) { return std::string(LanguageCode(info.param)); });

TEST(Vip, AVipWritesOnTheVipChannelAndAnotherPlayerSeesTheLineAndTheBubbleOverThePlate) {
  Journey game({.prepare = [] { Prefs::SetInt("isChatActive", 1); }});
  ScriptedPlayer vera = game.Join("Vera");
  ScriptedPlayer bob = game.Join("Bob");
  // Vera's position is reported anew on each frame. She stands still a few metres from the start
  // position, near enough for her plate to be in the shot.
  game.EveryFrame([&] { vera.ReportOnFoot(Server::Presence::kStartPosition + Vec3(5, 0, -3), {0, 270, 0}); });
  const Enemies& registry = *game.GetPlayer().enemies;
  game.WaitUntil("Vera", [&] {
    // A record can exist before it is ready, so the wait asks for both flags besides the record
    // itself. Later lines use FindPlayer's result without a null check and rely on this wait.
    const Enemie* record = registry.FindPlayer(vera.Id());
    return record && record->isInit && record->isInitPosition;
  });
  EXPECT_FALSE(game.IsShown("Chat/Vip")) << "a Basic player has no VIP channel";

  // Bob has no level: the server takes nothing from him on the VIP channel.
  Say(bob, "Let me in", ChatType::Vip);
  game.RunFrames(3);
  EXPECT_EQ(HeardOn(vera, ChatType::Vip), 0);

  // This grant runs no frames of its own. The level is in place on the server before her line is
  // sent, and the three frames below carry both to the clients.
  game.GetServer().Get<VipLevels>().Grant(vera.GetSession(), 3);
  Say(vera, "Platinum says hello", ChatType::Vip);
  game.RunFrames(3);
  EXPECT_EQ(HeardOn(bob, ChatType::Vip), 1) << "everybody reads the VIP channel";
  // Under the rules' line.
  EXPECT_THAT(game.Text("Chat/Line1"), HasSubstr("Vera: Platinum says hello"));
  EXPECT_EQ(LabelColor(game, "Chat/Line1/Text"), ChatLine::kVipColor);
  const EnemieCanvasScript& plate = *registry.FindPlayer(vera.Id())->enemieScript->enemieCanvasScript;
  EXPECT_TRUE(plate.IsChatShown());
  EXPECT_EQ(plate.textMeshChat->PlainText(), "Platinum says hello");
  game.Shot("vip_line_seen_by_another_player");

  // Given a level, the player gets the channel, writes on it and reads only its lines there.
  Grant(game, game.GetSession(), 1);
  ASSERT_TRUE(game.IsShown("Chat/Vip"));
  Say(bob, "Near only", ChatType::Near);
  game.Tap("Chat/Vip");
  // The first Enter opens the typing and the second sends the line.
  game.Press(Key::Enter);
  game.Type("Silver is here");
  game.Press(Key::Enter);
  game.RunFrames(3);
  // Two lines: her own, which the server sends back to its writer too, and the player's. Bob's
  // refused line is still not among them.
  EXPECT_EQ(HeardOn(vera, ChatType::Vip), 2);
  EXPECT_THAT(game.Text("Chat/Lines"), HasSubstr("Silver is here"));
  EXPECT_THAT(game.Text("Chat/Lines"), Not(HasSubstr("Near only")));
  game.Shot("vip_channel");
}

TEST(Vip, ALevelThatRunsOutIsTakenBackAndThePanelHides) {
  Journey game;
  Grant(game, game.GetSession(), 1);
  game.Tap("Hud/Phone");
  ASSERT_TRUE(game.IsShown("Phone/VipStatus"));
  // Moves the end of the level to two seconds from now, as the clock counts in milliseconds. The
  // 3.5 s run then passes that moment by 1.5 s, which leaves time for the server to take the level
  // back and for the client to hear of it.
  game.Account()["vipExpires"] = Server::GameServer::UtcMilliseconds() + 2'000;
  game.RunFor(3.5);
  EXPECT_EQ(game.GetPlayer().VipController->Type, Vip::VipType::Basic);
  EXPECT_FALSE(game.IsShown("Phone/VipStatus"));
  EXPECT_EQ(game.Account().at("vipLevel"), 0);
  EXPECT_TRUE(Ads::NoAds) << "ads stay off until the next connection";
}

TEST(Vip, AJobScreenShowsTheRewardTimesTheLevelsSalaryFactor) {
  Journey game;
  Grant(game, game.GetSession(), 2);
  const DeliveryTaskData& data = DeliveryTaskData::BuiltIn();
  const DeliveryTaskEntry& task = data.tasks.front();
  // One info packet is awaited for each task, so the first task's data has arrived before its
  // start point is entered. The comparison is >=, so a repeated packet does not keep the wait from
  // ending.
  game.WaitUntil("the tasks' info",
                 [&] { return game.Received().Count(ServerEvent::GetDeliveryTaskEvent) >= std::ssize(data.tasks); });
  game.JumpTo(task.startPoint.position + Vec3(-3.5f, 0, -3));
  game.WalkTo(task.startPoint.position, 0.6f);
  game.WaitUntil("the offer", [&] { return game.IsShown("Hud/Open"); });
  game.Tap("Hud/Open");
  // The product is cut down to a whole number, not rounded: a reward of 1,001 gives 1251.25 and
  // shows as 1251. The check below puts the same sum to the server's own Salary, so screen and pay
  // cannot drift apart by a unit.
  EXPECT_EQ(game.Text("DeliveryTask/Money"), std::to_string(static_cast<int>(static_cast<float>(task.reward) * 1.25f)));
  EXPECT_EQ(VipLevels::Salary(game.GetSession(), task.reward),
            static_cast<int>(static_cast<float>(task.reward) * 1.25f))
      << "the stand-in pays what the screen shows";
  game.Shot("vip_tow_offer");
}

}  // namespace
}  // namespace Velmora
