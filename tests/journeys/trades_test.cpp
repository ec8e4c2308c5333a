// Trades face to face with a second player: money against a hat with a withdrawal on the way, a car that keeps its
// tuning and loses its bought parts, and a cancelled trade that changes nothing.

#include <nlohmann/json.hpp>

#include "economy/pier/ui_pier.h"
#include "economy/trades/trades_controller.h"
#include "economy/trades/ui/trades_view.h"
#include "engine/core/format.h"
#include "engine/services/terms.h"
#include "engine/ui/element.h"
#include "other_players/enemie.h"
#include "other_players/enemies.h"
#include "player/player.h"
#include "player/player_cards.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "server/modules/presence.h"
#include "support/journey.h"
#include "vehicles/catalogue/my_cars.h"

namespace Velmora {
namespace {

using Prize::ItemType;
using Trades::TradesController;
using Trades::Ui::TradeTimer;

// Plays trades between the game's client and a scripted player or a bot, first through
// TradesController and then through the screens. Each run follows one path: both sides ask for
// each other, items go into numbered slots, both become ready, and both confirm before the server
// swaps the holdings. This helper starts a packet with its sub-operation byte; callers append the
// arguments in wire order. Results are read from both accounts and from the event counts, which
// run from the start of the session, so the tests compare them with exact totals.
PacketWriteRequest Request(Trades::TradesRequest request) {
  PacketWriteRequest packet;
  packet.addByte(static_cast<uint8_t>(request));
  return packet;
}

// The trades events that the scripted player has heard, by sub-event.
int Heard(const ScriptedPlayer& other, Trades::TradesResponse response) {
  int count = 0;
  for (PacketReadRequest packet : other.Received().All(ServerEvent::GetTradesEvent)) {
    if (packet.getByte() == static_cast<uint8_t>(response)) ++count;
  }
  return count;
}

// Both have asked for each other; the table is open on the player's side.
TradesController& Open(Journey& game, ScriptedPlayer& other) {
  TradesController& trades = *game.GetPlayer().TradesController;
  // A trade is asked for by account id, not by the id that the session has on the street.
  trades.StartTrade(other.GetSession().Account().at("id"));
  // The player has asked alone so far. The pause gives a wrongly early start time to reach the
  // other side before the count is checked to be zero.
  game.RunFor(0.3);
  EXPECT_EQ(Heard(other, Trades::TradesResponse::StartTrade), 0);
  // The second request, naming the first asker, is what opens the table, so the other side hears
  // exactly one start.
  other.Send(ServerAction::Trades, Request(Trades::TradesRequest::Start).addInt(game.Account().at("id")));
  game.WaitUntil("the trade's start", [&] { return Heard(other, Trades::TradesResponse::StartTrade) == 1; });
  return trades;
}

TEST(TradesJourney, MoneyAgainstAHatWithAWithdrawalSwapsTheHoldings) {
  Journey game({.account = R"({"money": 20000, "hats": [1], "hat": -1})"});
  ScriptedPlayer bob = game.Join("Bob", R"({"money": 100, "hats": [4, 5]})");
  TradesController& trades = Open(game, bob);

  int added = 0;
  trades.OnItemAdded.Subscribe(&game.GetPlayer(), [&](const Trades::TradeItem&) { ++added; });
  trades.AddItem(ItemType::Moneys, 5000);
  trades.AddItem(ItemType::Moneys, 50'000);  // more than the player has, with what is already offered
  // The arguments are the slot on the table and then the item: hat 4 goes into Bob's slot 0.
  bob.Send(ServerAction::Trades, Request(Trades::TradesRequest::AddHat).addInt(0).addInt(4));
  game.WaitUntil("both items", [&] { return added == 2; });
  // Two is the exact total on Bob's side, the player's 5000 and his own hat. A third would mean
  // that the larger amount had got onto the table.
  game.WaitUntil("the refusal", [&] { return Heard(bob, Trades::TradesResponse::ItemAdded) == 2; });
  ASSERT_TRUE(trades.OwnItems()[0]);
  EXPECT_EQ(trades.OwnItems()[0]->Value, 5000);
  EXPECT_FALSE(trades.OwnItems()[1]);
  ASSERT_TRUE(trades.OppositeItems()[0]);
  EXPECT_EQ(trades.OppositeItems()[0]->ItemType, ItemType::Hat);
  EXPECT_EQ(trades.OppositeItems()[0]->ItemId, 4);

  trades.ReadyToTrade(true);
  bob.Send(ServerAction::Trades, Request(Trades::TradesRequest::Ready).addBool(true));
  game.WaitUntil("both ready", [&] { return trades.IsReady && trades.OppositIsReady; });
  // Withdrawn after both were ready and before either has confirmed, so the confirmations below
  // meet a table with only Bob ready.
  trades.ReadyToTrade(false);
  game.WaitUntil("the withdrawal", [&] { return !trades.IsReady; });
  trades.ConfirmTrade();  // not both ready: nothing comes of it
  bob.Send(ServerAction::Trades, Request(Trades::TradesRequest::Confirm));
  // Nothing is expected to arrive, so there is no event to wait for; a fixed time is run before
  // the count is read.
  game.RunFor(0.3);
  EXPECT_EQ(Heard(bob, Trades::TradesResponse::Success), 0);

  int successes = 0;
  trades.OnSuccessTrade.Subscribe(&game.GetPlayer(), [&] { ++successes; });
  trades.ReadyToTrade(true);
  // Bob sends no second Ready: his readiness has outlasted the player's withdrawal, and the
  // player's alone completes the pair.
  game.WaitUntil("both ready again", [&] { return trades.IsReady && trades.OppositIsReady; });
  trades.ConfirmTrade();
  // Bob's earlier confirmation did not count while the player was not ready, so he confirms again.
  bob.Send(ServerAction::Trades, Request(Trades::TradesRequest::Confirm));
  game.WaitUntil("the exchange", [&] { return successes == 1; });
  // 20000 less 5000 leaves 15000 here, and Bob's 100 grows to 5100. Hat 4 moves from Bob's list to
  // the player's, which leaves him with only 5.
  game.WaitUntil("the new balance", [&] { return game.GetPlayer().money == 15000; });
  EXPECT_EQ(bob.GetSession().Account().at("money"), 5100);
  EXPECT_EQ(game.Account().at("hats"), nlohmann::json::parse("[1, 4]"));
  EXPECT_EQ(bob.GetSession().Account().at("hats"), nlohmann::json::parse("[5]"));
  // The client's own list is waited for separately, since the server's account may be right before
  // the client has heard of the change.
  game.WaitUntil("the hats' list", [&] { return game.GetNetwork().HatsAvailable.size() == 2; });
  EXPECT_EQ(Heard(bob, Trades::TradesResponse::Success), 1);
}

// Bob's garage has one car and one empty slot, so the traded car must land at index 1. Its tuning
// goes with it, while the parts entry does not appear in his garage.
TEST(TradesJourney, ACarKeepsItsTuningAndLeavesItsPartsBehind) {
  Journey game({.account = R"({"garage": [{"model": 1, "tuning": {"2": 3}, "parts": [[2, 3]]}, null]})"});
  ScriptedPlayer bob = game.Join("Bob", R"({"garage": [{"model": 1, "tuning": {}}, null]})");
  TradesController& trades = Open(game, bob);
  // For a car the value is the garage slot, here 0, while the item on the table carries the model,
  // here 1.
  trades.AddItem(ItemType::Car, 0);
  game.WaitUntil("the car", [&] { return trades.OwnItems()[0] != nullptr; });
  EXPECT_EQ(trades.OwnItems()[0]->ItemId, 1);
  EXPECT_EQ(trades.OwnItems()[0]->TuningData.Power, 3);

  trades.ReadyToTrade(true);
  bob.Send(ServerAction::Trades, Request(Trades::TradesRequest::Ready).addBool(true));
  game.WaitUntil("both ready", [&] { return trades.IsReady && trades.OppositIsReady; });
  trades.ConfirmTrade();
  bob.Send(ServerAction::Trades, Request(Trades::TradesRequest::Confirm));
  // The given car leaves a null in its slot and the list keeps its length, so the slots after it
  // keep their numbers.
  game.WaitUntil("the exchange", [&] { return game.Account().at("garage")[0].is_null(); });
  const auto& garage = bob.GetSession().Account().at("garage");
  EXPECT_EQ(garage[1].at("model"), 1);
  EXPECT_EQ(garage[1].at("tuning"), nlohmann::json::parse(R"({"2": 3})"));
  EXPECT_FALSE(garage[1].contains("parts"));
  const auto& cars = game.GetPlayer().playerUI->myCars;
  // The client's list mirrors this: still two entries, with an id of -1 for the emptied slot.
  game.WaitUntil("the garage", [&] { return cars.size() == 2 && cars[0].id == -1; });
}

// The money is already on the table when Bob cancels. The player's confirmation afterwards must
// find no trade to complete, and the balance stays at 20000.
TEST(TradesJourney, ACancelledTradeChangesNothing) {
  Journey game({.account = R"({"money": 20000})"});
  ScriptedPlayer bob = game.Join("Bob");
  TradesController& trades = Open(game, bob);
  int cancels = 0;
  trades.OnCancelTrade.Subscribe(&game.GetPlayer(), [&] { ++cancels; });
  trades.AddItem(ItemType::Moneys, 5000);
  game.WaitUntil("the money", [&] { return trades.OwnItems()[0] != nullptr; });
  bob.Send(ServerAction::Trades, Request(Trades::TradesRequest::Cancel));
  game.WaitUntil("the cancel", [&] { return cancels == 1; });
  trades.ConfirmTrade();
  game.RunFor(0.3);
  EXPECT_EQ(game.Account().at("money"), 20000);
  EXPECT_EQ(Heard(bob, Trades::TradesResponse::Success), 0);
}

// What the player does not hold, or may not trade, is refused and leaves the table as it was.
TEST(TradesJourney, ItemsThatMayNotBeOfferedAreRefused) {
  // The balance is the largest 32-bit signed integer. With all of it offered, one more coin makes
  // 2147483648, which only a wider sum can tell to be too much.
  Journey game({.account = R"({"money": 2147483647, "skins": [3, 0, 7], "hats": [2]})"});
  ScriptedPlayer bob = game.Join("Bob");
  TradesController& trades = Open(game, bob);
  int refused = 0;
  trades.OnItemAddFailed.Subscribe(&game.GetPlayer(), [&] { ++refused; });
  trades.AddItem(ItemType::Moneys, 2147483647);
  game.WaitUntil("all the money", [&] { return trades.OwnItems()[0] != nullptr; });
  // Each case is the raw request with its slot and value, because AddItem picks the slot by itself
  // and could not aim at a filled slot or one outside the table.
  const struct {
    Trades::TradesRequest request;
    int slot;
    int value;
  } kRefused[] = {
      {Trades::TradesRequest::AddMoney, 1, 1},   // beyond the balance, with what is offered, in 64 bits
      {Trades::TradesRequest::AddMoney, 1, -5},  // not an amount
      {Trades::TradesRequest::AddSkin, 1, 0},    // every account's own look
      {Trades::TradesRequest::AddSkin, 1, 7},    // a role's look
      {Trades::TradesRequest::AddSkin, 1, 4},    // not owned
      {Trades::TradesRequest::AddHat, 1, 9},     // not owned
      {Trades::TradesRequest::AddCar, 1, 2},     // an empty garage slot
      {Trades::TradesRequest::AddBoat, 1, 1},    // not owned
      {Trades::TradesRequest::AddHat, 0, 2},     // a filled slot
      {Trades::TradesRequest::AddHat, 9, 2},     // outside the table
  };
  for (const auto& add : kRefused) {
    // All are sent without waiting in between. That works because a refused add fills nothing, so
    // slot 1 is still empty for each case after it.
    game.GetNetwork().Send(ServerAction::Trades, Request(add.request).addInt(add.slot).addInt(add.value));
  }
  // The count has to reach the number of cases exactly, so a case that is added to the list is
  // waited for without further changes here.
  game.WaitUntil("every refusal", [&] { return refused == std::ssize(kRefused); });
  EXPECT_EQ(trades.GetAddedItems(ItemType::Skin).size(), 0u);
  EXPECT_EQ(trades.GetAddedItems(ItemType::Hat).size(), 0u);
  // Bob has heard only of the money, so none of the refused items was announced to him.
  EXPECT_EQ(Heard(bob, Trades::TradesResponse::ItemAdded), 1);
  // Each add takes the lowest slot that the client knows to be empty, so the next waits for the answer.
  trades.AddItem(ItemType::Skin, 3);
  // Slot 0 holds the money, so the skin goes to slot 1 and the hat after it to slot 2.
  game.WaitUntil("the skin", [&] { return trades.OwnItems()[1] != nullptr; });
  trades.AddItem(ItemType::Hat, 2);
  game.WaitUntil("the hat", [&] { return trades.OwnItems()[2] != nullptr; });
  // The count has not moved since the refusals, so both allowed items went in without one.
  EXPECT_EQ(refused, std::ssize(kRefused));

  // What the other side puts up after the player was ready takes the player's readiness back.
  trades.ReadyToTrade(true);
  game.WaitUntil("ready", [&] { return trades.IsReady; });
  // A change by the other side clears the player's readiness, so nobody can be held to a table
  // that has changed since they agreed to it.
  bob.Send(ServerAction::Trades, Request(Trades::TradesRequest::AddHat).addInt(0).addInt(4));
  game.WaitUntil("ready no more", [&] { return !trades.IsReady; });
  EXPECT_TRUE(trades.OppositeItems()[0]);
}

// A bot takes the trade at once, readies and confirms with the player, and offers nothing.
TEST(TradesJourney, ABotAcceptsAtOnceAndFollowsThePlayer) {
  Journey game({.account = R"({"money": 20000})", .bots = 1});
  int botId = -1;
  game.WaitUntil("a bot in sight", [&] {
    // The callback runs for each player shown, so the last one stays in botId; with a single bot
    // in the game that is enough.
    game.GetPlayer().enemies->ForEachShownPlayer([&](const Enemie& bot, Vec3) { botId = bot.id; });
    return botId != -1;
  });
  TradesController& trades = *game.GetPlayer().TradesController;
  int starts = 0, successes = 0;
  // Subscribed before the request goes out, because the bot's answer may come at once and a later
  // subscriber would miss the start.
  trades.OnStartTrade.Subscribe(&game.GetPlayer(), [&] { ++starts; });
  trades.OnSuccessTrade.Subscribe(&game.GetPlayer(), [&] { ++successes; });
  // The bot is known by its street id, so the server is asked for its account id, which is what
  // StartTrade takes.
  trades.StartTrade(game.GetServer().Find(botId)->Account().at("id"));
  game.WaitUntil("the start", [&] { return starts == 1; });
  trades.AddItem(ItemType::Moneys, 1000);
  game.WaitUntil("the money", [&] { return trades.OwnItems()[0] != nullptr; });
  trades.ReadyToTrade(true);
  game.WaitUntil("both ready", [&] { return trades.IsReady && trades.OppositIsReady; });
  trades.ConfirmTrade();
  game.WaitUntil("the exchange", [&] { return successes == 1; });
  game.WaitUntil("the new balance", [&] { return game.GetPlayer().money == 19000; });
}

// ---- The screens ----

constexpr Vec3 kFacingWest(0, 270, 0);

// A second player just ahead of the player, whose card the button over the plate opens.
void StandNear(Journey& game, ScriptedPlayer& other) {
  // Reported in every frame, so the other player stays in place for as long as the test runs. The
  // spot is about 2.5 m from the start position, so the player must still be near there for the
  // button to show.
  game.EveryFrame([&] { other.ReportOnFoot(Server::Presence::kStartPosition + Vec3(2.5f, 0, 0.5f), kFacingWest); });
  game.WaitUntil("the button over the plate", [&] { return game.IsShown("PlayerButtons/PlayerCardButton"); });
}

// The requests of one sub-operation that the player has sent.
int SentRequests(Journey& game, Trades::TradesRequest request) {
  int count = 0;
  for (PacketReadRequest packet : game.Sent().All(ServerAction::Trades)) {
    if (packet.getByte() == static_cast<uint8_t>(request)) ++count;
  }
  return count;
}

// Taps the field for focus and clears it with ten backspaces, so it must hold ten characters or
// fewer beforehand. An empty text leaves the field empty.
void TypeInto(Journey& game, const std::string& field, const std::string& text) {
  game.Tap(field);
  for (int i = 0; i < 10; ++i) game.Press(Key::Backspace);
  game.Type(text);
}

// From the card to the table: the wait lasts until the other player asks too.
void OpenFromCard(Journey& game, ScriptedPlayer& other, const std::string& name, bool shoot = false) {
  StandNear(game, other);
  game.Tap("PlayerButtons/PlayerCardButton");
  game.WaitUntil("the card", [&] { return game.IsShown("PlayerCard/TradeButton"); });
  game.Tap("PlayerCard/TradeButton");
  // The card closes with the tap itself, before the waiting view is up.
  EXPECT_FALSE(game.IsShown("PlayerCard/Content"));
  game.WaitUntil("the waiting view", [&] { return game.IsShown("TradeWaiting/Text"); });
  EXPECT_EQ(game.Text("TradeWaiting/Text"), Format(Translate("Trades/WaitingPlayer"), name));
  if (shoot) game.Shot("trade_waiting");
  other.Send(ServerAction::Trades, Request(Trades::TradesRequest::Start).addInt(game.Account().at("id")));
  // Both halves are needed: the table has to be there and the waiting view gone, so that the two
  // are not left open together.
  game.WaitUntil("the table", [&] { return !game.IsShown("TradeWaiting/Text") && game.IsShown("Trade/AddButton"); });
}

TEST(TradeScreens, MoneyAgainstAHatWithReadyWithdrawAndReadySendsOneConfirmation) {
  Journey game(
      {.account = R"({"money": 20000, "hats": [1], "hat": -1, "garage": [null]})", .language = LanguageType::German});
  // The markup in the name checks that the waiting text and the table show it as plain characters.
  ScriptedPlayer bob = game.Join("Bob<b>", R"({"money": 100, "hats": [4, 5]})");
  OpenFromCard(game, bob, "Bob<b>", true);
  EXPECT_EQ(game.Text("Trade/Opposite/Name"), "Bob<b>") << "a name from the wire is drawn as typed";
  EXPECT_FALSE(game.Find("Trade/ConfirmButton").IsInteractable()) << "nothing offered yet";

  game.Tap("Trade/AddButton");
  game.WaitUntil("the kinds", [&] { return game.IsShown("TradeSelection/Moneys"); });
  // The kinds are offered by what the player could put up. The garage holds only an empty slot, so
  // cars cannot be chosen.
  EXPECT_FALSE(game.Find("TradeSelection/Car").IsInteractable()) << "an empty garage";
  EXPECT_FALSE(game.Find("TradeSelection/Skin").IsInteractable()) << "only the look that every account has";
  game.Shot("trade_selection");
  game.Tap("TradeSelection/Moneys");
  TypeInto(game, "TradeAddMoney/Amount", "9999999999999");
  // Thirteen digits are typed and the field brings them down to its limit of 100000, though the
  // balance is only 20000.
  EXPECT_EQ(game.Text("TradeAddMoney/Amount"), "100000") << "held at what the card allows";
  TypeInto(game, "TradeAddMoney/Amount", "");
  game.Tap("TradeAddMoney/Add");  // an emptied field offers nothing
  // The tap on an emptied field must not reach the server, so the count of money requests is still
  // zero.
  EXPECT_EQ(SentRequests(game, Trades::TradesRequest::AddMoney), 0);
  game.Tap("Trade/AddButton", "TradeSelection/Moneys");
  TypeInto(game, "TradeAddMoney/Amount", "5000");
  game.Shot("trade_add_money");
  game.Tap("TradeAddMoney/Add");
  game.WaitUntil("the money on the table", [&] { return game.IsShown("Trade/OwnItems/Slot0/TradeItem"); });
  // The thousands are parted by a no-break space. The escape takes exactly four hex digits, so the
  // three zeros after it are ordinary text.
  EXPECT_EQ(game.Text("Trade/OwnItems/Slot0/TradeItem/Value"), "5\u00A0000");
  // Selected, unselected, selected and taken off the table; then offered again.
  EXPECT_FALSE(game.Find("Trade/RemoveButton").IsInteractable());
  // A tap on an item toggles its selection, and the remove button follows it. Two taps leave it
  // unselected, so the pair of taps further down selects it again and removes it.
  game.Tap("Trade/OwnItems/Slot0/TradeItem");
  EXPECT_TRUE(game.Find("Trade/RemoveButton").IsInteractable());
  game.Tap("Trade/OwnItems/Slot0/TradeItem");
  EXPECT_FALSE(game.Find("Trade/RemoveButton").IsInteractable());
  game.Tap("Trade/OwnItems/Slot0/TradeItem", "Trade/RemoveButton");
  game.WaitUntil("the money off the table", [&] { return !game.IsShown("Trade/OwnItems/Slot0/TradeItem"); });
  // With the only item gone the table is empty again, and an empty table cannot be confirmed.
  EXPECT_FALSE(game.Find("Trade/ConfirmButton").IsInteractable());
  game.Tap("Trade/AddButton", "TradeSelection/Moneys");
  TypeInto(game, "TradeAddMoney/Amount", "5000");
  game.Tap("TradeAddMoney/Add");
  game.WaitUntil("the money on the table again", [&] { return game.IsShown("Trade/OwnItems/Slot0/TradeItem"); });
  bob.Send(ServerAction::Trades, Request(Trades::TradesRequest::AddHat).addInt(0).addInt(4));
  game.WaitUntil("the hat on the table", [&] { return game.IsShown("Trade/OppositeItems/Slot0/TradeItem"); });
  EXPECT_EQ(game.Text("Trade/OppositeItems/Slot0/TradeItem/Title"), Translate("Trades/ItemType/Short/Hat"));

  // Ready, withdrawn before the countdown ends, and ready again: one confirmation, at the end of the second countdown.
  game.Tap("Trade/ConfirmButton");
  // Bob sends Ready once in this test. It outlasts the player's withdrawal, so the second
  // countdown starts on the player's tap alone.
  bob.Send(ServerAction::Trades, Request(Trades::TradesRequest::Ready).addBool(true));
  game.WaitUntil("the countdown", [&] { return game.IsShown("Trade/Timer/Text"); });
  EXPECT_TRUE(game.IsShown("Trade/ReadyMark"));
  game.Shot("trade_countdown");
  // Four seconds must stay shorter than TradeTimer::Duration, or the countdown would end and
  // confirm before the withdrawal.
  game.RunFor(4);
  game.Tap("Trade/CancelConfirmButton");
  game.WaitUntil("the withdrawal",
                 [&] { return !game.IsShown("Trade/Timer/Text") && game.IsShown("Trade/ConfirmButton"); });
  // With the 4 s before it, 12 s have passed since the countdown began. That has to exceed
  // TradeTimer::Duration, so that a timer left running would have sent its confirmation by now.
  game.RunFor(8);
  EXPECT_EQ(SentRequests(game, Trades::TradesRequest::Confirm), 0);
  int successes = 0;
  game.GetPlayer().TradesController->OnSuccessTrade.Subscribe(&game.GetPlayer(), [&] { ++successes; });
  game.Tap("Trade/ConfirmButton");
  game.WaitUntil("the countdown again", [&] { return game.IsShown("Trade/Timer/Text"); });
  // The player taps nothing at the end: the client sends the confirmation itself when the
  // countdown runs out. The half second covers the frames around that moment.
  game.RunFor(TradeTimer::Duration + 0.5);
  EXPECT_EQ(SentRequests(game, Trades::TradesRequest::Confirm), 1);
  // Bob confirms only after the player's request has been counted, so the exchange cannot finish
  // while the countdown still runs.
  bob.Send(ServerAction::Trades, Request(Trades::TradesRequest::Confirm));
  game.WaitUntil("the success", [&] { return game.IsShown("TradeSuccess/Text"); });
  EXPECT_FALSE(game.IsShown("Trade/AddButton"));
  game.Shot("trade_success");
  // Another whole countdown's length is run after the success, to show that the timer does not
  // fire a second time.
  game.RunFor(TradeTimer::Duration);
  EXPECT_EQ(SentRequests(game, Trades::TradesRequest::Confirm), 1) << "exactly one confirmation";
  EXPECT_EQ(successes, 1);
  game.Tap("TradeSuccess/Ok");
  game.WaitUntil("the new balance", [&] { return game.GetPlayer().money == 15000; });
  EXPECT_EQ(bob.GetSession().Account().at("money"), 5100);
  EXPECT_EQ(game.Account().at("hats"), nlohmann::json::parse("[1, 4]"));
  EXPECT_EQ(bob.GetSession().Account().at("hats"), nlohmann::json::parse("[5]"));
  EXPECT_EQ(Heard(bob, Trades::TradesResponse::Success), 1);
}

TEST(TradeScreens, ACarOfferedFromTheGarageKeepsItsTuning) {
  // Both of the player's cars are the same model and only the first is tuned, so the tuning tells
  // afterwards which of them has moved.
  Journey game({.account = R"({"garage": [{"model": 1, "tuning": {"2": 3}}, {"model": 1, "tuning": {}}, null]})",
                .language = LanguageType::Russian});
  ScriptedPlayer bob =
      game.Join("Bob", R"({"garage": [{"model": 1, "tuning": {}}, {"model": 1, "tuning": {}}, null]})");
  OpenFromCard(game, bob, "Bob");
  game.Tap("Trade/AddButton", "TradeSelection/Car");
  game.WaitUntil("the car on the stage", [&] { return game.IsShown("TradeAddCar/Stage"); });
  // The empty third slot is not counted: two cars can be offered, and the first of them is on the
  // stage.
  EXPECT_EQ(game.Text("TradeAddCar/Counter"), "1 / 2");
  game.RunFor(0.5);
  game.Shot("trade_add_car");
  game.Tap("TradeAddCar/Add");
  game.WaitUntil("the car on the table", [&] { return game.IsShown("Trade/OwnItems/Slot0/TradeItem"); });
  EXPECT_EQ(SentRequests(game, Trades::TradesRequest::AddCar), 1);
  // Two of one model: once one is offered, the other is not listed.
  game.Tap("Trade/AddButton");
  game.WaitUntil("the kinds", [&] { return game.IsShown("TradeSelection/Car"); });
  // The remaining car shares its model with the one on the table, so nothing is left to offer and
  // the kind is shut.
  EXPECT_FALSE(game.Find("TradeSelection/Car").IsInteractable());
  game.Tap("TradeSelection/Cancel");

  // Bob puts up a car, takes it away and puts up another: the player is warned.
  bob.Send(ServerAction::Trades, Request(Trades::TradesRequest::AddCar).addInt(0).addInt(0));
  game.WaitUntil("Bob's car", [&] { return game.IsShown("Trade/OppositeItems/Slot0/TradeItem"); });
  EXPECT_FALSE(game.IsShown("Trade/CarChanged"));
  bob.Send(ServerAction::Trades, Request(Trades::TradesRequest::RemoveItem).addInt(0));
  game.WaitUntil("Bob's car gone", [&] { return !game.IsShown("Trade/OppositeItems/Slot0/TradeItem"); });
  // The new car goes into the same table slot but comes from garage slot 1. It has the same model
  // and tuning as the first, so the table would look unchanged without the warning.
  bob.Send(ServerAction::Trades, Request(Trades::TradesRequest::AddCar).addInt(0).addInt(1));
  game.WaitUntil("the warning", [&] { return game.IsShown("Trade/CarChanged"); });
  game.Shot("trade_table");

  game.Tap("Trade/ConfirmButton");
  bob.Send(ServerAction::Trades, Request(Trades::TradesRequest::Ready).addBool(true));
  game.WaitUntil("the countdown", [&] { return game.IsShown("Trade/Timer/Text"); });
  game.RunFor(TradeTimer::Duration + 0.5);
  bob.Send(ServerAction::Trades, Request(Trades::TradesRequest::Confirm));
  game.WaitUntil("the success", [&] { return game.IsShown("TradeSuccess/Text"); });
  // The cars change places slot for slot. The player's slot 0 goes to Bob's slot 1, which he has
  // just emptied, and Bob's car arrives in the player's slot 0.
  const auto& garage = bob.GetSession().Account().at("garage");
  EXPECT_EQ(garage[1].at("model"), 1);
  EXPECT_EQ(garage[1].at("tuning"), nlohmann::json::parse(R"({"2": 3})")) << "the player's car took the slot Bob gave";
  EXPECT_EQ(game.Account().at("garage")[0].at("tuning"), nlohmann::json::object()) << "Bob's car in the slot given";
  EXPECT_EQ(SentRequests(game, Trades::TradesRequest::Confirm), 1);
}

// A boat goes through the boats' screen, and the pier's list follows on both sides; one the taker has stops the trade.
TEST(TradeScreens, ABoatChangesHandsAndThePiersListFollows) {
  Journey game({.account = R"({"boats": [20, 22]})", .language = LanguageType::Spanish});
  ScriptedPlayer bob = game.Join("Bob", R"({"boats": [21]})");
  OpenFromCard(game, bob, "Bob");
  game.Tap("Trade/AddButton", "TradeSelection/Boat");
  game.WaitUntil("the boats", [&] { return game.IsShown("TradeAddBoat/Name"); });
  EXPECT_EQ(game.Text("TradeAddBoat/Counter"), "1 / 2");
  // The list starts at boat 20, so one step reaches boat 22, the last one, where Next has nowhere
  // left to go.
  game.Tap("TradeAddBoat/Next");
  EXPECT_EQ(game.Text("TradeAddBoat/Counter"), "2 / 2");
  EXPECT_FALSE(game.Find("TradeAddBoat/Next").IsInteractable());
  game.Shot("trade_add_boat");
  game.Tap("TradeAddBoat/Add");
  game.WaitUntil("the boat on the table", [&] { return game.IsShown("Trade/OwnItems/Slot0/TradeItem"); });
  // The item must be the boat that was on show when Add was tapped, the second in the list and not
  // the first.
  EXPECT_EQ(game.GetPlayer().TradesController->OwnItems()[0]->ItemId, 22);
  bob.Send(ServerAction::Trades, Request(Trades::TradesRequest::AddBoat).addInt(0).addInt(21));
  game.WaitUntil("the other boat", [&] { return game.IsShown("Trade/OppositeItems/Slot0/TradeItem"); });
  game.Tap("Trade/ConfirmButton");
  bob.Send(ServerAction::Trades, Request(Trades::TradesRequest::Ready).addBool(true));
  game.WaitUntil("the countdown", [&] { return game.IsShown("Trade/Timer/Text"); });
  game.RunFor(TradeTimer::Duration + 0.5);
  bob.Send(ServerAction::Trades, Request(Trades::TradesRequest::Confirm));
  game.WaitUntil("the success", [&] { return game.IsShown("TradeSuccess/Text"); });
  // The player had 20 and 22, gave 22 and received 21, which is added at the end. Bob's only boat,
  // 21, is replaced by 22.
  EXPECT_EQ(game.Account().at("boats"), nlohmann::json::parse("[20, 21]"));
  EXPECT_EQ(bob.GetSession().Account().at("boats"), nlohmann::json::parse("[22]"));
  const Ref<UI_Pier> pier = game.GetPlayer().Find<UI_Pier>();
  // The pier keeps a list of its own on the client, so it is waited for until it has gained 21 and
  // lost 22.
  game.WaitUntil("the pier's list", [&] { return pier->Owns(21) && !pier->Owns(22); });
}

// A bot takes the trade at once from its card, readies with the player and confirms after the countdown.
TEST(TradeScreens, ABotsCardTradesAtOnce) {
  Journey game({.account = R"({"money": 20000})", .bots = 1});
  int botId = -1;
  game.WaitUntil("a bot in sight", [&] {
    // As in the controller's test, the last player shown is kept, and there is only one bot.
    game.GetPlayer().enemies->ForEachShownPlayer([&](const Enemie& bot, Vec3) { botId = bot.id; });
    return botId != -1;
  });
  // What the button over its plate does, wherever the bot has walked to.
  game.GetPlayer().Find<PlayerCards>()->OpenPlayerCard(botId);
  game.WaitUntil("the card", [&] { return game.IsShown("PlayerCard/TradeButton"); });
  game.Tap("PlayerCard/TradeButton");
  game.WaitUntil("the table", [&] { return game.IsShown("Trade/AddButton"); });
  // Since the bot agrees at once, the table opens without leaving a waiting view behind it.
  EXPECT_FALSE(game.IsShown("TradeWaiting/Text"));
  game.Tap("Trade/AddButton", "TradeSelection/Moneys");
  TypeInto(game, "TradeAddMoney/Amount", "1000");
  game.Tap("TradeAddMoney/Add");
  game.WaitUntil("the money on the table", [&] { return game.IsShown("Trade/OwnItems/Slot0/TradeItem"); });
  game.Tap("Trade/ConfirmButton");
  game.WaitUntil("the countdown", [&] { return game.IsShown("Trade/Timer/Text"); });
  EXPECT_TRUE(game.IsShown("Trade/ReadyMark")) << "the bot follows the player";
  // Nothing is sent for either side from here. The player's countdown has to run out and the bot
  // has to confirm after it, so the wait is given the countdown's length and five seconds more.
  game.WaitUntil(
      "the success", [&] { return game.IsShown("TradeSuccess/Text"); }, TradeTimer::Duration + 5);
  game.WaitUntil("the new balance", [&] { return game.GetPlayer().money == 19000; });
  EXPECT_EQ(SentRequests(game, Trades::TradesRequest::Confirm), 1);
}

// A wait that the player gives up ends every subscription: a later start opens nothing. A wait that the server ends
// (the other player has left) closes the waiting view too.
TEST(TradeScreens, AWaitEndsWithItsCancelFromEitherSide) {
  Journey game;
  ScriptedPlayer bob = game.Join("Bob");
  StandNear(game, bob);
  game.Tap("PlayerButtons/PlayerCardButton");
  game.WaitUntil("the card", [&] { return game.IsShown("PlayerCard/TradeButton"); });
  game.Tap("PlayerCard/TradeButton");
  game.WaitUntil("the waiting view", [&] { return game.IsShown("TradeWaiting/Text"); });
  game.Tap("TradeWaiting/Cancel");
  // The cancel has to reach the server too, or the other player could still accept a trade that is
  // no longer wanted.
  EXPECT_EQ(SentRequests(game, Trades::TradesRequest::Cancel), 1);
  game.RunFor(0.5);
  EXPECT_FALSE(game.IsShown("Trade/AddButton"));
  game.Push(ServerEvent::GetTradesEvent, PacketWriteRequest().addByte(0));  // a start that nobody waits for
  EXPECT_FALSE(game.IsShown("Trade/AddButton"));
  EXPECT_FALSE(game.IsShown("TradeWaiting/Text"));

  // The same card is opened a second time, which also shows that a cancelled wait leaves the way
  // to a new one open.
  game.Tap("PlayerButtons/PlayerCardButton");
  game.WaitUntil("the card", [&] { return game.IsShown("PlayerCard/TradeButton"); });
  game.Tap("PlayerCard/TradeButton");
  game.WaitUntil("the waiting view", [&] { return game.IsShown("TradeWaiting/Text"); });
  // Pushed straight to the client in place of a tap on Cancel, so the view must close on the event
  // alone.
  game.Push(ServerEvent::GetTradesEvent, PacketWriteRequest().addByte(1));
  EXPECT_FALSE(game.IsShown("TradeWaiting/Text"));
  EXPECT_FALSE(game.IsShown("Trade/AddButton"));
}

// Escape closes the card, the wait, the choice of a kind (back to the table) and the table, as the close buttons do;
// Enter in the amount field offers the amount.
TEST(TradeScreens, EscapeClosesEachWindowAndEnterOffersTheAmount) {
  Journey game({.account = R"({"money": 20000})"});
  ScriptedPlayer bob = game.Join("Bob");
  StandNear(game, bob);
  game.Tap("PlayerButtons/PlayerCardButton");
  game.WaitUntil("the card", [&] { return game.IsShown("PlayerCard/TradeButton"); });
  game.Press(Key::Escape);
  EXPECT_FALSE(game.IsShown("PlayerCard/Content"));

  game.Tap("PlayerButtons/PlayerCardButton");
  game.WaitUntil("the card", [&] { return game.IsShown("PlayerCard/TradeButton"); });
  game.Tap("PlayerCard/TradeButton");
  game.WaitUntil("the waiting view", [&] { return game.IsShown("TradeWaiting/Text"); });
  game.Press(Key::Escape);
  EXPECT_FALSE(game.IsShown("TradeWaiting/Text"));
  // Closing the card sent nothing and closing the wait sent one cancel, so the total so far is
  // one.
  EXPECT_EQ(SentRequests(game, Trades::TradesRequest::Cancel), 1);

  game.Tap("PlayerButtons/PlayerCardButton");
  game.WaitUntil("the card", [&] { return game.IsShown("PlayerCard/TradeButton"); });
  game.Tap("PlayerCard/TradeButton");
  // The other player asks while the client waits, which opens the table without a check of the
  // waiting view in between.
  bob.Send(ServerAction::Trades, Request(Trades::TradesRequest::Start).addInt(game.Account().at("id")));
  game.WaitUntil("the table", [&] { return game.IsShown("Trade/AddButton"); });
  game.Tap("Trade/AddButton", "TradeSelection/Moneys");
  TypeInto(game, "TradeAddMoney/Amount", "300");
  // Enter stands in for the Add button, and the count below shows that it sends the amount once.
  game.Press(Key::Enter);
  game.WaitUntil("the money on the table", [&] { return game.IsShown("Trade/OwnItems/Slot0/TradeItem"); });
  EXPECT_EQ(SentRequests(game, Trades::TradesRequest::AddMoney), 1);
  game.Tap("Trade/AddButton");
  game.WaitUntil("the kinds", [&] { return game.IsShown("TradeSelection/Moneys"); });
  // Escape acts on the topmost window only. The choice of a kind closes, the table under it stays,
  // and no cancel is sent, so the count is still one.
  game.Press(Key::Escape);
  EXPECT_FALSE(game.IsShown("TradeSelection/Moneys"));
  EXPECT_TRUE(game.IsShown("Trade/AddButton")) << "back to the table, the trade still open";
  EXPECT_EQ(SentRequests(game, Trades::TradesRequest::Cancel), 1);
  // With the table now on top, the same key ends the trade, which brings the second cancel.
  game.Press(Key::Escape);
  EXPECT_FALSE(game.IsShown("Trade/AddButton"));
  EXPECT_EQ(SentRequests(game, Trades::TradesRequest::Cancel), 2);
}

}  // namespace
}  // namespace Velmora
