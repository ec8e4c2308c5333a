// Trades face to face with a second player: money against a hat with a withdrawal on the way, a car that keeps its
// tuning and loses its bought parts, and a cancelled trade that changes nothing.

#include <nlohmann/json.hpp>

#include "economy/trades/trades_controller.h"
#include "other_players/enemie.h"
#include "other_players/enemies.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "support/journey.h"
#include "vehicles/catalogue/my_cars.h"

namespace Velmora {
namespace {

using Prize::ItemType;
using Trades::TradesController;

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
  trades.StartTrade(other.GetSession().Account().at("id"));
  game.RunFor(0.3);
  EXPECT_EQ(Heard(other, Trades::TradesResponse::StartTrade), 0);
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
  bob.Send(ServerAction::Trades, Request(Trades::TradesRequest::AddHat).addInt(0).addInt(4));
  game.WaitUntil("both items", [&] { return added == 2; });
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
  trades.ReadyToTrade(false);
  game.WaitUntil("the withdrawal", [&] { return !trades.IsReady; });
  trades.ConfirmTrade();  // not both ready: nothing comes of it
  bob.Send(ServerAction::Trades, Request(Trades::TradesRequest::Confirm));
  game.RunFor(0.3);
  EXPECT_EQ(Heard(bob, Trades::TradesResponse::Success), 0);

  int successes = 0;
  trades.OnSuccessTrade.Subscribe(&game.GetPlayer(), [&] { ++successes; });
  trades.ReadyToTrade(true);
  game.WaitUntil("both ready again", [&] { return trades.IsReady && trades.OppositIsReady; });
  trades.ConfirmTrade();
  bob.Send(ServerAction::Trades, Request(Trades::TradesRequest::Confirm));
  game.WaitUntil("the exchange", [&] { return successes == 1; });
  game.WaitUntil("the new balance", [&] { return game.GetPlayer().money == 15000; });
  EXPECT_EQ(bob.GetSession().Account().at("money"), 5100);
  EXPECT_EQ(game.Account().at("hats"), nlohmann::json::parse("[1, 4]"));
  EXPECT_EQ(bob.GetSession().Account().at("hats"), nlohmann::json::parse("[5]"));
  game.WaitUntil("the hats' list", [&] { return game.GetNetwork().HatsAvailable.size() == 2; });
  EXPECT_EQ(Heard(bob, Trades::TradesResponse::Success), 1);
}

TEST(TradesJourney, ACarKeepsItsTuningAndLeavesItsPartsBehind) {
  Journey game({.account = R"({"garage": [{"model": 1, "tuning": {"2": 3}, "parts": [[2, 3]]}, null]})"});
  ScriptedPlayer bob = game.Join("Bob", R"({"garage": [{"model": 1, "tuning": {}}, null]})");
  TradesController& trades = Open(game, bob);
  trades.AddItem(ItemType::Car, 0);
  game.WaitUntil("the car", [&] { return trades.OwnItems()[0] != nullptr; });
  EXPECT_EQ(trades.OwnItems()[0]->ItemId, 1);
  EXPECT_EQ(trades.OwnItems()[0]->TuningData.Power, 3);

  trades.ReadyToTrade(true);
  bob.Send(ServerAction::Trades, Request(Trades::TradesRequest::Ready).addBool(true));
  game.WaitUntil("both ready", [&] { return trades.IsReady && trades.OppositIsReady; });
  trades.ConfirmTrade();
  bob.Send(ServerAction::Trades, Request(Trades::TradesRequest::Confirm));
  game.WaitUntil("the exchange", [&] { return game.Account().at("garage")[0].is_null(); });
  const auto& garage = bob.GetSession().Account().at("garage");
  EXPECT_EQ(garage[1].at("model"), 1);
  EXPECT_EQ(garage[1].at("tuning"), nlohmann::json::parse(R"({"2": 3})"));
  EXPECT_FALSE(garage[1].contains("parts"));
  const auto& cars = game.GetPlayer().playerUI->myCars;
  game.WaitUntil("the garage", [&] { return cars.size() == 2 && cars[0].id == -1; });
}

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
  Journey game({.account = R"({"money": 2147483647, "skins": [3, 0, 7], "hats": [2]})"});
  ScriptedPlayer bob = game.Join("Bob");
  TradesController& trades = Open(game, bob);
  int refused = 0;
  trades.OnItemAddFailed.Subscribe(&game.GetPlayer(), [&] { ++refused; });
  trades.AddItem(ItemType::Moneys, 2147483647);
  game.WaitUntil("all the money", [&] { return trades.OwnItems()[0] != nullptr; });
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
      {Trades::TradesRequest::AddBoat, 1, 1},    // no boats here
      {Trades::TradesRequest::AddHat, 0, 2},     // a filled slot
      {Trades::TradesRequest::AddHat, 9, 2},     // outside the table
  };
  for (const auto& add : kRefused) {
    game.GetNetwork().Send(ServerAction::Trades, Request(add.request).addInt(add.slot).addInt(add.value));
  }
  game.WaitUntil("every refusal", [&] { return refused == std::ssize(kRefused); });
  EXPECT_EQ(trades.GetAddedItems(ItemType::Skin).size(), 0u);
  EXPECT_EQ(trades.GetAddedItems(ItemType::Hat).size(), 0u);
  EXPECT_EQ(Heard(bob, Trades::TradesResponse::ItemAdded), 1);
  // Each add takes the lowest slot that the client knows to be empty, so the next waits for the answer.
  trades.AddItem(ItemType::Skin, 3);
  game.WaitUntil("the skin", [&] { return trades.OwnItems()[1] != nullptr; });
  trades.AddItem(ItemType::Hat, 2);
  game.WaitUntil("the hat", [&] { return trades.OwnItems()[2] != nullptr; });
  EXPECT_EQ(refused, std::ssize(kRefused));

  // What the other side puts up after the player was ready takes the player's readiness back.
  trades.ReadyToTrade(true);
  game.WaitUntil("ready", [&] { return trades.IsReady; });
  bob.Send(ServerAction::Trades, Request(Trades::TradesRequest::AddHat).addInt(0).addInt(4));
  game.WaitUntil("ready no more", [&] { return !trades.IsReady; });
  EXPECT_TRUE(trades.OppositeItems()[0]);
}

// A bot takes the trade at once, readies and confirms with the player, and offers nothing.
TEST(TradesJourney, ABotAcceptsAtOnceAndFollowsThePlayer) {
  Journey game({.account = R"({"money": 20000})", .bots = 1});
  int botId = -1;
  game.WaitUntil("a bot in sight", [&] {
    game.GetPlayer().enemies->ForEachShownPlayer([&](const Enemie& bot, Vec3) { botId = bot.id; });
    return botId != -1;
  });
  TradesController& trades = *game.GetPlayer().TradesController;
  int starts = 0, successes = 0;
  trades.OnStartTrade.Subscribe(&game.GetPlayer(), [&] { ++starts; });
  trades.OnSuccessTrade.Subscribe(&game.GetPlayer(), [&] { ++successes; });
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

}  // namespace
}  // namespace Velmora
