// Clans: founding one, a second player asking to join and being accepted, ranks and rights, money paid in, the
// upgrade of the member limit, the clan channel, the tag on the plate, leaving and deleting.

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/format.h"
#include "engine/services/prefs.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/input_field.h"
#include "navigation/strelka.h"
#include "other_players/enemie.h"
#include "other_players/enemie_canvas_script.h"
#include "other_players/enemies.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "protocol/wire/clan_codes.h"
#include "server/modules/clans.h"
#include "server/modules/presence.h"
#include "social/card/player_card.h"
#include "social/chat/chat.h"
#include "social/clans/clan_controller.h"
#include "social/clans/ui_clan.h"
#include "social/clans/ui_clan_views.h"
#include "support/journey.h"

namespace Velmora {
namespace {

// Several expectations are worked out from these figures, such as 50 of 100 diamonds being left
// after a booster, and coins that cover the founding price plus a deposit of 60,000. Lowering them
// breaks tests that do not mention this constant.
constexpr const char* kFounder = R"({"level": 30, "money": 1000000, "diamonds": 100})";
const Vec3 kBeside = Server::Presence::kStartPosition + Vec3(3, 0, 2);

// The server runs inside the test, so this is its live state. A test may read or overwrite it, but
// a direct write tells the client nothing: the card has to be opened again, or an event pushed,
// before the game shows the change.
Server::Clans& ClansOf(Journey& game) { return game.GetServer().Get<Server::Clans>(); }
int ClanId(Journey& game) { return game.GetNetwork().startClanId; }

// The player is captured by reference and has to outlive the frames that the game runs. Reporting
// every frame keeps the second player in place beside the start position, so that the plate can be
// seen.
void KeepBeside(Journey& game, ScriptedPlayer& other) {
  game.EveryFrame([&other] { other.ReportOnFoot(kBeside, {0, 270, 0}); });
}

void OpenClanTab(Journey& game) {
  // The HUD button is tapped only while the phone is closed, so this works from either state.
  // Closing the phone first and then calling this is how the tests load a card afresh.
  if (!game.GetPlayer().playerUI->isMobile()) game.Tap("Hud/Phone");
  game.Tap("Clans");
}

void TypeInto(Journey& game, std::string_view path, const std::string& text) {
  // The text replaces what the field held and does not pass through key presses. The two frames
  // let the form react, for example by filling in the tag or enabling a button, before the caller
  // looks.
  game.Find(path).GetObject().Require<ui::InputField>().SetText(text);
  game.RunFrames(2);
}

// Founds a closed clan of type 1 named as given, and waits for its card.
void Found(Journey& game, const std::string& name, const std::string& tag) {
  OpenClanTab(game);
  game.WaitUntil("the top", [&] { return game.IsShown("ClansPage/TopPanel"); });
  game.Tap("ClansPage/Menu1/Create", "TypeChoice/Type1");
  TypeInto(game, "Form/Name", name);
  // The tag is made of the first five letters of the name in capitals, with spaces left out: "Tow
  // Kings" gives "TOWKI", and "Ночные волки" gives "НОЧНЫ".
  EXPECT_EQ(game.Text("Form/Tag"), tag) << "the name fills in the tag";
  // In this dropdown 1 means closed and 0 means open. Callers rely on the closed clan, for
  // instance to see a request wait for the leader.
  game.Find("Form/Open").GetObject().Require<ui::Dropdown>().SetValue(1);
  game.RunFrames(2);
  game.Tap("Form/CreateClan");
  game.Tap("FormConfirm/Confirm");
  // Both conditions are needed: callers read the clan id straight after this returns and also tap
  // buttons on the card.
  game.WaitUntil("the new clan's card", [&] { return ClanId(game) != kNoClanId && game.IsShown("ClansPage/Card"); });
}

Clans::UI_Clan::Views& ViewsOf(Journey& game) { return *game.GetPlayer().Find<Clans::UI_Clan>()->views; }

// The shown history line of that action, or null.
const Clans::Clan_History_Panel_Line* HistoryLine(Journey& game, const char* actionTerm) {
  // Hidden lines are skipped, and the text is compared by its beginning only, because some actions
  // add a detail such as a rank name behind the translated term. The first match wins. The pointer
  // leads into the views' own list, so it should be used before the history is rebuilt.
  for (const Clans::Clan_History_Panel_Line& line : ViewsOf(game).CardClan_history_lines_list)
    if (line.action->GetObject().IsShown() && line.action->GetText().starts_with(Translate(actionTerm))) return &line;
  return nullptr;
}

int CountEvents(const PacketLog<ServerEvent>& log, ServerEvent event) {
  // This counts over the whole log of the player. Waiting for exactly 1 therefore works only for
  // an event that the player has not received before.
  return static_cast<int>(log.All(event).size());
}

TEST(Clans, AFounderTakesInAMemberWhoPaysInAndBothTalkInTheClanChannel) {
  // The chat is switched on before the game starts, as the clan channel is used near the end of
  // this test.
  Journey game({.account = kFounder, .prepare = [] { Prefs::SetInt("isChatActive", 1); }});
  ScriptedPlayer bob = game.Join("Bob", R"({"money": 200000})");
  KeepBeside(game, bob);
  const int moneyBefore = game.GetPlayer().money;

  // The name fills the tag, and only the latest check counts.
  Found(game, "Ночные волки", "НОЧНЫ");
  EXPECT_EQ(game.GetNetwork().startClanRole, kClanLeader);
  EXPECT_EQ(game.GetPlayer().money, moneyBefore - kClanFoundingPrice) << "a free icon is drawn for a new clan";
  EXPECT_EQ(game.Text("Card/Name"), "Ночные волки [НОЧНЫ]");
  EXPECT_TRUE(game.IsShown("Card/Delete")) << "a leader alone may delete";
  EXPECT_FALSE(game.IsShown("Card/Exit"));
  const int clanId = ClanId(game);
  EXPECT_FALSE(ClansOf(game).FindClan(clanId)->at("open").get<bool>());

  // Bob asks to join the closed clan, and the leader accepts him.
  bob.Send(ServerAction::EnterClan, PacketWriteRequest().addInt(clanId));
  // The request has to be on the server before the phone is reopened, so that the card that loads
  // next already lists it.
  game.WaitUntil("bob's request", [&] { return ClansOf(game).FindClan(clanId)->at("requests").size() == 1; });
  game.Tap("Phone/Close");
  OpenClanTab(game);
  game.Tap("Card/Members");
  // The leader is Member0, and people who join or ask to join follow, so Bob is Member1 both as a
  // request and later as a member.
  EXPECT_EQ(game.Text("Member1/Role"), "") << "a request has no rank";
  EXPECT_TRUE(game.IsShown("Member1/Accept"));
  EXPECT_EQ(game.Text("Member1/Exp"), "");
  EXPECT_FALSE(game.IsShown("Member0/Kick")) << "nobody kicks the leader";
  game.Shot("clan_request");
  game.Tap("Member1/Accept");
  EXPECT_TRUE(game.IsShown("AcceptDialog")) << "accepting asks first";
  game.Tap("AcceptDialog/Confirm");
  game.WaitUntil("bob in the clan",
                 [&] { return CountEvents(bob.Received(), ServerEvent::getPlayerClanAcceptMy) == 1; });
  game.WaitForText("2 / 10");
  EXPECT_FALSE(game.IsShown("Card/Delete"));

  // Bob's plate carries the clan as the leader sees it.
  game.WaitUntil("bob's plate", [&] {
    const Enemie* record = game.GetPlayer().enemies->FindPlayer(bob.Id());
    return record && record->isInit && record->clan == "Ночные волки [НОЧНЫ]";
  });
  EXPECT_TRUE(game.Sees("Ночные волки [НОЧНЫ]"));

  // A member's line opens the player's card.
  game.Tap("Card/Members", "Member1");
  game.WaitUntil("bob's card", [&] { return game.IsShown("PlayerCard/Content"); });
  EXPECT_EQ(game.Text("PlayerCard/Nickname"), "Bob");
  game.Tap("PlayerCard/Close");

  // A rank and the right to remove members.
  game.Tap("Member1/Edit");
  // Rights are stored as the digits of one number: right 4 alone is 4, while 13 further down
  // stands for rights 1 and 3.
  game.Tap("MemberEditor/Role2", "MemberEditor/Right4");
  game.Shot("clan_member_editor");
  game.Tap("MemberEditor/Save");
  game.WaitUntil("bob's new rank", [&] { return CountEvents(bob.Received(), ServerEvent::getEditPlayerClanMy) == 1; });
  const Server::Json& member = ClansOf(game).FindClan(clanId)->at("members").at(1);
  EXPECT_EQ(member.at("role"), 2);
  EXPECT_EQ(member.at("rights"), 4);

  // The leader pays in: too little is refused on the client, enough is sent.
  game.Tap("Card/Deposit");
  TypeInto(game, "DepositDialog/Amount", "4999");
  EXPECT_FALSE(game.Find("DepositDialog/Send").IsInteractable());
  TypeInto(game, "DepositDialog/Amount", "60000");
  EXPECT_EQ(game.Text("DepositDialog/Preview"), "+ 17,142" + Translate("Game/AddExpClan"));
  game.Shot("clan_deposit");
  game.Tap("DepositDialog/Send", "DepositQuestion/Confirm");
  game.WaitForText("60,000");
  // The client's balance is checked against the full sum of spending, so a deposit charged twice,
  // or one charged for the refused 4,999, would show here.
  EXPECT_EQ(game.GetPlayer().money, moneyBefore - kClanFoundingPrice - 60000);

  // The member limit rises from 10 to 20 for 50,000 of the clan's money.
  game.Tap("Card/Upgrades");
  EXPECT_EQ(game.Text("Booster0/Title"), "Members: 10 → 20");
  game.Tap("Booster0/Buy", "BoosterConfirm/Confirm");
  game.WaitForText("2 / 20");
  // The deposit of 60,000 less the price of 50,000 leaves 10,000 in the clan.
  EXPECT_EQ(ClansOf(game).FindClan(clanId)->at("money"), 10000);
  game.Shot("clan_upgrades");
  game.Tap("Card/History");
  game.Shot("clan_history");

  // Each history line names who acted and shows its one parameter in the cell of its kind.
  const std::string bobName = fmt::format("Bob [{}]", bob.Id());
  const std::string founder = fmt::format("{} [{}]", game.GetNetwork().startName, game.GetNetwork().userId);
  // Founding, accepting, the deposit and the upgrade give one line each, and the single save in
  // the member editor gives two, one for the rank and one for the rights. The size is asserted so
  // that a missing line stops the test before the details are compared.
  ASSERT_EQ(ViewsOf(game).CardClan_history_lines_list.size(), 6u) << "the upgrade is in the history at once";
  struct Expected {
    const char* action;
    std::string text, amount;
  };
  // An empty string here means that the cell must be hidden, not merely blank. Names and plain
  // numbers belong in the first cell and money in the second, so in each row at most one of the
  // two is filled.
  for (const Expected& expected :
       {Expected{"Clan/History_create", "", ""}, Expected{"Clan/History_AcceptPlayer", bobName, ""},
        Expected{"Clan/History_EditRole", bobName, ""}, Expected{"Clan/History_EditPrava", bobName, ""},
        Expected{"Clan/History_add_moneys", "", "+ 60,000"}, Expected{"Clan/History_upgrade_max_players", "20", ""}}) {
    const Clans::Clan_History_Panel_Line* line = HistoryLine(game, expected.action);
    ASSERT_NE(line, nullptr) << expected.action;
    EXPECT_EQ(line->player->GetText(), founder) << expected.action;
    EXPECT_EQ(line->param_1_go->IsShown(), !expected.text.empty()) << expected.action;
    EXPECT_EQ(line->param_2_go->IsShown(), !expected.amount.empty()) << expected.action;
    EXPECT_EQ(line->param_1->GetText(), expected.text) << expected.action;
    EXPECT_EQ(line->param_2->GetText(), expected.amount) << expected.action;
  }
  // The clan is of type 1 and Bob was given rank 2. Rank names depend on the clan's type, so both
  // numbers go into the lookup.
  EXPECT_EQ(HistoryLine(game, "Clan/History_EditRole")->action->GetText(),
            Translate("Clan/History_EditRole") + " " + Clans::RankName(1, 2));

  // The clan channel carries a line each way.
  bob.Send(ServerAction::SendChatMessage,
           PacketWriteRequest().addString("Привет, клан").addInt(static_cast<int>(ChatType::Clan)));
  game.WaitUntil("bob's clan line", [&] {
    const auto& lines = Chat::Instance()->Messages(ChatType::Clan);
    return !lines.empty() && lines.back().Text == "Привет, клан";
  });
  game.Tap("Phone/Close");
  Chat::Instance()->SetChatType(ChatType::Clan);
  EXPECT_EQ(Chat::Instance()->chatType, ChatType::Clan) << "the clan channel is open to a member";
  // This skips the input field and sends on the channel chosen just above, which therefore has to
  // be Clan already.
  Chat::Instance()->SendChat("Добро пожаловать");
  // Bob's own line comes back to him as the first message, so the leader's line is the second.
  game.WaitUntil("the leader's clan line",
                 [&] { return CountEvents(bob.Received(), ServerEvent::getChatMessage) >= 2; });

  // Bob leaves; the leader alone deletes the clan, asked first, and the channel falls back to Near.
  bob.Send(ServerAction::ExitClan);
  // Delete is offered only to a leader without other members, so the server must have let Bob go
  // before the card is opened again.
  game.WaitUntil("bob gone", [&] { return ClansOf(game).FindClan(clanId)->at("members").size() == 1; });
  OpenClanTab(game);
  game.Tap("Card/Delete");
  EXPECT_TRUE(game.IsShown("DeleteDialog"));
  game.Tap("DeleteDialog/Confirm");
  game.WaitUntil("no clan", [&] { return ClanId(game) == kNoClanId; });
  EXPECT_FALSE(game.GetPlayer().playerUI->isMobile());
  EXPECT_EQ(Chat::Instance()->chatType, ChatType::Near);
  // Looking up an id that no longer exists gives null, which is why the other tests may
  // dereference the result only while their clan is alive.
  EXPECT_EQ(ClansOf(game).FindClan(clanId), nullptr);
}

TEST(Clans, AMemberOfAnOpenClanJoinsFromTheTopAndLeavesAskedFirst) {
  Journey game({.account = R"({"money": 100000})"});
  ScriptedPlayer ann = game.Join("Ann", kFounder);
  ann.Send(ServerAction::CreateClan,
           PacketWriteRequest().addInt(0).addString("Harbour Crew").addString("HRB").addInt(0).addInt(0));
  // The clan must exist before the phone is opened, since the top is requested at the moment its
  // panel appears.
  game.WaitUntil("ann's clan", [&] { return CountEvents(ann.Received(), ServerEvent::getCreateClan) == 1; });

  OpenClanTab(game);
  game.WaitForText("Harbour Crew [HRB]");
  EXPECT_EQ(game.Sent().All(ServerAction::OpenClanTop).size(), 1u) << "the top is asked for as its panel shows";
  game.Shot("clan_top");
  TypeInto(game, "TopPanel/Search", "zz");
  EXPECT_FALSE(game.Sees("Harbour Crew [HRB]"));
  // "Harbour Crew" does not contain "hr", but the tag "HRB" does. The search thus looks at the tag
  // as well and ignores case.
  TypeInto(game, "TopPanel/Search", "hr");
  game.Tap("TopPanel/0/Open");
  game.WaitUntil("the card", [&] { return game.IsShown("ClansPage/Card"); });
  EXPECT_FALSE(game.IsShown("Card/Exit"));
  game.Tap("Card/Join");
  EXPECT_TRUE(game.IsShown("EnterDialog"));
  // An open clan shows no note about waiting, and the confirmation below makes the player a member
  // without the leader doing anything.
  EXPECT_FALSE(game.IsShown("EnterDialog/ClosedNote"));
  game.Tap("EnterDialog/Confirm");
  game.WaitUntil("membership", [&] { return ClanId(game) != kNoClanId; });
  EXPECT_EQ(game.GetNetwork().startClanRole, kClanLowestRank);
  game.WaitUntil("the exit", [&] { return game.IsShown("Card/Exit"); });
  EXPECT_FALSE(game.IsShown("Card/Delete"));
  EXPECT_FALSE(game.IsShown("Card/Join"));
  game.Tap("Menu2/Top");
  // The second request shows that the panel asks again each time it is shown and does not reuse
  // the old list.
  game.WaitUntil("the top again", [&] { return game.Sent().All(ServerAction::OpenClanTop).size() == 2; });
  game.WaitForText("Harbour Crew [HRB]");
  game.Tap("Menu2/MyClan");
  game.WaitUntil("the card again", [&] { return game.IsShown("Card/Exit"); });
  EXPECT_FALSE(game.IsShown("ClansPage/TopPanel"));

  game.Tap("Card/Exit");
  EXPECT_TRUE(game.IsShown("ExitDialog"));
  game.Tap("ExitDialog/Cancel");
  // Ann's clan is the first on this server and has the id 1. The comparison shows that the player
  // is still in it after the cancelled dialog.
  EXPECT_EQ(ClanId(game), ClansOf(game).FindClan(1)->at("id").get<int>()) << "cancel leaves nothing sent";
  game.Tap("Card/Exit", "ExitDialog/Confirm");
  game.WaitUntil("no clan", [&] { return ClanId(game) == kNoClanId; });
  EXPECT_EQ(ClansOf(game).FindClan(1)->at("members").size(), 1u);
}

// A member's card names the clan and the rank, and its clan button opens that clan's card in the phone.
TEST(Clans, APlayerCardOpensTheClanOfItsPlayer) {
  Journey game;
  ScriptedPlayer ann = game.Join("Ann", kFounder);
  ann.Send(ServerAction::CreateClan,
           PacketWriteRequest().addInt(0).addString("Harbour Crew").addString("HRB").addInt(0).addInt(0));
  game.WaitUntil("ann's clan", [&] { return CountEvents(ann.Received(), ServerEvent::getCreateClan) == 1; });

  PlayerCard& card = *game.GetPlayer().Find<PlayerCard>();
  // The card is asked for by the id in the account, read from the second player's session.
  card.OpenPlayerCardByIdBd(ann.GetSession().Account().at("id"));
  game.WaitUntil("the card", [&] { return game.IsShown("PlayerCard/Content"); });
  EXPECT_EQ(game.Text("PlayerCard/Clan"), "Harbour Crew [HRB]");
  EXPECT_NE(game.Text("PlayerCard/Role"), "-") << "the founder's rank";
  // The id is copied now because the card resets its own to kNoClanId when the clan button closes
  // it. The copy is what the sent request is compared with further down.
  const int clanId = card.ClanId;
  ASSERT_NE(clanId, kNoClanId);
  game.Shot("player_card_clan");
  game.Tap("PlayerCard/ClanButton");
  EXPECT_FALSE(game.IsShown("PlayerCard"));
  EXPECT_EQ(card.ClanId, kNoClanId);
  game.WaitUntil("the clan's card", [&] { return game.IsShown("ClansPage/Card"); });
  EXPECT_EQ(game.Sent().Last(ServerAction::OpenClanCard).getInt(), clanId);
  game.WaitForText("Harbour Crew");
}

TEST(Clans, TheServerChecksRightsAndTheClientDropsStaleAnswers) {
  Journey game({.account = kFounder});
  ScriptedPlayer eve = game.Join("Eve", kFounder);
  Found(game, "Night riders 77", "NIGHT");
  const int clanId = ClanId(game);

  // Eve is not a member: her kick, deposit, upgrade and delete change nothing.
  eve.Send(ServerAction::KickPlayerFromClan, PacketWriteRequest().addInt(game.Account().at("id").get<int>()));
  eve.Send(ServerAction::AddMoneysToClan, PacketWriteRequest().addInt(10000));
  eve.Send(ServerAction::UpgradeClanPlayersCapacity);
  eve.Send(ServerAction::DeleteClan);
  eve.Send(ServerAction::CreateClan,
           PacketWriteRequest().addInt(0).addString("Night riders 77").addString("NIGHT").addInt(0).addInt(0));
  // A refused action has no change to wait for, so the test gives the server a fixed time and then
  // checks that everything is as it was.
  game.RunFor(0.5);
  const Server::Json& clan = *ClansOf(game).FindClan(clanId);
  EXPECT_EQ(clan.at("members").size(), 1u);
  EXPECT_EQ(clan.at("money"), 0);
  EXPECT_EQ(clan.at("limit"), kClanFirstLimit);
  // Of her five actions only the founding is looked at through its answer. Exactly one has come,
  // and the answer opens with a bool that tells whether it succeeded.
  EXPECT_EQ(CountEvents(eve.Received(), ServerEvent::getCreateClan), 1);
  PacketReadRequest refused = eve.Received().All(ServerEvent::getCreateClan).back();
  EXPECT_FALSE(refused.getBool()) << "a name and tag already taken";

  // An availability answer to an older request does not mark the field.
  Clans::UI_Clan& window = *game.GetPlayer().Find<Clans::UI_Clan>();
  // The number is set by hand, as if the window's latest request were the seventh. Answer 6 is
  // then out of date and must leave nameTaken alone, while the same answer with 7 sets it.
  window.idCheckName = 7;
  game.Push(ServerEvent::getCheckNameMiniNameClan, PacketWriteRequest().addBool(true).addInt(6).addBool(false));
  game.RunFrames(2);
  EXPECT_FALSE(window.nameTaken);
  game.Push(ServerEvent::getCheckNameMiniNameClan, PacketWriteRequest().addBool(true).addInt(7).addBool(false));
  game.RunFrames(2);
  EXPECT_TRUE(window.nameTaken);

  // Removed by the server while the chat shows the clan channel: it falls back to Near.
  Chat::Instance()->SetChatType(ChatType::Clan);
  // The event goes to the client alone, and the server's clan still holds its founder. What is
  // checked is how the client clears its own clan id and chat channel.
  game.Push(ServerEvent::GetDeleteFromClanMy);
  game.RunFrames(2);
  EXPECT_EQ(ClanId(game), kNoClanId);
  EXPECT_EQ(Chat::Instance()->chatType, ChatType::Near);
}

TEST(Clans, BoostersAndBusinessesComeWithEveryCard) {
  Journey game({.account = kFounder});
  Found(game, "Tow Kings", "TOWKI");
  const int clanId = ClanId(game);
  Clans::ClanController& controller = *game.GetPlayer().Find<Clans::ClanController>();
  game.WaitUntil("the boosters", [&] { return controller.Boosters.size() == 3; });
  EXPECT_EQ(controller.Boosters[0].BoosterType, ClanBoosterType::MaxPlayers);
  EXPECT_EQ(controller.Boosters[0].Price, ClanCapacityPrice(kClanFirstLimit));
  EXPECT_EQ(game.Text("Card/Businesses"), "Businesses: 0");

  // A diamond option bought by the leader from the chooser, paid from the HUD's diamonds at once.
  const int diamonds = game.GetPlayer().diamonds;
  EXPECT_EQ(game.Text("Hud/Diamonds"), FormatNumber(diamonds, "n0"));
  game.Tap("Card/Upgrades", "Booster1/Buy");
  EXPECT_TRUE(game.IsShown("BoosterOptions"));
  game.Shot("clan_booster_options");
  game.Tap("BoosterOptions/Option0/Buy", "BoosterConfirm/Confirm");
  // The size is tested again before the index, because the list may be refilled after the
  // purchase, and element 1 must exist before it is read.
  game.WaitUntil("an active booster",
                 [&] { return controller.Boosters.size() == 3 && controller.Boosters[1].HasBooster; });
  EXPECT_TRUE(game.IsShown("Card/Active0"));
  EXPECT_EQ(game.Account().at("diamonds"), diamonds - 50);
  // The account on the server has already been charged at this point. The HUD follows once the new
  // balance reaches the client, hence the separate wait.
  game.WaitUntil("the new balance", [&] { return game.GetPlayer().diamonds == diamonds - 50; });
  EXPECT_EQ(game.Text("Hud/Diamonds"), FormatNumber(diamonds - 50, "n0"));

  // A business won at the auction shows on the card.
  ClansOf(game).FindClan(clanId);
  // The key is made of the kind and the id, here kind 1 and id 0. The entry is written into the
  // server's world as if the auction had been won, and the owner field ties it to the clan.
  game.GetServer().World()["businesses"]["1/0"] = {{"kind", 1}, {"id", 0},    {"owner", clanId},
                                                   {"bet", 0},  {"betId", 0}, {"betClan", -1}};
  game.Tap("Phone/Close");
  OpenClanTab(game);
  game.WaitForText("Businesses: 1");
}

// Tests call this after writing to the server's clan directly, as nothing tells the client of such
// a write. The short run after the card appears leaves time for the rest of its data to arrive.
void ReopenCard(Journey& game) {
  game.Tap("Phone/Close");
  OpenClanTab(game);
  game.WaitUntil("the card", [&] { return game.IsShown("ClansPage/Card"); });
  game.RunFor(0.3);
}

// The shop lists the active booster first with its time left, prices the member limit by the current one, and lets
// only the leader or a holder of right 2 buy, as the clan money allows.
TEST(Clans, TheShopShowsTimeLeftPricesTheLimitAndFollowsRightsAndMoney) {
  Journey game({.account = kFounder});
  Found(game, "Tow Kings", "TOWKI");
  Server::Json& clan = *ClansOf(game).FindClan(ClanId(game));
  clan["limit"] = 30;
  // This is exactly one coin below the price of 150,000, so the test catches a comparison that is
  // off by one.
  clan["money"] = 149999;
  // The spare 30 seconds keep the label steady. Time passes between here and the check, and
  // without the spare it would soon read 4 min instead of 5.
  const int64_t left = ((26 * 60 + 5) * 60 + 30) * int64_t{1000};  // 1 d 2 h 5 min and a little
  // The server keeps the moment at which a booster ends, in UTC milliseconds, and not the time
  // left.
  clan["boosters"]["1"] = Server::GameServer::UtcMilliseconds() + left;
  ReopenCard(game);

  // The active income booster has its icon on the card, whose tooltip names it and goes after a while.
  game.Tap("Card/Active0");
  EXPECT_EQ(game.Text("Card/Tooltip"), "Business income ×1.5");
  game.Shot("clan_booster_tooltip");
  game.RunFor(3.2);
  EXPECT_FALSE(game.IsShown("Card/Tooltip"));
  EXPECT_FALSE(game.IsShown("Card/Active1")) << "neither the member limit nor an inactive booster has an icon";

  game.Tap("Card/Upgrades");
  EXPECT_EQ(game.Text("Booster0/Title"), "Business income ×1.5") << "the active booster comes first";
  EXPECT_EQ(game.Text("Booster0/Duration"), "(1 d 2 h 5 min left)");
  // The member limit is otherwise the first row, as in the founding test, and moves to the second
  // here because an active booster goes ahead of it. The row numbers in this test follow from that
  // order.
  EXPECT_EQ(game.Text("Booster1/Title"), "Members: 30 → 40");
  EXPECT_EQ(game.Text("Booster1/Duration"), "(for ever)");
  // The thousands are set apart by a no-break space. It looks like an ordinary space but does not
  // compare equal to one, so it is written as an escape.
  EXPECT_EQ(game.Text("Booster1/Price"), "150\u00A0000");
  EXPECT_FALSE(game.Find("Booster1/Buy").IsInteractable()) << "149,999 is short of 150,000";
  EXPECT_EQ(game.Text("Booster2/Duration"), "(for 7 days)");
  game.Shot("clan_shop_active");

  // A coin option is weighed against the clan money, a diamond option against the buyer's own diamonds.
  game.Tap("Booster0/Buy");
  EXPECT_TRUE(game.Find("BoosterOptions/Option0/Buy").IsInteractable()) << "50 diamonds of 100";
  // This switches the chooser from diamonds to coins. The same first option now costs 150,000 of
  // the clan's money, one more than there is, so its button is off and says so.
  game.Tap("BoosterOptions/Money");
  EXPECT_EQ(game.Text("BoosterOptions/Option0/MoneyPrice"), "150\u00A0000");
  EXPECT_FALSE(game.Find("BoosterOptions/Option0/Buy").IsInteractable());
  EXPECT_EQ(game.Text("BoosterOptions/Option0/Buy"), "Not enough");
  EXPECT_FALSE(game.IsShown("BoosterOptions/Option2")) << "an element without an option is hidden";
  game.Tap("BoosterOptions/Close");

  // Clan money pushed while the shop is open enables what it now pays for.
  game.Push(ServerEvent::GetClanEvent,
            PacketWriteRequest().addByte(static_cast<uint8_t>(ClanResponse::MoneyChanged)).addInt(150000));
  EXPECT_TRUE(game.Find("Booster1/Buy").IsInteractable());
  // The event above reached only the client. The server's amount is brought into line because
  // setRights loads the card again, which would otherwise return 149,999 and leave the member
  // limit out of reach for the last checks.
  clan["money"] = 150000;

  // A member of rank 2 with rights 1 and 3 may buy nothing; with right 2 as well, what the money allows.
  const auto setRights = [&](int rights) {
    // Here the founder is turned into an ordinary member. The rank and rights change on the
    // server, and the client's own rank is set beside them since no login follows. With 13 the
    // digit 2 is missing, so buying is off; 123 contains it.
    clan["members"][0]["role"] = 2;
    clan["members"][0]["rights"] = rights;
    game.GetNetwork().startClanRole = 2;  // as the login tells a member of that rank
    ReopenCard(game);
    game.Tap("Card/Upgrades");
  };
  setRights(13);
  for (const char* row : {"Booster0/Buy", "Booster1/Buy", "Booster2/Buy"})
    EXPECT_FALSE(game.Find(row).IsInteractable()) << row;
  EXPECT_TRUE(game.IsShown("MissingRight"));
  setRights(123);
  EXPECT_TRUE(game.Find("Booster0/Buy").IsInteractable());
  EXPECT_TRUE(game.Find("Booster1/Buy").IsInteractable()) << "the clan money now is 150,000";
  EXPECT_FALSE(game.IsShown("MissingRight"));
}

// Every clan screen in one language, with its labels checked for fit.
void ShowTheClanScreens(LanguageType language) {
  Journey game({.account = kFounder, .language = language});
  // The language code ends the name of each screenshot, so that the runs do not overwrite one
  // another.
  const std::string code(LanguageCode(language));
  ScriptedPlayer bob = game.Join("Bob");
  OpenClanTab(game);
  game.WaitUntil("the top", [&] { return game.IsShown("ClansPage/TopPanel"); });
  game.Shot("clan_empty_top_" + code);
  game.Tap("ClansPage/Menu1/Create");
  game.Shot("clan_types_" + code);
  game.Tap("TypeChoice/Type2");
  // The same Russian name is typed under every language, since a clan's name is not translated.
  // The wait for the top at the end relies on it and on the tag made from it.
  TypeInto(game, "Form/Name", "Ночные волки");
  game.Find("Form/Open").GetObject().Require<ui::Dropdown>().SetValue(1);
  game.Tap("Form/Logo");
  game.Shot("clan_form_" + code);
  // Each choice shows its price in plain digits, a free one says so; picking one puts the choices away.
  EXPECT_EQ(game.Text("Form/Icon0/Price"), Translate("Clan/Free"));
  EXPECT_EQ(game.Text("Form/Icon4/Price"), "20000");
  EXPECT_EQ(game.Text("Form/Icon7/Price"), "25");
  game.Tap("Form/Icon6");
  // Picking an icon has to empty the list of choices as well as hide the panel, so that no old
  // choices are left behind for the next opening.
  EXPECT_TRUE(ViewsOf(game).icons_go_list.empty());
  EXPECT_FALSE(game.IsShown("Form/IconPanel"));
  game.Tap("Form/CreateClan");
  game.Shot("clan_confirm_" + code);
  game.Tap("FormConfirm/Confirm");
  game.WaitUntil("the card", [&] { return ClanId(game) != kNoClanId && game.IsShown("ClansPage/Card"); });
  bob.Send(ServerAction::EnterClan, PacketWriteRequest().addInt(ClanId(game)));
  // The time lets Bob's request reach the server before the card is loaded again. Without the
  // request there would be no Member1 to accept below.
  game.RunFor(0.3);
  game.Tap("Phone/Close");
  OpenClanTab(game);
  game.Shot("clan_card_" + code);
  game.Tap("Card/Members");
  game.Shot("clan_members_" + code);
  game.Tap("Member1/Accept", "AcceptDialog/Confirm");
  game.WaitForText("2 / 10");
  game.Tap("Card/Members", "Member1/Edit");
  game.Shot("clan_editor_" + code);
  game.Tap("MemberEditor/Close", "Card/Upgrades");
  game.Shot("clan_upgrades_" + code);
  // The chooser is opened only for its screenshot and closed again, so nothing is bought and the
  // history that follows has no line for it.
  game.Tap("Booster2/Buy");
  game.Shot("clan_options_" + code);
  game.Tap("BoosterOptions/Close", "Card/History");
  game.Shot("clan_history_" + code);
  game.Tap("Card/Info", "Card/Deposit");
  game.Shot("clan_deposit_" + code);
  game.Tap("DepositDialog/Close", "Card/Settings");
  game.Shot("clan_edit_" + code);
  game.Tap("Menu2/Top");
  game.WaitForText("Ночные волки [НОЧНЫ]");
  game.Shot("clan_top_" + code);
}

// Each language is a test of its own with a fresh game, so a label that does not fit in one of
// them does not keep the others from running.
TEST(Clans, ScreensInEnglish) { ShowTheClanScreens(LanguageType::English); }
TEST(Clans, ScreensInRussian) { ShowTheClanScreens(LanguageType::Russian); }
TEST(Clans, ScreensInGerman) { ShowTheClanScreens(LanguageType::German); }
TEST(Clans, ScreensInSpanish) { ShowTheClanScreens(LanguageType::Spanish); }

// A gas station that the clan owns is listed on its card and points the way like a job site.
TEST(Businesses, AClansGasStationPointsTheWay) {
  Journey game({.account = kFounder});
  Found(game, "Fuel Barons", "FUELB");
  const int clanId = ClanId(game);
  game.GetServer().World()["businesses"]["2/3"] = {{"kind", 2}, {"id", 3},    {"owner", clanId},
                                                   {"bet", 0},  {"betId", 0}, {"betClan", -1}};
  game.Tap("Phone/Close");
  OpenClanTab(game);
  game.WaitForText("Businesses: 1");
  game.Tap("Card/Businesses");
  // Sites are numbered from 0 in the data and from 1 on screen, so id 3 reads as #4.
  EXPECT_THAT(game.Text("ClanBusinesses/Business0"), testing::HasSubstr("Gas station #4"));
  game.Tap("ClanBusinesses/Business0/Gps");
  EXPECT_FALSE(game.GetPlayer().playerUI->isMobile()) << "the way is set and the phone closes";
  game.WaitUntil(
      "the guide arrow", [] { return Strelka::isEnabled; }, 5);
}

}  // namespace
}  // namespace Velmora

namespace Velmora {
namespace {

TEST(Businesses, TheLeaderBidsTheClansMoneyAndTheWonSiteEarnsAndPointsTheWay) {
  Journey game({.account = kFounder});
  Found(game, "Tow Kings", "TOWKI");
  const int clanId = ClanId(game);
  // The clan's money is set before the auction is opened. The bid below is paid from it and not
  // from the leader's own coins.
  ClansOf(game).FindClan(clanId)->at("money") = 40000;
  game.Tap("Phone/Close", "Hud/Phone", "Businesses");
  game.WaitUntil("the auction", [&] { return game.IsShown("AuctionPanel/Row0"); });
  // The number so far is taken as a base, because the panel has already sent requests by the time
  // its first row is shown. In 2.1 seconds at least two more have to follow.
  const int polls = static_cast<int>(game.Sent().All(ServerAction::RequestBusinessList).size());
  game.RunFor(2.1);
  EXPECT_GE(static_cast<int>(game.Sent().All(ServerAction::RequestBusinessList).size()), polls + 2) << "once a second";
  game.Shot("businesses_auction");

  // The first row: a bet of 0 opens the panel at 1,000, with minus off.
  game.Tap("AuctionPanel/Row0/BetButton");
  // With no bid yet, the panel opens one step above 0. A step is 1,000, so plus leads to 2,000,
  // and minus is off because the amount is already the lowest one allowed.
  EXPECT_EQ(game.Text("BusinessBet/Amount"), "1,000");
  EXPECT_FALSE(game.Find("BusinessBet/Minus").IsInteractable());
  game.Tap("BusinessBet/Plus");
  EXPECT_EQ(game.Text("BusinessBet/Amount"), "2,000");
  game.Shot("businesses_bet");
  game.Tap("BusinessBet/MakeBet", "BetQuestion/Confirm");
  // The bid is taken from the clan at once, not at the end of the auction: 40,000 less 2,000 is
  // 38,000.
  game.WaitUntil("the bid", [&] { return ClansOf(game).FindClan(clanId)->at("money") == 38000; });
  game.WaitUntil("our side's bid", [&] { return game.IsShown("AuctionPanel/Row0/BetLike"); });

  // The auction ends, the site earns, and the clan's card lists it with the way to it.
  ClansOf(game).EndAuction();
  // Ending the auction has to come first: it makes the clan the owner, and income is paid for
  // sites that have one.
  ClansOf(game).PayIncome();
  EXPECT_EQ(ClansOf(game).FindClan(clanId)->at("money"), 38000 + Server::Clans::kIncomeMoneys);
  game.Tap("Owners");
  game.WaitUntil("the owners", [&] { return game.IsShown("OwnersPanel/Row0"); });
  EXPECT_TRUE(game.Sees("Tow Kings"));
  game.Tap("Income");
  game.WaitUntil("the income", [&] { return game.IsShown("IncomePanel/Row0"); });
  game.Shot("businesses_income");
  game.Tap("Clans");
  game.WaitForText("Businesses: 1");
  game.Tap("Card/Businesses");
  game.Shot("clan_businesses");
  game.Tap("ClanBusinesses/Business0/Gps");
  EXPECT_FALSE(game.GetPlayer().playerUI->isMobile()) << "the way is set and the phone closes";
  game.WaitUntil(
      "the guide arrow", [] { return Strelka::isEnabled; }, 5);
}

}  // namespace
}  // namespace Velmora

namespace Velmora {
namespace {

TEST(Clans, TheLeaderEditsKicksAndHandsOverEachAskedFirst) {
  Journey game({.account = kFounder});
  ScriptedPlayer bob = game.Join("Bob");
  ScriptedPlayer cid = game.Join("<b>Cid");
  Found(game, "Harbour Crew", "HARBO");
  const int clanId = ClanId(game);

  // Opening the form costs nothing and keeps the tag; switching to open is free and may be saved.
  game.Tap("Card/Settings");
  EXPECT_EQ(game.Text("Form/Tag"), "HARBO");
  // Save stays off until a field differs from the clan as it is, so opening the form cannot send
  // an empty change.
  EXPECT_FALSE(game.Find("Form/Save").IsInteractable()) << "nothing changed yet";
  game.Find("Form/Open").GetObject().Require<ui::Dropdown>().SetValue(0);
  game.RunFrames(2);
  EXPECT_EQ(game.Text("Form/Fee"), "0");
  game.Tap("Form/Save", "FormConfirm/Save");
  game.WaitUntil("the open clan", [&] { return ClansOf(game).FindClan(clanId)->at("open").get<bool>(); });
  // The balance is noted after the free edit, and the check at the end of the test compares it
  // with the one after the handover, which must cost nothing.
  const int moneyAfterEdit = game.GetPlayer().money;

  bob.Send(ServerAction::EnterClan, PacketWriteRequest().addInt(clanId));
  cid.Send(ServerAction::EnterClan, PacketWriteRequest().addInt(clanId));
  // The clan is open by now, so both players become members at once, without requests.
  game.WaitUntil("two members", [&] { return ClansOf(game).FindClan(clanId)->at("members").size() == 3; });
  game.Tap("Phone/Close");
  OpenClanTab(game);
  game.Tap("Card/Members");
  EXPECT_TRUE(game.Sees("<b>Cid")) << "a nickname is drawn as typed";
  // Members are listed in the order in which they entered. Bob sent his request first, so Cid is
  // Member2 and Bob stays Member1 for the handover.
  game.Tap("Member2/Kick");
  EXPECT_TRUE(game.IsShown("KickDialog")) << "removing asks first";
  EXPECT_EQ(game.Text("KickDialog/Name"), "<b>Cid");
  game.Tap("KickDialog/Confirm");
  game.WaitForText("2 / 10");
  EXPECT_EQ(ClansOf(game).FindClan(clanId)->at("members").size(), 2u);

  game.Tap("Member1/Edit", "MemberEditor/TransferButton");
  EXPECT_TRUE(game.IsShown("TransferDialog")) << "handing over asks first";
  game.Tap("TransferDialog/Confirm");
  // The old leader drops to the lowest rank, as if newly joined, and the phone closes with the
  // change.
  game.WaitUntil("the new leader", [&] { return game.GetNetwork().startClanRole == kClanLowestRank; });
  EXPECT_FALSE(game.GetPlayer().playerUI->isMobile());
  EXPECT_EQ(game.GetPlayer().money, moneyAfterEdit);

  // A building's owner, as the work window asks for it.
  game.GetNetwork().Send(ServerAction::RequestBuildingOwner,
                         PacketWriteRequest().addInt(kOwnerForWorkWindow).addInt(0));
  // Any answer is enough here; the owner that it names is not looked at.
  game.WaitUntil("the owner", [&] { return !game.Received().All(ServerEvent::getOwnerBuildingResult).empty(); });
}

}  // namespace
}  // namespace Velmora

namespace Velmora {
namespace {

TEST(Clans, OnlyTheLeaderOrRightOneChangesTheClan) {
  Journey game({.account = kFounder});
  ScriptedPlayer bob = game.Join("Bob");
  Found(game, "Harbour Crew", "HARBO");
  const int clanId = ClanId(game);
  // Only the name varies between calls. The tag and the other fields are the same in both
  // attempts, so Bob's rights alone decide whether the second one succeeds.
  const auto change = [&](const char* name) {
    bob.Send(ServerAction::ChangeClan,
             PacketWriteRequest().addInt(1).addString(name).addString("HARBO").addInt(0).addInt(1));
  };
  // The flag is set on the server directly so that Bob enters without the leader having to accept
  // him.
  ClansOf(game).FindClan(clanId)->at("open") = true;
  bob.Send(ServerAction::EnterClan, PacketWriteRequest().addInt(clanId));
  game.WaitUntil("bob in", [&] { return ClansOf(game).FindClan(clanId)->at("members").size() == 2; });
  change("Bobs Crew");
  game.RunFor(0.3);
  EXPECT_EQ(ClansOf(game).FindClan(clanId)->at("name"), "Harbour Crew") << "a member without right 1";
  ClansOf(game).FindClan(clanId)->at("members").at(1).at("rights") = 1;
  change("Bobs Crew");
  game.WaitUntil("the new name", [&] { return ClansOf(game).FindClan(clanId)->at("name") == "Bobs Crew"; });
  // Bob joined without account details of his own and starts with 1,000,000. One rename price is
  // missing from that, so the refused attempt was free, and the accepted one was charged to him
  // and not to the leader.
  EXPECT_EQ(bob.GetSession().Account().at("money"), 1'000'000 - kClanRenamePrice) << "the one who saves pays";
}

}  // namespace
}  // namespace Velmora
