// The stand-in's bank: what it refuses, what a transfer does to both sides and their balances, and that deposits and
// transfers outlast a restart.

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "protocol/wire/bank_codes.h"
#include "server/modules/balances.h"
#include "server/modules/bank.h"
#include "server/modules/vip_levels.h"
#include "support/scene_test.h"
#include "support/scripted_player.h"

namespace Velmora::Server {
namespace {

namespace fs = std::filesystem;

// The first byte of a bank packet names the request; callers append the arguments behind it.
PacketWriteRequest Request(BankRequest request) {
  return std::move(PacketWriteRequest().addByte(static_cast<uint8_t>(request)));
}

// The bank's sub-events that a player was sent, oldest first.
std::vector<PacketReadRequest> Events(const ScriptedPlayer& player, BankEvent event) {
  // Works on copies and reads the leading byte of each, so the packets returned stand at their
  // first argument, whatever the caller reads next.
  std::vector<PacketReadRequest> found;
  for (PacketReadRequest packet : player.Received().All(ServerEvent::GetBankEvent)) {
    if (packet.getByte() == static_cast<uint8_t>(event)) found.push_back(packet);
  }
  return found;
}

int Money(const ScriptedPlayer& player) { return Balances::Amount(player.GetSession(), PriceType::Moneys); }

// A server that keeps its state in a folder of its own, which is removed after the test. It is
// held by pointer so that a test can stop it and start another on the same state.
class BankTest : public SceneTest {
 public:
  BankTest() { fs::create_directories(folder); }
  ~BankTest() override { fs::remove_all(folder); }

  // The tick after sending lets the server finish its work, so tests can look at the answers right
  // away.
  void Send(ScriptedPlayer& player, const PacketWriteRequest& body) {
    player.Send(ServerAction::Bank, body);
    server->Tick();
  }
  void Transfer(ScriptedPlayer& from, int to, int sum) {
    Send(from, Request(BankRequest::NewTransfer).addInt(to).addInt(sum));
  }
  static int IdOf(const ScriptedPlayer& player) { return player.GetSession().Account().at("id"); }

  // Has to be declared before the server, whose state file lies in it. The unique name keeps tests
  // that run side by side from sharing state.
  const fs::path folder = fs::path(testing::TempDir()) / Random::UniqueId();
  std::unique_ptr<GameServer> server = std::make_unique<GameServer>(GameServer::Options{.stateFile = folder / "s"});
};

TEST_F(BankTest, ATransferGoesOnlyToAnotherAccountWithinTheLimitAndTheMoney) {
  ScriptedPlayer ann(*server, "ann"), bob(*server, "bob");
  ann.GetSession().Account()["money"] = 150'000;
  // A transfer to oneself and one to an unknown account get the same answer, hence two events
  // below.
  Transfer(ann, IdOf(ann), 100);
  Transfer(ann, 9999, 100);
  EXPECT_EQ(Events(ann, BankEvent::RecipientNotExist).size(), 2u);

  const int basicLimit = VipLevels::TransferLimit(0, 0);
  // A sum of 0 is refused like one that is too high. Both answers carry the limit as their first
  // number.
  Transfer(ann, IdOf(bob), 0);
  Transfer(ann, IdOf(bob), basicLimit + 1);
  const auto refused = Events(ann, BankEvent::LimitExceeded);
  ASSERT_EQ(refused.size(), 2u);
  PacketReadRequest last = refused.back();
  EXPECT_EQ(last.getInt(), basicLimit);
  EXPECT_EQ(Money(ann), 150'000);

  Transfer(ann, IdOf(bob), 40'000);
  EXPECT_EQ(Events(ann, BankEvent::NewTransferAccepted).size(), 1u);
  EXPECT_EQ(Money(ann), 110'000);
  // The sum is now within what was accepted before but above the balance, so the answer names the
  // 10,000 left in the account and not the day's limit.
  ann.GetSession().Account()["money"] = 10'000;
  Transfer(ann, IdOf(bob), 20'000);
  PacketReadRequest poor = Events(ann, BankEvent::LimitExceeded).back();
  EXPECT_EQ(poor.getInt(), 10'000) << "what the account can pay";
}

// The day's allowance is the sender's level's limit toward the recipient's level, less what was sent today to anyone;
// the list's figures are what is left of the sender's headline limit, and that limit.
TEST_F(BankTest, TheLimitFollowsBothAccountsVipLevels) {
  ScriptedPlayer ann(*server, "ann"), bob(*server, "bob"), cid(*server, "cid");
  ann.GetSession().Account()["money"] = 2'000'000;
  server->Get<VipLevels>().Grant(ann.GetSession(), 2);
  server->Get<VipLevels>().Grant(cid.GetSession(), 2);
  const int toBasic = VipLevels::TransferLimit(2, 0), toGold = VipLevels::TransferLimit(2, 2);
  // The test needs this gap: a sum of toBasic + 1 must be too much for a Basic recipient and fine
  // for a Gold one.
  ASSERT_LT(toBasic, toGold);

  Transfer(ann, IdOf(bob), toBasic + 1);
  PacketReadRequest refused = Events(ann, BankEvent::LimitExceeded).back();
  EXPECT_EQ(refused.getInt(), toBasic) << "toward a Basic recipient";
  Transfer(ann, IdOf(cid), toBasic + 1);
  ASSERT_EQ(Events(ann, BankEvent::NewTransferAccepted).size(), 1u) << "a Gold recipient may take more";
  // Already toBasic + 1 was sent today, to someone else. Toward a Basic recipient that leaves
  // toBasic - (toBasic + 1) = -1, which is reported as 0.
  Transfer(ann, IdOf(bob), 1);
  PacketReadRequest spent = Events(ann, BankEvent::LimitExceeded).back();
  EXPECT_EQ(spent.getInt(), 0) << "the day's sends count toward every recipient";

  // Subscribing brings the list at once. Its first two numbers are what is left today and the full
  // limit.
  Send(ann, Request(BankRequest::SubscribeOnTransfers).addBool(true));
  PacketReadRequest list = Events(ann, BankEvent::TransferList).back();
  const int headline = VipLevels::Row(2).transferLimit;
  EXPECT_EQ(list.getInt(), headline - toBasic - 1);
  EXPECT_EQ(list.getInt(), headline);
  // The refused transfers count for nobody, and this account sent none, so what is left equals the
  // full limit.
  Send(bob, Request(BankRequest::SubscribeOnTransfers).addBool(true));
  PacketReadRequest basic = Events(bob, BankEvent::TransferList).back();
  EXPECT_EQ(basic.getInt(), VipLevels::Row(0).transferLimit);
  EXPECT_EQ(basic.getInt(), VipLevels::Row(0).transferLimit);
}

TEST_F(BankTest, BothSidesHearOfATransferEitherMayCancelItAndNobodyElse) {
  ScriptedPlayer ann(*server, "ann"), bob(*server, "bob"), eve(*server, "eve");
  // The two parties subscribe so that they are told of changes; the third player does not take
  // part in the transfer.
  for (ScriptedPlayer* player : {&ann, &bob}) Send(*player, Request(BankRequest::SubscribeOnTransfers).addBool(true));
  const int annMoney = Money(ann), bobMoney = Money(bob);
  Transfer(ann, IdOf(bob), 700);
  ASSERT_EQ(Events(bob, BankEvent::TransferAdded).size(), 1u);
  EXPECT_EQ(Events(ann, BankEvent::TransferAdded).size(), 1u);

  // The transfer is the first on a fresh server and has number 1. The stranger tries first, and
  // the single status event counted below shows that this attempt did nothing.
  Send(eve, Request(BankRequest::CancelTransfer).addInt(1));
  Send(bob, Request(BankRequest::CancelTransfer).addInt(1));
  const auto status = Events(ann, BankEvent::TransferStatus);
  ASSERT_EQ(status.size(), 1u);
  PacketReadRequest cancelled = status.front();
  // The first two numbers are passed over; the third is the transfer's and the fourth its new
  // status.
  cancelled.getInt();
  cancelled.getInt();
  EXPECT_EQ(cancelled.getInt(), 1);
  EXPECT_EQ(cancelled.getInt(), static_cast<int>(TransferStatus::Cancelled));
  // The sum left the sender's account when the transfer was accepted, so cancelling has to bring
  // it back.
  EXPECT_EQ(Money(ann), annMoney);
  EXPECT_EQ(Money(bob), bobMoney);

  // A cancelled transfer stays so, and is not paid when its time comes.
  clock.Advance(server->Get<Bank>().transferSeconds + 1);
  // The clock has passed the time of payment, so a transfer still waiting would be paid in this
  // tick.
  server->Tick();
  EXPECT_EQ(Money(bob), bobMoney);
}

TEST_F(BankTest, ADepositOutsideTheTermsOrTakenEarlyChangesNothing) {
  ScriptedPlayer ann(*server, "ann");
  ann.GetSession().Account()["money"] = 5000;
  // One below the least sum, one above the longest term, and more than the 5000 in the account:
  // none of the three may open a deposit.
  Send(ann, Request(BankRequest::OpenDeposit).addInt(Bank::kMinDepositSum - 1).addInt(3));
  Send(ann, Request(BankRequest::OpenDeposit).addInt(2000).addInt(Bank::kMaxDepositDays + 1));
  Send(ann, Request(BankRequest::OpenDeposit).addInt(6000).addInt(3));
  EXPECT_EQ(Money(ann), 5000);
  // Any state sent so far must say that there is no deposit.
  for (PacketReadRequest state : Events(ann, BankEvent::DepositState)) EXPECT_FALSE(state.getBool());

  // A valid deposit takes its sum at once: 5000 - 2000 = 3000. The same request again must not
  // take another 2000.
  Send(ann, Request(BankRequest::OpenDeposit).addInt(2000).addInt(3));
  EXPECT_EQ(Money(ann), 3000);
  Send(ann, Request(BankRequest::OpenDeposit).addInt(2000).addInt(3));
  EXPECT_EQ(Money(ann), 3000) << "one at a time";
  Send(ann, Request(BankRequest::TakeDeposit));
  EXPECT_EQ(Money(ann), 3000) << "not before its end";
  // Closing and taking are different requests: closing works before the term ends and gives back
  // the bare 2000, while taking has to wait.
  Send(ann, Request(BankRequest::CloseDeposit));
  EXPECT_EQ(Money(ann), 5000) << "closed early: the sum without interest";

  // More diamonds than the account holds exchange nothing.
  const int diamonds = Balances::Amount(ann.GetSession(), PriceType::Diamonds);
  Send(ann, Request(BankRequest::ExchangeDiamonds).addInt(diamonds + 1));
  // A negative number must not turn the exchange round and create diamonds or take money.
  Send(ann, Request(BankRequest::ExchangeDiamonds).addInt(-5));
  EXPECT_EQ(Money(ann), 5000);
  EXPECT_EQ(Balances::Amount(ann.GetSession(), PriceType::Diamonds), diamonds);
}

TEST_F(BankTest, DepositsAndTransfersOutlastARestartAndPayAnAbsentRecipient) {
  // A transfer takes 60 seconds and a bank day lasts 10, so a deposit of 7 days ends after 70
  // seconds. Both servers get the same options and so the same state file.
  const GameServer::Options options{.stateFile = folder / "s", .bankTransferSeconds = 60, .bankDaySeconds = 10};
  server = std::make_unique<GameServer>(options);
  int bobId = 0, money = 0;
  {
    // The inner block ends these players before the server they are connected to is destroyed.
    ScriptedPlayer ann(*server, "ann"), bob(*server, "bob");
    bobId = IdOf(bob);
    money = Money(bob);
    Send(ann, Request(BankRequest::OpenDeposit).addInt(2000).addInt(7));
    Transfer(ann, bobId, 500);
    // Both leave and the server handles that in a tick, so the recipient is offline when the
    // transfer falls due.
    ann.Quit();
    bob.Quit();
    server->Tick();
  }
  server.reset();  // saves the accounts and the world
  // The old server has to be gone first. A plain assignment would build the new one before
  // destroying the old, and it would load the state before that was saved.
  server = std::make_unique<GameServer>(options);
  // One second more than the transfer needs. The payment happens in the new server's tick, before
  // the recipient logs in.
  clock.Advance(61);
  server->Tick();
  {
    ScriptedPlayer bob(*server, "bob");
    EXPECT_EQ(Money(bob), money + 500) << "paid while away";
  }
  // With the 61 seconds from before, 131 have passed since the deposit was opened, well beyond its
  // 70.
  clock.Advance(70);
  ScriptedPlayer ann(*server, "ann");
  const int before = Money(ann);
  // The 2000 left the account when the deposit was opened, so taking it pays the sum and the
  // interest together: 2000 + 100 = 2100.
  Send(ann, Request(BankRequest::TakeDeposit));
  // 5 % a week for 7 days.
  EXPECT_EQ(Money(ann), before + 2100);
}

}  // namespace
}  // namespace Velmora::Server
