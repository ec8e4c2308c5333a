// The bank: into its hall, to the counter, and through its services: a deposit run to its end, a transfer to a second
// player and its cancelling, an exchange of diamonds, and a flat's bill.

#include <nlohmann/json.hpp>
#include "economy/bank/deposit_controller.h"
#include "economy/bank/transfers_controller.h"
#include "engine/ui/widgets/slider.h"
#include "jobs/daily_tasks/daily_tasks_controller.h"

#include "places/housing/housing.h"
#include "places/interiors/interior.h"
#include "places/interiors/interior_changer.h"
#include "player/player.h"
#include "protocol/network.h"
#include "protocol/wire/bank_codes.h"
#include "protocol/wire/feature_codes.h"
#include "server/modules/bank.h"
#include "support/journey.h"

namespace Velmora {
namespace {

// The start position below lies 8.4 m from this door in z, at the same height.
constexpr Vec3 kDoor{-2153, 175.25f, 6851.6f};
// The tests count on these balances: 60000 covers a deposit of 20000, and 12 diamonds are too few
// for an exchange of 20 but leave 8 after one of 4.
constexpr const char* kBeforeTheBank =
    R"({"position": [-2153, 175.25, 6860], "yaw": 180, "money": 60000, "diamonds": 12})";

InteriorChanger& Changer(const Journey& game) { return *game.GetPlayer()._interiorChanger; }
Server::Bank& BankOf(const Journey& game) { return game.GetServer().Get<Server::Bank>(); }
// The balance as the client knows it. It follows the server's account only once a message has
// arrived, so tests wait for it to change after an action.
int Money(const Journey& game) { return game.GetPlayer().money; }

// From the street to the counter, where the open button offers the hub.
void OpenBank(Journey& game) {
  // A player already in an interior skips the street and the walk, and only the offer at the
  // counter is awaited.
  if (!Changer(game).IsInInterior()) {
    game.WalkTo(kDoor);
    game.Tap("Interior/Enter");
    game.WaitUntil("the player is in the bank", [&] { return Changer(game).IsInInterior(); });
    game.RunFor(1);
    const Object* counter = Changer(game).GetInterior()->GetObject().FindDescendant("Counter");
    // Objects of the interior are placed in the scene's local coordinates, while WalkTo takes
    // world coordinates as kDoor does, so the position is converted first.
    game.WalkTo(game.GetPlayer().ToWorld(counter->Position()), 0.4f);
  }
  game.WaitUntil("the offer of the bank", [&] { return game.IsShown("Hud/Open"); });
  game.Tap("Hud/Open");
  game.WaitUntil("the bank's hub", [&] { return game.IsShown("Bank"); });
}

// The server's VIP table, with what each level may send to each other.
void PushVipTable(Journey& game) {
  // The client reads the values in the order written here, so a field added, dropped or given
  // another type would shift everything that follows it.
  PacketWriteRequest packet;
  // The 4 announces how many levels follow and has to match the bound of the outer loop. The last
  // 4 of each level's own fields does the same for the recipients.
  packet.addByte(0).addInt(4);
  for (int level = 0; level < 4; ++level) {
    packet.addInt(level).addInt(0).addFloat(1).addFloat(1).addFloat(1).addInt(0).addInt(0).addInt(0).addFloat(1);
    packet.addBool(false).addBool(false).addBool(false).addInt(0).addInt(4);
    // The limits grow with both levels, so that each table row differs: level 0 to level 0 gets
    // 50,000 * 1 = 50,000, and level 3 to level 3 gets 50,000 * 7 = 350,000.
    for (int recipient = 0; recipient < 4; ++recipient)
      packet.addInt(recipient).addInt(50'000 * (1 + level + recipient));
    packet.addInt(30);
  }
  game.Push(ServerEvent::GetVipEvent, packet);
  game.RunFrames(2);
}

// Typing adds to what the field already holds, so a filled field has to be emptied with Backspace
// first. Enter commits the text, and the checks on raised or regrouped sums rely on that.
void TypeInto(Journey& game, const std::string& field, const std::string& text) {
  game.Tap(field);
  game.Type(text);
  game.Press(Key::Enter);
}

TEST(Bank, ADepositIsOpenedRunToItsEndAndTaken) {
  Journey game({.account = kBeforeTheBank, .language = LanguageType::German});
  // Shortens the server's day before the deposit is opened, so that a term of three days passes in
  // 6 s.
  BankOf(game).daySeconds = 2;
  OpenBank(game);
  game.Shot("bank_hub");
  EXPECT_TRUE(game.GetPlayer().DepositController->DepositTermsLoaded) << "asked for as loading ended";

  game.Tap("Bank/Deposit");
  game.WaitUntil("the description", [&] { return game.IsShown("DepositDescription"); });
  game.Shot("bank_deposit_description");
  game.Tap("DepositDescription/Continue");
  // Without a sum there is no rate to show yet.
  EXPECT_EQ(game.Text("OpenDeposit/RateRow/Percent"), "-");

  // A sum below the least is raised to it; the slider moves in whole days.
  TypeInto(game, "OpenDeposit/Sum", "5");
  EXPECT_EQ(game.GetPlayer().DepositController->MinDepositSum, 1000);
  // The escape takes exactly four hex digits, 00A0, so the text is 1, a no-break space and 000.
  EXPECT_EQ(game.Text("OpenDeposit/Sum"), "1\u00A0000");
  game.Tap("OpenDeposit/Sum");
  // Five presses for the five characters of the raised sum, the no-break space included.
  game.Press(Key::Backspace);
  game.Press(Key::Backspace);
  game.Press(Key::Backspace);
  game.Press(Key::Backspace);
  game.Press(Key::Backspace);
  game.Type("20000");
  game.Press(Key::Enter);
  EXPECT_EQ(game.Text("OpenDeposit/Sum"), "20\u00A0000");
  auto& slider = dynamic_cast<ui::Slider&>(game.Find("OpenDeposit/Slider"));
  // 6.5 tells the two ways of rounding apart: half up would give 7. A value such as 5.5 would give
  // 6 either way.
  slider.SetValue(6.5f);
  EXPECT_EQ(slider.Value(), 6) << "halves to even";
  slider.SetValue(3);
  // 7 % a week above 10 000, for 3 days.
  EXPECT_EQ(game.Text("OpenDeposit/RateRow/Percent"), "7%");
  // A weekly 7 % is 1 % a day, so three days give 3 %: 20000 + 600 = 20600. The result holds the
  // deposited sum as well as the interest.
  const int income = Bank::Deposit::DepositController::GetIncome(20000, 0.07f / 7 * 3);
  EXPECT_EQ(income, 20600);
  EXPECT_EQ(game.Text("OpenDeposit/IncomeRow/Income"), "20\u00A0600");
  game.Shot("bank_deposit_form");

  const int before = Money(game);
  game.Tap("OpenDeposit/Open");
  game.WaitUntil("the running deposit", [&] { return game.IsShown("CurrentDeposit"); });
  // The sum leaves the balance when the deposit opens, not when it ends.
  EXPECT_EQ(Money(game), before - 20000);
  game.RunFor(1);
  game.Shot("bank_deposit_running");
  // A running deposit can only be closed early; Take is offered once the term is over.
  EXPECT_TRUE(game.IsShown("CurrentDeposit/Close"));
  EXPECT_FALSE(game.IsShown("CurrentDeposit/Take"));
  game.Tap("CurrentDeposit/Close");
  game.WaitUntil("the confirmation", [&] { return game.IsShown("ConfirmDeposit"); });
  game.Shot("bank_deposit_close_confirmation");
  // Cancelling the question keeps the deposit running, which the rest of the test needs.
  game.Tap("ConfirmDeposit/Cancel");

  // Three days of two seconds each.
  game.RunFor(6.5);
  // The term ran out while this screen was open. Going back to the hub and in again brings up the
  // ended deposit with its Take button.
  EXPECT_EQ(game.Text("CurrentDeposit/Facts/Timer"), "-");
  game.Tap("CurrentDeposit/Back");
  game.Tap("Bank/Deposit");
  game.WaitUntil("the deposit, ended", [&] { return game.IsShown("CurrentDeposit/Take"); });
  game.Shot("bank_deposit_ended");
  game.Tap("CurrentDeposit/Take");
  // From before - 20000 the balance rises by 20600, the sum and its interest, which leaves 600
  // more than at the start.
  game.WaitUntil("the income", [&] { return Money(game) == before + 600; });
  EXPECT_TRUE(game.IsShown("Bank"));
  EXPECT_FALSE(game.GetPlayer().DepositController->IsOpen);
}

TEST(Bank, ATransferIsSeenOnBothSidesAndCancelled) {
  Journey game({.account = kBeforeTheBank, .language = LanguageType::Russian});
  ScriptedPlayer bob = game.Join("Bob");
  const int bobId = bob.GetSession().Account().at("id");
  // Bob has no game client that would subscribe for him, so the script does it. The bank events
  // read from his inbox further down depend on it.
  bob.Send(ServerAction::Bank, Bank::BankRequestPacket(BankRequest::SubscribeOnTransfers).addBool(true));
  OpenBank(game);

  game.Tap("Bank/Transfers");
  game.WaitUntil("the transfers", [&] { return game.IsShown("Transfers"); });
  game.Shot("bank_transfers_empty");
  // The limits are opened before the table has arrived, to see the window without data. The table
  // is then pushed while the window stands open and has to fill it in place.
  game.Tap("Transfers/Limits");
  game.RunFor(0.5);
  game.Shot("bank_transfer_limits_unknown");
  PushVipTable(game);
  game.Shot("bank_transfer_limits_basic");
  game.Tap("TransferLimits/Levels/Gold");
  // Position 0 means that the list begins with a bullet. A list without one gives npos and fails.
  EXPECT_EQ(game.Text("TransferLimits/List").find("•"), 0u);
  game.Shot("bank_transfer_limits_gold");
  game.Tap("TransferLimits/Ok");

  game.Tap("Transfers/NewTransfer");
  // An unknown recipient is refused in place.
  TypeInto(game, "NewTransfer/PlayerId", "9999");
  TypeInto(game, "NewTransfer/Sum", "1 500");
  // The sum was typed with a plain space. Committing it regroups the digits with the no-break
  // space.
  EXPECT_EQ(game.Text("NewTransfer/Sum"), "1\u00A0500");
  game.Tap("NewTransfer/Create");
  game.WaitUntil("the refusal", [&] { return game.IsShown("NewTransfer/Error"); });
  game.Shot("bank_transfer_refused");

  game.Tap("NewTransfer/PlayerId");
  // Removes the four digits of 9999. The refusal left the form open, so the sum typed before it is
  // still there and only the recipient needs correcting.
  for (int i = 0; i < 4; ++i) game.Press(Key::Backspace);
  game.Type(std::to_string(bobId));
  game.Press(Key::Enter);
  // Stops the test on a wrong id, since everything below follows a transfer to Bob.
  ASSERT_EQ(game.Text("NewTransfer/PlayerId"), std::to_string(bobId));
  const int before = Money(game);
  game.Tap("NewTransfer/Create");
  // The form's own field must be gone too, so that a form still open does not pass for the list.
  game.WaitUntil("the list again",
                 [&] { return game.IsShown("Transfers/LimitRow") && !game.IsShown("NewTransfer/Sum"); });
  game.WaitUntil("the new row", [&] { return game.GetPlayer().TransfersController->Transfers.size() == 1; });
  // The sender pays when the transfer is created, while it is still being processed.
  EXPECT_EQ(Money(game), before - 1500);
  // The server's number for the transfer names its row on the screen and identifies it in the
  // packets sent to Bob.
  const int id = game.GetPlayer().TransfersController->Transfers.front()->Id;
  game.RunFor(0.5);
  const std::string row = "Transfer" + std::to_string(id);
  EXPECT_EQ(game.Text(row + "/Line/Sum"), "- 1\u00A0500") << "sent by the player";
  EXPECT_EQ(game.Text(row + "/Line/Recipient/Name"), "Bob");
  game.Shot("bank_transfers_processing");
  // Bob's side heard of it.
  game.WaitUntil("Bob's copy", [&] {
    // The first byte of a bank packet tells the kind of event. For this check the kind is enough,
    // so the rest stays unread.
    for (PacketReadRequest packet : bob.Received().All(ServerEvent::GetBankEvent)) {
      if (packet.getByte() == static_cast<uint8_t>(BankEvent::TransferAdded)) return true;
    }
    return false;
  });

  game.Tap("Transfer" + std::to_string(id) + "/Detail");
  game.WaitUntil("the detail", [&] { return game.IsShown("TransferDetail"); });
  game.Shot("bank_transfer_detail");
  // Cancelling works only on a transfer that has not completed, so this test leaves the server's
  // transfer time as it is, unlike the next one.
  game.Tap("TransferDetail/CancelTransfer");
  // A cancelled transfer stays in the list and only changes its status, so it is still the front
  // element.
  game.WaitUntil("the cancelled transfer", [&] {
    return game.GetPlayer().TransfersController->Transfers.front()->TransferStatus == TransferStatus::Cancelled;
  });
  game.WaitUntil("the money back", [&] { return Money(game) == before; });
  game.RunFor(0.5);
  game.Shot("bank_transfers_cancelled");
  int cancelledForBob = 0;
  for (PacketReadRequest packet : bob.Received().All(ServerEvent::GetBankEvent)) {
    if (packet.getByte() != static_cast<uint8_t>(BankEvent::TransferStatus)) continue;
    // Two values come before the transfer's number and have to be read past.
    packet.getInt();
    packet.getInt();
    // The order of the two reads matters: && evaluates the left side first, so the number is read
    // before the status. For another transfer the status stays unread, which does not disturb the
    // next packet.
    if (packet.getInt() == id && packet.getInt() == static_cast<int>(TransferStatus::Cancelled)) ++cancelledForBob;
  }
  EXPECT_EQ(cancelledForBob, 1);
}

TEST(Bank, ATransferCompletesForTheRecipient) {
  Journey game({.account = kBeforeTheBank, .language = LanguageType::Spanish});
  // Set before the transfer is created, so that the run of 4 s below outlasts it.
  BankOf(game).transferSeconds = 3;
  ScriptedPlayer bob = game.Join("Bob");
  const int bobId = bob.GetSession().Account().at("id");
  // Bob's balance is read from the server's account, as he has no client to show it; the sender's
  // side is checked in the client's list.
  const int bobMoney = bob.GetSession().Account().at("money");
  OpenBank(game);
  game.Tap("Bank/Transfers");
  game.Tap("Transfers/NewTransfer");
  game.Shot("bank_transfer_form");
  TypeInto(game, "NewTransfer/PlayerId", std::to_string(bobId));
  TypeInto(game, "NewTransfer/Sum", "2500");
  game.Tap("NewTransfer/Create");
  game.WaitUntil("the new row", [&] { return game.GetPlayer().TransfersController->Transfers.size() == 1; });
  game.RunFor(4);
  EXPECT_EQ(game.GetPlayer().TransfersController->Transfers.front()->TransferStatus, TransferStatus::Complete);
  EXPECT_EQ(bob.GetSession().Account().at("money").get<int>(), bobMoney + 2500);
  game.Shot("bank_transfers_complete");

  // More than is left of the day's limit is refused with what may still be sent.
  game.Tap("Transfers/NewTransfer");
  TypeInto(game, "NewTransfer/PlayerId", std::to_string(bobId));
  TypeInto(game, "NewTransfer/Sum", "99000");
  game.Tap("NewTransfer/Create");
  game.WaitUntil("the limit", [&] { return game.IsShown("NewTransfer/Error"); });
  game.Shot("bank_transfer_limit_exceeded");
}

// The reports of bank visits that the day's task made.
std::vector<float> BankVisitReports(const Journey& game) {
  std::vector<float> reports;
  for (PacketReadRequest report : game.Sent().All(ServerAction::DailyTask)) {
    // Reads follow the layout of the report: the kind of request, the type of task, then the
    // amount. Packets of other kinds or tasks are passed over, and the amounts keep the order in
    // which they were sent.
    if (report.getByte() != static_cast<uint8_t>(DailyTaskRequest::Progress)) continue;
    if (report.getInt() == static_cast<int>(TaskType::VISIT_BANK)) reports.push_back(report.getFloat());
  }
  return reports;
}

TEST(Bank, DiamondsAreExchangedForMoney) {
  Journey game({.account = kBeforeTheBank});
  // Today's task: two visits to the bank, after the stand-in's own empty list.
  game.RunFor(1);
  // Goes out only after the second above, so that the server's empty list has come first and
  // cannot replace this one. It holds one task, VISIT_BANK, at 0 of 2.
  game.Push(ServerEvent::GetDailyTaskEvent, PacketWriteRequest()
                                                .addByte(static_cast<uint8_t>(DailyTaskEvent::Info))
                                                .addInt(0)
                                                .addInt(0)
                                                .addLong(0)
                                                .addInt(1)
                                                .addInt(static_cast<int>(TaskType::VISIT_BANK))
                                                .addFloat(0)
                                                .addFloat(2)
                                                .addInt(100));
  // The task has to be known before the hub opens, because the visit is reported when the hub
  // shows.
  game.WaitUntil("the task", [&] { return game.GetPlayer().DailyTasksController->Tasks.size() == 1; });
  OpenBank(game);
  EXPECT_THAT(BankVisitReports(game), testing::ElementsAre(1.0f)) << "the hub's showing counts as a visit";
  game.Tap("Bank/CurrencyExchange");
  game.WaitUntil("the exchanger", [&] { return game.IsShown("CurrencyExchanger"); });
  // 20 is more than the 12 diamonds of the account. The amount stays in the field, but the
  // exchange is not offered.
  TypeInto(game, "CurrencyExchanger/Diamonds", "20");
  EXPECT_TRUE(game.IsShown("CurrencyExchanger/NotEnough"));
  EXPECT_FALSE(game.IsShown("CurrencyExchanger/Exchange"));
  game.Shot("bank_exchange_not_enough");
  game.Tap("CurrencyExchanger/Diamonds");
  game.Press(Key::Backspace);
  game.Press(Key::Backspace);
  game.Type("4");
  game.Press(Key::Enter);
  // Uses the server's own rate, so the expected sum follows when the rate changes.
  EXPECT_EQ(game.Text("CurrencyExchanger/Get/Money"), std::to_string(4 * Server::Bank::kExchangeRate));
  game.Shot("bank_exchange");
  const int before = Money(game);
  game.Tap("CurrencyExchanger/Exchange");
  game.WaitUntil("the confirmation", [&] { return game.IsShown("ConfirmExchange"); });
  game.Shot("bank_exchange_confirmation");
  game.Tap("ConfirmExchange/Confirm");
  // 12 - 4 = 8 diamonds. The money is compared right after this, so both balances have to arrive
  // together.
  game.WaitUntil("the new balances", [&] { return game.GetPlayer().diamonds == 8; });
  EXPECT_EQ(Money(game), before + 4 * Server::Bank::kExchangeRate);
  EXPECT_EQ(game.Text("CurrencyExchanger/Get/Money"), "0");
}

// The server refuses what the client let through, here for money spent meanwhile: the form goes back to the hub.
TEST(Bank, ARefusedDepositIsNotShownAsOpen) {
  Journey game({.account = kBeforeTheBank});
  OpenBank(game);
  game.Tap("Bank/Deposit");
  game.WaitUntil("the description", [&] { return game.IsShown("DepositDescription"); });
  game.Tap("DepositDescription/Continue");
  TypeInto(game, "OpenDeposit/Sum", "5000");
  // Changes the account on the server only. The client still believes in 60000 and offers the
  // deposit, so the refusal has to come from the server. Done any earlier, before the form was
  // filled in, it would test less of the client's side.
  game.Account()["money"] = 100;
  game.Tap("OpenDeposit/Open");
  game.WaitUntil("the hub again", [&] { return game.IsShown("Bank/Deposit"); });
  EXPECT_FALSE(game.IsShown("CurrentDeposit"));
  EXPECT_FALSE(game.IsShown("OpenDeposit"));
  EXPECT_FALSE(game.GetPlayer().DepositController->IsOpen);

  // And out by the door.
  game.Tap("Bank/Close");
  // The exit is an object of the interior like the counter, so its position needs the same
  // conversion to world coordinates.
  const Object* exit = Changer(game).GetInterior()->GetObject().FindDescendant("Exit");
  game.WalkTo(game.GetPlayer().ToWorld(exit->Position()), 0.4f);
  game.RunFor(0.5);
  game.Press(Key::E);
  game.WaitUntil("outside", [&] { return !Changer(game).IsInInterior(); });
  game.RunFor(1);
  // Leaving puts the player back near the door used to enter, not merely somewhere outside.
  EXPECT_LT(Distance(game.Position(), kDoor), 5);
}

TEST(Bank, AFlatsBillIsPaid) {
  Journey game({.account = kBeforeTheBank});
  // The player owns flat 5 of building 1, which owes its utilities.
  game.GetNetwork().Send(ServerAction::Housing,
                         Homes::Housing::Request(HousingRequest::BuyFlat, ComplexType::Apartments, 0, 4));
  // The purchase has to reach the server before a debt can be written to the flat.
  game.RunFor(0.5);
  // Buildings and flats count from 0 in requests and in the server's world, but from 1 on the
  // screen: building 0, flat 4 appears as Bill1_5.
  game.GetServer().World()["housing"]["0/0"][4]["debt"] = 420;
  OpenBank(game);
  game.Tap("Bank/UtilityBills");
  game.WaitUntil("the bill", [&] { return game.IsShown("UtilityBills/Bills/Bill1_5"); });
  EXPECT_EQ(game.Text("Bill1_5/Line/Building/Value"), "1");
  EXPECT_EQ(game.Text("Bill1_5/Line/Flat/Value"), "5");
  game.Shot("bank_bills");
  // Read after the flat was bought, so that its price does not count as part of the payment.
  const int before = Money(game);
  game.Tap("Bill1_5/Pay");
  game.WaitUntil("the confirmation", [&] { return game.IsShown("ConfirmBill"); });
  game.Shot("bank_bill_confirmation");
  game.Tap("ConfirmBill/Confirm");
  game.WaitUntil("the payment", [&] { return Money(game) <= before - 420; });
  EXPECT_EQ(game.GetServer().World()["housing"]["0/0"][4]["debt"], 0);
  game.Tap("UtilityBills/Back");
  EXPECT_TRUE(game.IsShown("Bank"));
}

// Every bank screen, with a long nickname and large sums, in each language.
class BankIn : public testing::TestWithParam<LanguageType> {};

TEST_P(BankIn, EveryScreenFits) {
  // The money has to cover the flat, the deposit of 1,000,000 and the transfer of 50,000, and yet
  // stay below the bill of 3,000,000.
  Journey game({.account = R"({"position": [-2153, 175.25, 6860], "yaw": 180, "money": 2000000, "diamonds": 3})",
                .language = GetParam()});
  // The code goes into the names of the screenshots. Spanish is the fallback, so a further
  // language needs a branch of its own, or its pictures would take the Spanish names.
  const std::string code = GetParam() == LanguageType::English   ? "en"
                           : GetParam() == LanguageType::Russian ? "ru"
                           : GetParam() == LanguageType::German  ? "de"
                                                                 : "es";
  const auto shot = [&](const std::string& name) { game.Shot("bank_" + name + "_" + code); };
  ScriptedPlayer other = game.Join("Ганс-Вильгельм фон Штайнбрюккенхаузен");
  const int otherId = other.GetSession().Account().at("id");
  game.GetNetwork().Send(ServerAction::Housing,
                         Homes::Housing::Request(HousingRequest::BuyFlat, ComplexType::Apartments, 1, 7));
  game.RunFor(0.5);
  // Key 0/1 and index 7 are the flat bought above, shown as Bill2_8.
  game.GetServer().World()["housing"]["0/1"][7]["debt"] = 3'000'000;
  PushVipTable(game);
  OpenBank(game);
  shot("hub");

  game.Tap("Bank/UtilityBills");
  game.WaitUntil("the bill", [&] { return game.IsShown("UtilityBills/Bills/Bill2_8"); });
  EXPECT_FALSE(game.IsShown("Bill2_8/Pay")) << "more than the player has";
  shot("bills");
  game.Tap("UtilityBills/Back", "Bank/CurrencyExchange");
  TypeInto(game, "CurrencyExchanger/Diamonds", "3");
  shot("exchange");
  game.Tap("CurrencyExchanger/Exchange");
  shot("exchange_confirmation");
  game.Tap("ConfirmExchange/Cancel", "CurrencyExchanger/Back");

  game.Tap("Bank/Deposit");
  game.WaitUntil("the description", [&] { return game.IsShown("DepositDescription"); });
  shot("deposit_description");
  game.Tap("DepositDescription/Continue");
  TypeInto(game, "OpenDeposit/Sum", "1000000");
  // A term of one day and a longer one are both pictured, since the texts for them differ in
  // length and in number. The deposit is then opened with the value set last, 28.
  dynamic_cast<ui::Slider&>(game.Find("OpenDeposit/Slider")).SetValue(1);
  shot("deposit_form_one_day");
  dynamic_cast<ui::Slider&>(game.Find("OpenDeposit/Slider")).SetValue(28);
  shot("deposit_form");
  game.Tap("OpenDeposit/Open");
  game.WaitUntil("the running deposit", [&] { return game.IsShown("CurrentDeposit"); });
  game.RunFor(0.5);
  shot("deposit_running");
  game.Tap("CurrentDeposit/Close");
  game.WaitUntil("the confirmation", [&] { return game.IsShown("ConfirmDeposit"); });
  shot("deposit_close_confirmation");
  // Both taps belong together: the question is dismissed first, and the deposit stays open on the
  // way back to the hub.
  game.Tap("ConfirmDeposit/Cancel", "CurrentDeposit/Back");

  game.Tap("Bank/Transfers");
  game.WaitUntil("the transfers", [&] { return game.IsShown("Transfers/LimitRow"); });
  shot("transfers_empty");
  game.Tap("Transfers/NewTransfer");
  shot("transfer_form");
  TypeInto(game, "NewTransfer/PlayerId", std::to_string(otherId));
  TypeInto(game, "NewTransfer/Sum", "50000");
  game.Tap("NewTransfer/Create");
  game.WaitUntil("the new row", [&] { return game.GetPlayer().TransfersController->Transfers.size() == 1; });
  game.RunFor(0.5);
  shot("transfers");
  const int id = game.GetPlayer().TransfersController->Transfers.front()->Id;
  game.Tap("Transfer" + std::to_string(id) + "/Detail");
  shot("transfer_detail");
  game.Tap("TransferDetail/Back", "Transfers/NewTransfer");
  TypeInto(game, "NewTransfer/PlayerId", std::to_string(otherId));
  // The 50,000 sent before used up the day's limit, so that even a sum of 5 is refused.
  TypeInto(game, "NewTransfer/Sum", "5");
  game.Tap("NewTransfer/Create");
  game.WaitUntil("the limit", [&] { return game.IsShown("NewTransfer/Error"); });
  shot("transfer_limit_exceeded");
  game.Tap("NewTransfer/Cancel", "Transfers/Limits");
  shot("transfer_limits_basic");
  game.Tap("TransferLimits/Levels/Platinum");
  shot("transfer_limits_platinum");
}

// Each language runs the whole tour as a test of its own, with a new game.
INSTANTIATE_TEST_SUITE_P(Languages, BankIn,
                         testing::Values(LanguageType::English, LanguageType::Russian, LanguageType::German,
                                         LanguageType::Spanish));

}  // namespace
}  // namespace Velmora
