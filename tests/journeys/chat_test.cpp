// The chat against a second player: lines both ways, the line menu, the ignore list, the World pause and bans.

#include <nlohmann/json.hpp>

#include <chrono>
#include <ctime>

#include "engine/services/prefs.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/scroll_view.h"
#include "other_players/enemie_canvas_script.h"
#include "other_players/enemie_script.h"
#include "other_players/enemies.h"
#include "player/player.h"
#include "protocol/network.h"
#include "protocol/wire/alt_server.h"
#include "server/modules/presence.h"
#include "social/chat/chat.h"
#include "support/journey.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The packet holds the text first and the channel after it as an int. The line takes the full way
// through the server, so a caller runs a few frames before it looks for the line in the game's
// chat.
void Say(ScriptedPlayer& player, const std::string& text, ChatType channel = ChatType::Near) {
  player.Send(ServerAction::SendChatMessage, PacketWriteRequest().addString(text).addInt(static_cast<int>(channel)));
}

// The texts of the chat lines that a scripted player has heard, oldest first.
std::vector<std::string> Heard(const ScriptedPlayer& player) {
  std::vector<std::string> texts;
  // Each message is a copy, because reading moves through its fields one by one. The text is the
  // fourth field, behind the id, the channel and the nickname (the flood test below writes the
  // same order), so those three have to be read off first.
  for (PacketReadRequest message : player.Received().All(ServerEvent::getChatMessage)) {
    message.getInt();
    message.getInt();
    message.getString();
    texts.push_back(message.getString());
  }
  return texts;
}

JourneyOptions ChatOn(std::string ignored = {}) {
  // The list is captured by value, since the function that received it has returned by the time
  // the journey calls this.
  return {.prepare = [ignored] {
    Prefs::SetInt("isChatActive", 1);
    if (!ignored.empty()) Prefs::SetString("IgnoreListChat", ignored);
  }};
}

// The bubble over a second player who stands by the player and reports every frame.
const EnemieCanvasScript& Bubble(Journey& game, ScriptedPlayer& other) {
  // The callback holds a reference to the caller's player, so that player has to stay alive for as
  // long as the game runs frames.
  game.EveryFrame([&] { other.ReportOnFoot(Server::Presence::kStartPosition + Vec3(5, 0, -3), {0, 270, 0}); });
  const Enemies& registry = *game.GetPlayer().enemies;
  // The record is missing until the game has learnt of the other player, and it is filled in
  // steps. Waiting for both flags is what makes the unchecked dereference in the return below
  // valid.
  game.WaitUntil("the other player", [&] {
    const Enemie* record = registry.FindPlayer(other.Id());
    return record && record->isInit && record->isInitPosition;
  });
  return *registry.FindPlayer(other.Id())->enemieScript->enemieCanvasScript;
}

TEST(Chat, TwoPlayersTalkAndOneIgnoresTheOther) {
  Journey game(ChatOn());
  // The nickname holds a markup tag and both separators of the stored ignore list, ';' between
  // entries and '*' between id and name. It therefore tests drawing and storing at once.
  ScriptedPlayer bob = game.Join("<b>Bob;*");
  const int bobAccount = bob.GetSession().Account().at("id");
  const EnemieCanvasScript& bubble = Bubble(game, bob);

  Say(bob, "<color=red>x");
  game.RunFrames(3);
  EXPECT_THAT(game.Text("Chat/Lines"), HasSubstr("<b>Bob;*: <color=red>x"));
  EXPECT_TRUE(bubble.IsChatShown());
  EXPECT_EQ(bubble.textMeshChat->PlainText(), "<color=red>x");

  game.Press(Key::Enter);
  game.Type("Hello, Bob");
  game.Press(Key::Enter);
  // The server sends a line back to its speaker too, so Bob's log starts with his own line.
  EXPECT_THAT(Heard(bob), ElementsAre("<color=red>x", "Hello, Bob"));
  EXPECT_THAT(game.Text("Chat/Lines"), HasSubstr(game.GetNetwork().startName + ": Hello, Bob"));
  EXPECT_EQ(Chat::Instance()->Field().GetText(), "");
  game.Shot("chat_two_players");

  // Line0 is the chat's own rules line, so the first line that a player speaks is Line1.
  game.Tap("Chat/Line1");
  EXPECT_EQ(game.Text("ChatMenu/Title"), "<b>Bob;*");
  game.Shot("chat_line_menu");
  game.Tap("ChatMenu/Ignore");
  // The separators are dropped from the name before it is stored, or the entry could not be split
  // again: for account 42 the list reads "42*<b>Bob". The tag stays, as it does not disturb the
  // format.
  EXPECT_EQ(Prefs::GetString("IgnoreListChat"), std::to_string(bobAccount) + "*<b>Bob");
  EXPECT_THAT(game.Text("Chat/Lines"), Not(HasSubstr("<b>Bob;*:")));
  // The bubble of the first line has to run out before the next check. Otherwise a bubble still up
  // from "<color=red>x" could not be told from one opened by the ignored line.
  game.RunFor(10.5);
  EXPECT_FALSE(bubble.IsChatShown());
  Say(bob, "Are you there?");
  game.RunFrames(3);
  EXPECT_THAT(game.Text("Chat/Lines"), Not(HasSubstr("Are you there?")));
  EXPECT_FALSE(bubble.IsChatShown());

  game.Tap("Chat/IgnoreListButton");
  EXPECT_EQ(game.Text("IgnoreList/Entry/Title"), "<b>Bob (" + std::to_string(bobAccount) + " )");
  game.Shot("chat_ignore_list");
  game.Tap("IgnoreList/Entry/Delete");
  EXPECT_TRUE(game.IsShown("IgnoreList/Empty"));
  EXPECT_EQ(Prefs::GetString("IgnoreListChat"), "");
  game.Tap("IgnoreList/Close");
  // The line spoken while Bob was ignored appears once his entry is deleted. Ignoring thus hides
  // lines when they are shown and does not discard them on arrival.
  EXPECT_THAT(game.Text("Chat/Lines"), HasSubstr("<b>Bob;*: Are you there?"));
}

TEST(Chat, EnterOpensTheChatThatWasSwitchedOffAndFadesAfterQuiet) {
  Journey game;
  EXPECT_FALSE(game.IsShown("Chat/Field"));
  EXPECT_TRUE(game.IsShown("ShowChat"));
  game.Press(Key::Enter);
  EXPECT_TRUE(game.IsShown("Chat/Field"));
  EXPECT_EQ(Prefs::GetInt("isChatActive"), 1);
  // A line of spaces only counts as empty: Enter closes the field, and nothing goes to the server.
  game.Type("   ");
  game.Press(Key::Enter);
  EXPECT_EQ(game.Sent().Count(ServerAction::SendChatMessage), 0);
  // The Enter that closed the field does not open it again.
  EXPECT_FALSE(Chat::Instance()->Field().HasFocus());

  game.RunFor(Chat::kFadeSeconds + 0.5);
  EXPECT_FALSE(game.IsShown("Chat/Line0"));
  game.Press(Key::Enter);
  // Opening the field brings faded lines back, so fading hides them without removing them from the
  // list.
  EXPECT_TRUE(game.IsShown("Chat/Line0"));
  game.Press(Key::Escape);
  game.Tap("Chat/HideChat");
  EXPECT_FALSE(game.IsShown("Chat/Field"));
  EXPECT_EQ(Prefs::GetInt("isChatActive"), 0);
}

TEST(Chat, TheRulesFollowTheLanguageButPlayersLinesStayAsWritten) {
  Journey game(ChatOn());
  ScriptedPlayer bob = game.Join("Bob");
  Say(bob, "Hello there");
  game.RunFrames(3);
  EXPECT_THAT(game.Text("Chat/Lines"), HasSubstr("Be kind."));

  // The language changes while lines are already on screen, so the rules line has to be translated
  // again in place, next to Bob's line, which keeps its wording.
  game.Tap("OpenSettings", "Language/German", "Phone/Close");
  game.RunFrames(2);
  EXPECT_THAT(game.Text("Chat/Lines"), HasSubstr("Sei freundlich."));
  EXPECT_THAT(game.Text("Chat/Lines"), Not(HasSubstr("Be kind.")));
  EXPECT_THAT(game.Text("Chat/Lines"), HasSubstr("Hello there"));
  game.Shot("chat_rules_de");
}

TEST(Chat, StoredIgnoreEntriesThatAreNotAnIdAndANameAreSkipped) {
  // Split at ';' this gives five entries. "abc*Eve" has no number as its id, "7*x*y" has one '*'
  // too many, and the fourth is empty, so these three are dropped. "12*Ann" and "-3*Cy" stay, a
  // negative id being a valid number.
  Journey game(ChatOn("abc*Eve;12*Ann;7*x*y;;-3*Cy"));
  EXPECT_THAT(Chat::Instance()->IgnoreList, ElementsAre(12, -3));
  game.Tap("Chat/IgnoreListButton");
  EXPECT_EQ(game.Text("IgnoreList/Entries"), "Ann (12 ) Cy (-3 )");
}

TEST(Chat, TheWorldChannelPausesForAMinuteAndClanFallsBackToNear) {
  Journey game(ChatOn());
  ScriptedPlayer bob = game.Join("Bob");
  EXPECT_FALSE(game.Find("Chat/Clan").IsInteractable());
  // The button is off for a player without a clan, but code can still ask for the channel. The
  // setter itself has to turn that into Near.
  Chat::Instance()->SetChatType(ChatType::Clan);
  EXPECT_EQ(Chat::Instance()->chatType, ChatType::Near);

  // Out of earshot, Bob hears the World channel only.
  bob.ReportOnFoot(game.Position() + Vec3(400, 0, 0), {});
  game.Press(Key::Enter);
  game.Type("Is anyone near?");
  game.Press(Key::Enter);
  game.Tap("Chat/World", "Chat/WorldField");
  game.Type("Anyone selling a car?");
  game.Press(Key::Enter);
  EXPECT_THAT(Heard(bob), ElementsAre("Anyone selling a car?"));
  EXPECT_EQ(game.Text("Chat/Pause"), "60 ...");
  game.Shot("chat_world_pause");
  // Of the 60 seconds about 39.8 are left, which the label shows as 40.
  game.RunFor(20.2);
  EXPECT_EQ(game.Text("Chat/Pause"), "40 ...");
  // Leaving the channel and coming back must not restart or clear the pause. The 40 seconds run
  // below then bring the total to 60.2, just past its end.
  game.Tap("Chat/Near");
  game.Tap("Chat/World");
  EXPECT_EQ(game.Text("Chat/Pause"), "40 ...");
  game.RunFor(40);
  EXPECT_TRUE(game.IsShown("Chat/WorldField"));
  EXPECT_FALSE(game.IsShown("Chat/Pause"));
}

TEST(Chat, AnAdministratorPausesForASecondAndSeesTheOriginShift) {
  JourneyOptions options = ChatOn();
  options.admin = true;
  Journey game(options);
  game.Tap("Chat/World", "Chat/WorldField");
  game.Type("Restart in five minutes");
  game.Press(Key::Enter);
  EXPECT_EQ(game.Text("Chat/Pause"), "1 ...");
  game.RunFor(1.1);
  EXPECT_TRUE(game.IsShown("Chat/WorldField"));

  game.GetPlayer().OnDifferencePosition(Vec3(1000, 0, 0));
  EXPECT_THAT(game.Text("Chat/Lines"), HasSubstr("EDITOR: Update World Position Difference"));
}

TEST(Chat, ABanHidesTheInputAndItsEndBringsBackThatOfAnyChannel) {
  Journey game(ChatOn());
  game.Tap("Chat/World");
  // The 61 is in minutes and is shown as 2 h, because hours are rounded up. Exactly 60 is still
  // shown in minutes, as the next push checks.
  game.Push(ServerEvent::failChatWrite, PacketWriteRequest().addInt(2).addInt(61));
  EXPECT_FALSE(game.IsShown("Chat/WorldField"));
  EXPECT_EQ(game.Text("Chat/BanField"), "You are banned from the chat for 2 h.");
  game.Shot("chat_banned");
  game.Push(ServerEvent::getChatBanInfo, PacketWriteRequest().addInt(60));
  EXPECT_EQ(game.Text("Chat/BanField"), "You are banned from the chat for 60 min.");
  // The log is emptied so that the count below covers only the requests of this one interval.
  game.Sent().Clear();
  game.RunFor(Chat::kBanCheckSeconds + 0.1);
  EXPECT_EQ(game.Sent().Count(ServerAction::CheckChatBanInfo), 1);
  // The largest int divided by 60 is 35,791,394.1, rounded up to 35,791,395. Rounding up by first
  // adding 59 to the minutes would overflow an int here.
  game.Push(ServerEvent::getChatBanInfo, PacketWriteRequest().addInt(std::numeric_limits<int32_t>::max()));
  EXPECT_EQ(game.Text("Chat/BanField"), "You are banned from the chat for 35791395 h.");

  // Zero minutes mean that the ban is over. World was chosen before the ban, so its field returns
  // and not that of Near.
  game.Push(ServerEvent::getChatBanInfo, PacketWriteRequest().addInt(0));
  EXPECT_FALSE(game.IsShown("Chat/BanField"));
  EXPECT_TRUE(game.IsShown("Chat/WorldField"));

  // Code 1 comes without a time and shows the switched-off notice. A ban time that arrives
  // afterwards must not replace that notice.
  game.Push(ServerEvent::failChatWrite, PacketWriteRequest().addInt(1));
  game.Push(ServerEvent::getChatBanInfo, PacketWriteRequest().addInt(5));
  EXPECT_TRUE(game.IsShown("Chat/ChatOff"));
  EXPECT_FALSE(game.IsShown("Chat/BanField") || game.IsShown("Chat/WorldField"));
}

TEST(Chat, ABanNoticeCarriesItsDetailsAndATagOnlyWithAClan) {
  Journey game(ChatOn());
  const auto notice = [](int clan) {
    PacketWriteRequest message;
    message.addInt(90).addInt(1).addString("Moderator").addString("Eve is banned").addInt(-777).addInt(-777);
    message.addInt(clan);
    // What follows the clan id depends on it: a notice with -1 carries the text, nickname, reason
    // and duration of the ban, in that order, and one with a clan carries the clan's tag.
    if (clan == -1) message.addString("spam, spam").addString("<b>Eve").addString("Advertising").addString("3 days");
    if (clan != -1) message.addString("MOD");
    return message;
  };
  game.Push(ServerEvent::getChatMessage, notice(4));
  game.Push(ServerEvent::getChatMessage, notice(-1));
  // Ann has no clan either, but her packet ends at the -1. A -1 alone therefore does not announce
  // ban details; the sender's id of -777 sets the notices apart.
  game.Push(ServerEvent::getChatMessage,
            PacketWriteRequest().addInt(91).addInt(0).addString("Ann").addString("hi").addInt(3).addInt(30).addInt(-1));
  const auto& lines = Chat::Instance()->Messages(ChatType::Near);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(std::tuple(lines[1].ClanMiniName, lines[1].BanInfoReason), std::tuple("MOD", ""));
  EXPECT_EQ(std::tuple(lines[2].ClanMiniName, lines[2].BanInfoNick, lines[2].BanInfoText, lines[2].BanInfoTime),
            std::tuple("", "<b>Eve", "spam, spam", "3 days"));
  EXPECT_EQ(std::tuple(lines[3].Nick, lines[3].Text, lines[3].UserIdBd), std::tuple("Ann", "hi", 30));

  EXPECT_FALSE(game.IsShown("Chat/Line1/BanInfo"));
  game.Tap("Chat/Line2/BanInfo");
  EXPECT_THAT(game.Text("BanDetails/Text"), HasSubstr("<b>Eve: spam, spam\nReason: Advertising\nFor: 3 days"));
  game.Shot("chat_ban_details");
  game.Tap("Chat/Line2");
  EXPECT_FALSE(game.IsShown("ChatMenu"));
}

TEST(Chat, ChannelsKeepTheirNewestLines) {
  Journey game(ChatOn());
  Chat& chat = *Chat::Instance();
  // Lines go straight into the chat, past the network, so the channel rules are tested without the
  // server's own choice of who hears what.
  const auto post = [&](int id, ChatType channel) {
    chat.AddChatMessage(id, "Eve", "line " + std::to_string(id), 5, 500, "EV", static_cast<int>(channel));
  };
  post(1, ChatType::Clan);
  post(2, ChatType::Info);
  post(3, ChatType::Near);
  post(4, ChatType::Vip);
  const auto ids = [&](ChatType channel) {
    std::vector<int> found;
    for (const ChatMessage& message : chat.Messages(channel)) found.push_back(message.MessageId);
    return found;
  };
  // The four lists show how channels mix: an Info line reaches all of them, a Near line stays in
  // Near, a Clan line is left out of Vip, and a Vip line is left out of Clan.
  EXPECT_THAT(ids(ChatType::Near), ElementsAre(-1, 1, 2, 3, 4));  // after the rules
  EXPECT_THAT(ids(ChatType::World), ElementsAre(-1, 1, 2, 4));
  EXPECT_THAT(ids(ChatType::Clan), ElementsAre(-1, 1, 2));
  EXPECT_THAT(ids(ChatType::Vip), ElementsAre(-1, 2, 4));

  for (int id = 5; id < 40; ++id) post(id, ChatType::Near);
  // Near held 5 entries, and 35 more make 40. The newest 29 stay, ids 11 to 39, so the rules line
  // has been pushed out as well.
  EXPECT_EQ(chat.Messages(ChatType::Near).size(), 29u);
  EXPECT_EQ(chat.Messages(ChatType::Near).front().MessageId, 11);
  game.RunFrames();  // the lines are laid out at the end of the frame
  EXPECT_THAT(game.Text("Chat/Lines"), HasSubstr("[EV] Eve: line 39"));

  // No menu for the mayor, staff, the system or oneself; one for anybody else.
  for (const int account : {111111, 0, 1102, 119486, -999, -888, -777, -666, -10, game.GetNetwork().userId}) {
    chat.ClickChat(1, 2, account, 0, "", "Someone", "hi");
    EXPECT_FALSE(game.IsShown("ChatMenu")) << account;
  }
  chat.ClickChat(1, 2, 500, 0, "EV", "Eve", "hi");
  EXPECT_EQ(game.Text("ChatMenu/Title"), "[EV] Eve");
}

// The processor time that this thread has used, in milliseconds.
double ThreadMilliseconds() {
  timespec now{};
  // This clock counts the calling thread alone, so it has to be read on the thread that runs the
  // frames. 2 s and 500,000,000 ns come out as 2,500 ms.
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// A flood of lines that the reader took in while the game was held up, which all arrive in one frame, is shown within
// a few frames, none of them long, and the chat then looks as if the lines had come one by one.
TEST(Chat, AFloodOfLinesLeavesNoLongFrame) {
  constexpr int kLines = 20'000;
#if defined(__SANITIZE_ADDRESS__)
  // The game's own code is unoptimised there, and under the sanitizers every frame takes several times as long.
  constexpr double kLongestMs = 150;
#else
  constexpr double kLongestMs = 50;
#endif
  Journey game(ChatOn());
  Server::Session& session = game.GetSession();
  for (int id = 1; id <= kLines; ++id) {
    // Odd ids go to Near and even ones to World. World lines are listed in Near as well, so the
    // Near list receives every id, and its last entry can be compared with 20,000.
    const ChatType channel = id % 2 ? ChatType::Near : ChatType::World;
    session.Send(ServerEvent::getChatMessage, PacketWriteRequest()
                                                  .addInt(id)
                                                  .addInt(static_cast<int>(channel))
                                                  .addString("Eve")
                                                  .addString("flood " + std::to_string(id))
                                                  .addInt(5)
                                                  .addInt(500)
                                                  .addInt(-1));
  }
  AltServer& transport = *game.GetNetwork().altServer;
  // Every pass reads at most READ_WRITE_SIZE bytes; the flood is well below 2,000 of them.
  for (int pass = 0; pass < 2'000; ++pass) transport.ReadPass();

  // Each frame is timed by the processor time of the game's thread, which is the game's own work: the clock on the wall
  // also counts the time that a loaded machine gives to other programs, and made the limit fail now and then.
  const std::deque<ChatMessage>& near = Chat::Instance()->Messages(ChatType::Near);
  std::vector<double> frames, walls;
  // The cap of 300 frames turns a flood that never finishes into a failed assertion below instead
  // of an endless loop.
  while (near.back().MessageId != kLines && frames.size() < 300) {
    const auto start = std::chrono::steady_clock::now();
    const double worked = ThreadMilliseconds();
    game.RunFrames();
    frames.push_back(ThreadMilliseconds() - worked);
    walls.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  ASSERT_EQ(near.back().MessageId, kLines) << "the flood was still being shown after " << frames.size() << " frames";
  const double longest = *std::ranges::max_element(frames);
  fmt::print("{} lines shown in {} frames, the longest {:.1f} ms of work ({:.1f} ms on the clock)\n", kLines,
             frames.size(), longest, *std::ranges::max_element(walls));
  EXPECT_LT(longest, kLongestMs);
  EXPECT_LE(frames.size(), 90u);

  game.RunFrames();
  EXPECT_EQ(near.size(), Chat::kListLimit - 1);
  // Being one short of the limit, the list holds 29 lines: with a limit of 30 they are ids 19,972
  // to 20,000, shown as Line0 to Line28.
  EXPECT_EQ(game.Text("Chat/Line0"), fmt::format("Eve: flood {}", kLines - Chat::kListLimit + 2));
  EXPECT_EQ(game.Text("Chat/Line28"), fmt::format("Eve: flood {}", kLines));
  EXPECT_FALSE(game.IsShown("Chat/Line29"));
  const auto& view = dynamic_cast<const ui::ScrollView&>(game.Find("Chat/Lines"));
  // The lines have to overflow the view; if they all fitted, a position of 0 would say nothing
  // about scrolling.
  EXPECT_GT(view.Range().y, 0);
  EXPECT_EQ(view.NormalizedPosition().y, 0) << "the newest line is in view";
}

}  // namespace
}  // namespace Velmora
