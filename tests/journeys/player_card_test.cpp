// Another player's card, from a nameplate and from a chat line, and the money sent from it; reporting a chat line and
// the moderators' inbox, badge and ban tool.

#include <nlohmann/json.hpp>

#include "engine/services/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/dropdown.h"
#include "player/player.h"
#include "protocol/network.h"
#include "server/modules/player_cards.h"
#include "server/modules/presence.h"
#include "social/card/player_card.h"
#include "social/chat/chat.h"
#include "support/journey.h"

namespace Velmora {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr Vec3 kFacingWest(0, 270, 0);
// A journey given no account of its own starts the player, and a joined player such as Bob, with
// these balances. The transfer checks count from them, so they have to match what the server gives
// a new account.
constexpr int kStartMoney = 1'000'000;
constexpr int kStartDiamonds = 5'000;

// Speaks as another client would, straight to the server with the text first and then the channel.
// The line reaches the player's chat only after some frames have run, so callers run a few before
// they look at it.
void Say(ScriptedPlayer& player, const std::string& text, ChatType channel = ChatType::Near) {
  player.Send(ServerAction::SendChatMessage, PacketWriteRequest().addString(text).addInt(static_cast<int>(channel)));
}

// A second player standing just ahead of the player, in reach of the card's button over the plate.
void StandNear(Journey& game, ScriptedPlayer& other) {
  // The position is reported anew on each frame, so the other player stays in reach however long
  // the test runs. The callback holds the player by reference, so that object must outlive the
  // last frame that is run.
  game.EveryFrame([&] { other.ReportOnFoot(Server::Presence::kStartPosition + Vec3(2.5f, 0, 0.5f), kFacingWest); });
  game.WaitUntil("the button over the plate", [&] { return game.IsShown("PlayerButtons/PlayerCardButton"); });
}

// Chat tests need the chat pref switched on, so it is set in the prepare hook and not in the test
// body. The default account "{}" overrides nothing.
JourneyOptions ChatOn(std::string account = "{}", LanguageType language = LanguageType::English) {
  return {.account = std::move(account), .language = language, .prepare = [] { Prefs::SetInt("isChatActive", 1); }};
}

// The id of the last chat line that the player has heard.
int LastLineId(Journey& game) { return game.Received().Last(ServerEvent::getChatMessage).getInt(); }

// The value is the dropdown's own position: 0 means that no reason is chosen, and reason n travels
// to the server as n - 1. A widget of another type at this path makes the reference cast throw,
// which fails the test.
void SetReason(Journey& game, int value) { dynamic_cast<ui::Dropdown&>(game.Find("BanTool/Reasons")).SetValue(value); }

// Tapping focuses the field, and eight backspaces clear what it holds before the typing starts. A
// field with more than eight characters would keep its beginning, so raise the count if longer
// values are ever tested.
void TypeInto(Journey& game, const std::string& field, const std::string& text) {
  game.Tap(field);
  for (int i = 0; i < 8; ++i) game.Press(Key::Backspace);
  game.Type(text);
}

// Reads the last transfer as diamonds, then money. Each getInt moves the reader on, so the
// receiver's account id has to be read and dropped first; a transfer of 2500 money alone gives (0,
// 2500).
std::pair<int, int> SentAmounts(Journey& game) {
  PacketReadRequest sent = game.Sent().Last(ServerAction::SendDiamonds);
  sent.getInt();
  const int diamonds = sent.getInt();
  return {diamonds, sent.getInt()};
}

TEST(PlayerCard, APlateOpensTheCardAndMoneySentFromItArrivesOnTheOtherSide) {
  Journey game;
  ScriptedPlayer bob = game.Join("Bob");
  // Two ids name Bob here. The plate opens the card by bob.Id(), while the reply, a card opened
  // from chat and a transfer all use this account id.
  const int bobAccount = bob.GetSession().Account().at("id");
  StandNear(game, bob);
  game.Tap("PlayerButtons/PlayerCardButton");
  EXPECT_EQ(game.Sent().Last(ServerAction::OpenPlayerCard).getInt(), bob.Id());
  game.WaitUntil("the card", [&] { return game.IsShown("PlayerCard/Content"); });
  EXPECT_EQ(game.Text("PlayerCard/Nickname"), "Bob");
  EXPECT_EQ(game.Text("PlayerCard/Level"), "1");
  EXPECT_EQ(game.Text("PlayerCard/DiamondsLimit"), std::to_string(Server::PlayerCards::kDiamondsPerDay));
  EXPECT_EQ(game.Text("PlayerCard/MoneyLimit"), std::to_string(Server::PlayerCards::kMoneyPerDay));
  PlayerCard& card = *game.GetPlayer().Find<PlayerCard>();
  EXPECT_EQ(card.CurrentPlayerId, bobAccount) << "the reply names the account";
  game.Shot("player_card");

  game.Tap("PlayerCard/TransferButton");
  EXPECT_FALSE(game.IsShown("PlayerCard/Content"));
  EXPECT_EQ(game.Text("Transfer/Name"), "Bob");
  TypeInto(game, "Transfer/Money/Field", "2500");
  game.Shot("player_card_transfer");
  game.Tap("Transfer/Send");
  EXPECT_EQ(SentAmounts(game), std::pair(0, 2500));
  EXPECT_TRUE(game.IsShown("PlayerCard/Content")) << "back to the card";
  // The card's own limit is checked before the wait for the new balance: it falls by the amount
  // sent, 2500 here.
  EXPECT_EQ(game.Text("PlayerCard/MoneyLimit"), std::to_string(Server::PlayerCards::kMoneyPerDay - 2500));
  game.WaitUntil("the new balance", [&] { return game.GetPlayer().money == kStartMoney - 2500; });
  // The message to the receiver carries the whole new balance, not the amount that arrived.
  PacketReadRequest bobs = bob.Received().Last(ServerEvent::getPlayerCardSendMoneys);
  EXPECT_EQ(bobs.getInt(), kStartMoney + 2500) << "Bob hears his new balance";
  EXPECT_EQ(bob.GetSession().Account().at("money"), kStartMoney + 2500);

  // Typed past the limit, a field is held at it; the whole limit goes, and then nothing more.
  game.Tap("PlayerCard/TransferButton");
  // 500 tests the cap only while kDiamondsPerDay is below it; if the limit is raised, raise this
  // too.
  TypeInto(game, "Transfer/Diamonds/Field", "500");
  EXPECT_EQ(game.Text("Transfer/Diamonds/Field"), std::to_string(Server::PlayerCards::kDiamondsPerDay));
  game.Tap("Transfer/Send");
  // The money half is 0, so the 2500 typed for the previous transfer is not carried into this one.
  EXPECT_EQ(SentAmounts(game), std::pair(Server::PlayerCards::kDiamondsPerDay, 0));
  EXPECT_EQ(game.Text("PlayerCard/DiamondsLimit"), "0");
  game.WaitUntil("the diamonds",
                 [&] { return game.GetPlayer().diamonds == kStartDiamonds - Server::PlayerCards::kDiamondsPerDay; });
  // Counted before the empty attempt. With no diamonds left, the typed 5 is held at 0, both
  // amounts are 0, and Send goes back to the card without a packet.
  const int transfers = game.Sent().Count(ServerAction::SendDiamonds);
  game.Tap("PlayerCard/TransferButton");
  TypeInto(game, "Transfer/Diamonds/Field", "5");
  EXPECT_EQ(game.Text("Transfer/Diamonds/Field"), "0");
  game.Tap("Transfer/Send");
  EXPECT_EQ(game.Sent().Count(ServerAction::SendDiamonds), transfers) << "nothing within the limits";
  EXPECT_TRUE(game.IsShown("PlayerCard/Content"));

  // The server holds the limits and the balances whatever a client asks.
  for (const auto& [diamonds, money] :
       {std::pair(1, 0), std::pair(0, Server::PlayerCards::kMoneyPerDay), std::pair(-5, 10)}) {
    // These go past the card's fields straight to the server. One diamond exceeds a limit that is
    // used up, a full day's money exceeds what is left after the 2500, and the negative diamonds
    // sink the whole request, so its 10 money does not move either.
    game.GetNetwork().Send(ServerAction::SendDiamonds,
                           PacketWriteRequest().addInt(bobAccount).addInt(diamonds).addInt(money));
  }
  // A refusal changes nothing that could be waited for, so the test gives the server a fixed time
  // and then compares the balances.
  game.RunFor(0.5);
  EXPECT_EQ(bob.GetSession().Account().at("money"), kStartMoney + 2500);
  EXPECT_EQ(game.GetPlayer().money, kStartMoney - 2500);

  game.Tap("PlayerCard/Close");
  EXPECT_FALSE(game.IsShown("PlayerCard"));
  // Walking away takes the button back.
  game.EveryFrame([&] { bob.ReportOnFoot(Server::Presence::kStartPosition + Vec3(30, 0, 0), kFacingWest); });
  // The button goes only after the new position has come through the server, hence a wait and not
  // a check at once.
  game.WaitUntil("no button", [&] { return !game.IsShown("PlayerButtons/PlayerCardButton"); });
}

TEST(PlayerCard, AChatLineOpensTheCardByAccountAndTheReplyFillsOrClosesIt) {
  Journey game(ChatOn());
  // The unclosed tag in the name shows whether the card treats a nickname as markup.
  ScriptedPlayer bob = game.Join("<b>Bob");
  const int bobAccount = bob.GetSession().Account().at("id");
  Say(bob, "Hi there");
  game.RunFrames(3);
  game.Tap("Chat/Line1", "ChatMenu/Card");
  EXPECT_FALSE(game.IsShown("ChatMenu"));
  EXPECT_EQ(game.Sent().Last(ServerAction::OpenPlayerCardById).getInt(), bobAccount);
  PlayerCard& card = *game.GetPlayer().Find<PlayerCard>();
  game.WaitUntil("the card", [&] { return game.IsShown("PlayerCard/Content"); });
  EXPECT_EQ(game.Text("PlayerCard/Nickname"), "<b>Bob") << "shown as typed";
  EXPECT_EQ(card.CurrentPlayerId, bobAccount);
  EXPECT_EQ(game.Text("PlayerCard/Clan"), "-");
  EXPECT_FALSE(game.IsShown("PlayerCard/ClanButton")) << "no clan to open";
  // Opening the card again drops the old id at once, even for the same player. Without that, a
  // transfer could go to the previous player while the reply is on its way.
  card.OpenPlayerCardByIdBd(bobAccount);
  EXPECT_EQ(card.CurrentPlayerId, -1) << "until the reply";
  EXPECT_FALSE(game.IsShown("PlayerCard/Content"));
  EXPECT_FALSE(game.IsShown("PlayerCard/TransferButton")) << "nothing is sent to a player the reply has not named";
  game.WaitUntil("the card again", [&] { return game.IsShown("PlayerCard/Content"); });
  EXPECT_TRUE(game.IsShown("PlayerCard/TopPlayers")) << "among the best ten";
  EXPECT_FALSE(game.IsShown("PlayerCard/NoPlace"));

  // A gold player in third and seventh place, then a reply that there is no such player.
  PacketWriteRequest gold;
  // In order: the player's id 77, level 31, VIP level 2 for gold, the name, a -1, then 5 diamonds
  // and 700 as what may still be sent. The last three numbers are places in the tops, where -1
  // means no place.
  gold.addInt(77).addInt(31).addInt(2).addString("Gilda").addInt(-1).addInt(5).addInt(700);
  gold.addInt(3).addInt(-1).addInt(7);
  game.Push(ServerEvent::getOpenPlayerCard, gold);
  EXPECT_EQ(game.Text("PlayerCard/Level"), "31");
  EXPECT_TRUE(game.IsShown("PlayerCard/VipBadge/Gold"));
  EXPECT_FALSE(game.IsShown("PlayerCard/VipBadge/Silver"));
  EXPECT_FALSE(game.IsShown("PlayerCard/NoPlace"));
  EXPECT_FALSE(game.IsShown("PlayerCard/TopClanMembers"));
  // Third and seventh place share one colour, so the third colour is not kept for third place
  // alone.
  EXPECT_EQ(card.tops[0]->GetColor(), Network::top_color_3.ToColor());
  EXPECT_EQ(card.tops[2]->GetColor(), Network::top_color_3.ToColor());
  EXPECT_EQ(game.Text("PlayerCard/DiamondsLimit"), "5");
  // An id of -1 is the whole reply, so the card must close without reading any further fields.
  game.Push(ServerEvent::getOpenPlayerCard, PacketWriteRequest().addInt(-1));
  EXPECT_FALSE(game.IsShown("PlayerCard"));

  // One's own card opens by neither id.
  const int requests =
      game.Sent().Count(ServerAction::OpenPlayerCard) + game.Sent().Count(ServerAction::OpenPlayerCardById);
  // The first call takes the id on the server and the second the account id, so each has to be
  // compared with its own counterpart. The unchanged sum of both counts shows that no request
  // left.
  card.OpenPlayerCard(game.GetNetwork().userIdServer);
  card.OpenPlayerCardByIdBd(game.GetNetwork().userId);
  game.RunFrames(2);
  EXPECT_FALSE(game.IsShown("PlayerCard"));
  EXPECT_EQ(game.Sent().Count(ServerAction::OpenPlayerCard) + game.Sent().Count(ServerAction::OpenPlayerCardById),
            requests);
}

TEST(Moderation, APlayerReportsALineAndOnlyAModeratorsInboxListsIt) {
  Journey game(ChatOn());
  ScriptedPlayer bob = game.Join("Bob");
  ScriptedPlayer mod = game.Join("Mod", R"({"moderator": true})");
  // The tags have to survive as plain text in both the report window and the moderator's inbox.
  Say(bob, "buy <b>gold</b> cheap");
  game.RunFrames(3);
  const int lineId = LastLineId(game);
  game.Tap("Chat/Line1");
  EXPECT_FALSE(game.IsShown("ChatMenu/Ban"));
  game.Tap("ChatMenu/Report");
  EXPECT_EQ(game.Text("Report/Reported"), "\"Bob: buy <b>gold</b> cheap\"");
  game.Shot("chat_report");
  game.Tap("Report/Confirm");
  EXPECT_EQ(game.Sent().Last(ServerAction::ReportChat).getInt(), lineId);
  EXPECT_FALSE(game.IsShown("Report"));

  // A moderator's client asks for the list once a second, so this is long enough for at least two
  // requests if the client wrongly took the player for one.
  game.RunFor(2.5);
  EXPECT_FALSE(game.IsShown("Chat/ReportsButton")) << "a player has no inbox";
  EXPECT_EQ(game.Sent().Count(ServerAction::RequestReportsForModerator), 0);
  // Both send the same request. The player without the moderator flag gets no answer at all, not
  // an empty list.
  bob.Send(ServerAction::RequestReportsForModerator);
  mod.Send(ServerAction::RequestReportsForModerator);
  EXPECT_EQ(bob.Received().Count(ServerEvent::getReportsModerator), 0);
  PacketReadRequest inbox = mod.Received().Last(ServerEvent::getReportsModerator);
  // The reads below take the fields of one entry in order, so they mean nothing unless the count
  // is 1. An entry holds the line's id, its author's account id and the text with the name in
  // front.
  ASSERT_EQ(inbox.getInt(), 1);
  EXPECT_EQ(inbox.getInt(), lineId);
  EXPECT_EQ(inbox.getInt(), bob.GetSession().Account().at("id").get<int>());
  EXPECT_EQ(inbox.getString(), "Bob: buy <b>gold</b> cheap");

  // While banned, a player has no Report in the menu.
  game.Push(ServerEvent::getChatBanInfo, PacketWriteRequest().addInt(5));
  // The ban was pushed to the client alone, so what is checked here is the client's menu, not a
  // refusal by the server.
  game.Tap("Chat/Line1");
  EXPECT_FALSE(game.IsShown("ChatMenu/Report"));
}

TEST(Moderation, AReportReachesTheModeratorsBadgeAndInboxAndEndsInABan) {
  Journey game(ChatOn(R"({"moderator": true})"));
  ScriptedPlayer bob = game.Join("Bob");
  ScriptedPlayer carol = game.Join("Carol");
  EXPECT_TRUE(game.IsShown("Chat/ReportsButton"));
  EXPECT_FALSE(game.IsShown("Chat/ReportsButton/Badge"));
  Say(bob, "play another game, it is better", ChatType::World);
  game.RunFrames(3);
  const int lineId = LastLineId(game);
  game.Tap("Chat/Line1");
  // A moderator's menu offers Ban in the place of Report.
  EXPECT_TRUE(game.IsShown("ChatMenu/Ban"));
  EXPECT_FALSE(game.IsShown("ChatMenu/Report"));
  game.Tap("ChatMenu/Close");

  carol.Send(ServerAction::ReportChat, PacketWriteRequest().addInt(lineId));
  // Longer than the one second between two requests for the list, so the report has reached the
  // badge by now.
  game.RunFor(1.5);
  EXPECT_EQ(game.Text("Chat/ReportsButton/Badge"), "1");
  game.Tap("Chat/ReportsButton");
  EXPECT_FALSE(game.IsShown("Chat/ReportsButton/Badge"));
  EXPECT_EQ(game.Text("ReportsInbox/Report/Text"), "Bob: play another game, it is better");
  EXPECT_EQ(game.Text("ReportsInbox/Report/Age"), "0 min. ago");
  game.Shot("chat_reports_inbox");

  game.Tap("ReportsInbox/Report/BanButton");
  // The history is asked for by the chat line, not by the player, as the ban is too.
  EXPECT_EQ(game.Sent().Last(ServerAction::RequestBanHistory).getInt(), lineId);
  game.WaitUntil("the history", [&] { return game.Text("BanTool/History").find("Bob") != std::string::npos; });
  EXPECT_FALSE(dynamic_cast<ui::Button&>(game.Find("BanTool/BanButton")).IsInteractable());
  SetReason(game, 3);
  // The guidance stays Russian although this journey runs in English.
  EXPECT_THAT(game.Text("BanTool/Guidance"), HasSubstr("Реклама другой игры"));
  EXPECT_THAT(game.Text("BanTool/Guidance"), HasSubstr("Если не уверен - не бань."));
  game.Shot("chat_ban_tool");
  // Going back to no reason has to switch the button off again, or a ban could leave without one.
  SetReason(game, 0);
  EXPECT_FALSE(dynamic_cast<ui::Button&>(game.Find("BanTool/BanButton")).IsInteractable());
  SetReason(game, 3);
  game.Tap("BanTool/BanButton");
  PacketReadRequest ban = game.Sent().Last(ServerAction::BanChat);
  EXPECT_EQ(ban.getInt(), lineId);
  EXPECT_EQ(ban.getInt(), 2) << "the reasons travel from 0";
  game.RunFor(1.5);
  EXPECT_EQ(bob.Received().Last(ServerEvent::getChatBanInfo).getInt(), 120);
  // The ban settles the report, so the next list comes without it and empties the inbox while it
  // is open.
  EXPECT_TRUE(game.IsShown("ReportsInbox/Empty")) << "the open inbox follows the next list";
  EXPECT_THAT(game.Text("Chat/Lines"), HasSubstr("Bob is banned from the chat"));
}

TEST(Moderation, TheBadgeCountsReportsSinceTheInboxWasLastOpened) {
  // A moderator by the login alone, whom the server sends no lists of its own.
  JourneyOptions options = ChatOn();
  // The flag is set only in the login's answer, so the client acts as a moderator while the
  // server's account is not one. The pushed lists are then the only ones, and the counts below are
  // exact.
  options.answer = [](Server::LoginAnswer& answer) { answer.isModerator = true; };
  Journey game(options);
  Chat& chat = *Chat::Instance();
  // Builds a list with one entry for each age in seconds. Ids go by position from 10, so the same
  // report keeps its id when a longer list is pushed later.
  const auto reports = [](std::vector<int> ages) {
    PacketWriteRequest list;
    list.addInt(static_cast<int>(ages.size()));
    for (size_t i = 0; i < ages.size(); ++i)
      list.addInt(static_cast<int>(i) + 10).addInt(4).addString("x").addInt(ages[i]);
    return list;
  };
  // Older than the game itself, and two and a half minutes old: both are new to a moderator who has not looked.
  game.Push(ServerEvent::getReportsModerator, reports({100000, 150}));
  EXPECT_EQ(chat.UnseenReports(), 2);
  game.Tap("Chat/ReportsButton");
  // 150 seconds are two and a half minutes, shown as 2 because part of a minute is dropped. It
  // stands first although the list was sent with the older report ahead of it.
  EXPECT_EQ(game.Text("ReportsInbox/Report/Age"), "2 min. ago") << "the newest first";
  game.Tap("ReportsInbox/Close");
  game.Push(ServerEvent::getReportsModerator, reports({100000, 150}));
  // The same two reports arrive again, but both are older than the opening of the inbox and no
  // longer count.
  EXPECT_EQ(chat.UnseenReports(), 0);
  EXPECT_FALSE(game.IsShown("Chat/ReportsButton/Badge"));
  game.Push(ServerEvent::getReportsModerator, reports({100000, 150, 0}));
  // Of the three, only the report with age 0 came after the inbox was opened.
  EXPECT_EQ(game.Text("Chat/ReportsButton/Badge"), "1");
  game.Push(ServerEvent::getReportsModerator, reports({}));
  EXPECT_FALSE(game.IsShown("Chat/ReportsButton/Badge"));
  const int asked = game.Sent().Count(ServerAction::RequestReportsForModerator);
  // Three periods and a small margin, so that the third request is not lost to the rounding of
  // frame times.
  game.RunFor(3.05);
  EXPECT_EQ(game.Sent().Count(ServerAction::RequestReportsForModerator) - asked, 3) << "once a second";
}

// The card, the transfer, the report and the inbox in every language, where a label that is cut short fails.
class CardScreensIn : public testing::TestWithParam<LanguageType> {};

TEST_P(CardScreensIn, Fit) {
  Journey game(ChatOn(R"({"moderator": true})", GetParam()));
  // The code goes into the names of the shots, so the languages do not overwrite one another. A
  // language not listed here would fall to "en".
  const std::string code = GetParam() == LanguageType::German    ? "de"
                           : GetParam() == LanguageType::Russian ? "ru"
                           : GetParam() == LanguageType::Spanish ? "es"
                                                                 : "en";
  // The long name strains the labels, and VIP level 3 brings up the platinum badge.
  ScriptedPlayer other =
      game.Join("Ганс-Вильгельм фон Штайн", R"({"vipLevel": 3, "vipExpires": 253402300799000, "level": 12})");
  ScriptedPlayer carol = game.Join("Carol");
  StandNear(game, other);
  Say(other, "Кто хочет в другую игру? Там лучше, пошли все туда!", ChatType::World);
  game.RunFrames(3);
  // LastLineId reads what the player has received, so the frames above must run first or there is
  // no line to report.
  carol.Send(ServerAction::ReportChat, PacketWriteRequest().addInt(LastLineId(game)));

  game.Tap("PlayerButtons/PlayerCardButton");
  game.WaitUntil("the card", [&] { return game.IsShown("PlayerCard/Content"); });
  EXPECT_TRUE(game.IsShown("PlayerCard/VipBadge/Platinum"));
  game.Shot("player_card_" + code);
  game.Tap("PlayerCard/TransferButton");
  game.Shot("player_card_transfer_" + code);
  // The transfer closes first, which leads back to the card, and then the card itself closes.
  game.Tap("Transfer/Close", "PlayerCard/Close");

  game.Tap("Chat/Line1");
  game.Shot("chat_menu_" + code);
  // Called directly because a moderator's menu has no Report button to tap, yet the window has to
  // be checked in each language. It works on the line whose menu was just opened.
  Chat::Instance()->ReportChat();
  game.RunFrames(2);
  game.Shot("chat_report_" + code);
  game.Tap("Report/Cancel");

  game.WaitUntil("the badge", [&] { return game.IsShown("Chat/ReportsButton/Badge"); });
  game.Shot("chat_reports_badge_" + code);
  game.Tap("Chat/ReportsButton");
  game.Shot("chat_reports_inbox_" + code);
  game.Tap("ReportsInbox/Report/BanButton");
  SetReason(game, 4);
  // The shot waits for the history, so that its text is laid out together with the guidance.
  game.WaitUntil("the history", [&] { return !game.Text("BanTool/History").empty(); });
  game.Shot("chat_ban_tool_" + code);
}

INSTANTIATE_TEST_SUITE_P(Languages, CardScreensIn,
                         testing::Values(LanguageType::English, LanguageType::Russian, LanguageType::German,
                                         LanguageType::Spanish));

}  // namespace
}  // namespace Velmora
