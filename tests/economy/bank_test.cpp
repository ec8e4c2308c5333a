// What the bank's controllers make of the server's messages, and the rules that the bank's screens preview with,
// without a player.

#include "economy/bank/deposit_controller.h"
#include "economy/bank/transfers_controller.h"
#include "economy/bank/ui/deposit_views.h"
#include "economy/bank/ui/transfer_views.h"
#include "engine/services/terms.h"
#include "protocol/wire/packet_read_request.h"
#include "protocol/wire/packet_write_request.h"
#include "support/services_test.h"

namespace Velmora::Bank {
namespace {

using Deposit::DepositController;
using Transfers::TransfersController;

// Makes a written packet readable from its start, so the controllers are fed through the wire
// classes and not with ready-made objects.
PacketReadRequest Read(const PacketWriteRequest& packet) { return PacketReadRequest(*packet.getBytes(0)); }

// The order of the fields is that of the wire and must match the controller's reading. The int
// after the sum is the status, and the tests below rely on 0 being Processing.
void AddTransfer(PacketWriteRequest& packet, int id, int sum, int64_t added = 1000, int64_t completes = 2000) {
  packet.addInt(id).addInt(7).addString("Sender").addInt(8).addString("Recipient").addInt(sum).addInt(0);
  packet.addLong(added).addLong(completes);
}

class BankTransfers : public ServicesTest {
 public:
  // Each event adds a word to one string, so a comparison checks which events came, how often and
  // in what order.
  BankTransfers() {
    controller.OnLimitUpdated.Subscribe(this, [this] { events += "limit "; });
    controller.OnTransferUpdated.Subscribe(this, [this] { events += "list "; });
  }

  // A list of transfers with these ids, the sum of each being ten times its place.
  void List(std::vector<int> ids) {
    PacketWriteRequest packet;
    // Every message about transfers starts with the two limits: the largest sum of a transfer,
    // then the current limit.
    packet.addInt(500).addInt(1000).addInt(static_cast<int>(ids.size()));
    // The sum tells records with the same id apart: with ids 4, 4 and 9 the sums are 10, 20 and
    // 30.
    for (size_t i = 0; i < ids.size(); ++i) AddTransfer(packet, ids[i], static_cast<int>(10 * (i + 1)));
    auto read = Read(packet);
    controller.SetTransfers(read);
  }

  TransfersController controller{nullptr};
  std::string events;
};

TEST_F(BankTransfers, AListIsReadWholeInOrderAndAnEmptyOneEmptiesItLimitsFirst) {
  List({3, 5});
  ASSERT_EQ(controller.Transfers.size(), 2u);
  const Transfers::Transfer& second = *controller.Transfers[1];
  EXPECT_EQ(second.Id, 5);
  EXPECT_EQ(second.SenderName, "Sender");
  EXPECT_EQ(second.RecipientId, 8);
  EXPECT_EQ(second.Sum, 20);
  // The times are compared as raw counts, just as they were sent.
  EXPECT_EQ(second.AddTime.time_since_epoch().count(), 1000);
  EXPECT_EQ(second.CompleteTime.time_since_epoch().count(), 2000);
  EXPECT_EQ(controller.MaxTransfersSum, 500);
  EXPECT_EQ(controller.CurrentLimit, 1000);

  // The first list raised the events too, so they are cleared before the order is checked.
  events.clear();
  List({});
  EXPECT_TRUE(controller.Transfers.empty());
  EXPECT_EQ(events, "limit list ");
}

TEST_F(BankTransfers, StatusAndRemovalTouchTheFirstOfAnIdAndAnUnknownIdOnlyItsLimits) {
  List({4, 4, 9});
  events.clear();
  // After the limits come the id and the new status. Two transfers have the id 4, and only the
  // first may change.
  auto status = Read(PacketWriteRequest().addInt(1).addInt(2).addInt(4).addInt(2));
  controller.GetTransfer(status);
  EXPECT_EQ(controller.Transfers[0]->TransferStatus, TransferStatus::Cancelled);
  EXPECT_EQ(controller.Transfers[1]->TransferStatus, TransferStatus::Processing);
  EXPECT_EQ(events, "limit list ");

  events.clear();
  // The id is unknown, but the limits before it still apply, so their event comes without that of
  // the list.
  auto unknown = Read(PacketWriteRequest().addInt(1).addInt(2).addInt(77).addInt(1));
  controller.GetTransfer(unknown);
  EXPECT_EQ(events, "limit ");

  events.clear();
  auto removal = Read(PacketWriteRequest().addInt(1).addInt(2).addInt(4));
  controller.RemoveTransfer(removal);
  ASSERT_EQ(controller.Transfers.size(), 2u);
  EXPECT_EQ(controller.Transfers[0]->Sum, 20);  // the second of id 4 is left
  auto unknownRemoval = Read(PacketWriteRequest().addInt(1).addInt(2).addInt(77));
  controller.RemoveTransfer(unknownRemoval);
  EXPECT_EQ(controller.Transfers.size(), 2u);
  // Unlike a status, a removal raises the list's event even when nothing was removed, so both
  // calls leave the same pair.
  EXPECT_EQ(events, "limit list limit list ");
}

TEST_F(BankTransfers, AnAddedTransferGoesLastAndTheAnswersRaiseTheirEvents) {
  List({1});
  PacketWriteRequest added;
  // An added transfer is preceded by the limits but by no count.
  added.addInt(10).addInt(20);
  AddTransfer(added, 2, 99);
  auto read = Read(added);
  controller.AddTransfer(read);
  ASSERT_EQ(controller.Transfers.size(), 2u);
  EXPECT_EQ(controller.Transfers.back()->Sum, 99);
  EXPECT_EQ(controller.MaxTransfersSum, 10);

  // The limit starts at -1, so the check cannot pass unless the event delivers the value that was
  // sent.
  int accepted = 0, missing = 0, limit = -1;
  controller.OnNewTransferSuccessed.Subscribe(this, [&] { ++accepted; });
  controller.OnNewTransferRecipientNotExist.Subscribe(this, [&] { ++missing; });
  controller.OnNewTransferLimitExceeded.Subscribe(this, [&](int32_t value) { limit = value; });
  controller.SetTransferSuccess();
  controller.SetTransferRecipientNotExist();
  auto exceeded = Read(PacketWriteRequest().addInt(25000));
  controller.SetTransferLimitExceeded(exceeded);
  EXPECT_EQ(accepted, 1);
  EXPECT_EQ(missing, 1);
  EXPECT_EQ(limit, 25000);
}

TEST_F(BankTransfers, ACountBeyondWhatIsLeftIsRefusedBeforeAnythingIsAllocated) {
  PacketWriteRequest packet;
  // The packet promises a billion records and ends there. The count must be checked against the
  // bytes left before memory is reserved for it.
  packet.addInt(1).addInt(2).addInt(1'000'000'000);
  auto read = Read(packet);
  EXPECT_ANY_THROW(controller.SetTransfers(read));
  // A refused message leaves no partial list behind.
  EXPECT_TRUE(controller.Transfers.empty());
}

class BankDeposit : public ServicesTest {
 public:
  void Terms(std::vector<std::pair<int, float>> pairs) {
    PacketWriteRequest packet;
    // The fourth number is the longest term in days; the count of the threshold and rate pairs
    // comes after it.
    packet.addInt(100).addInt(5000).addInt(1).addInt(30).addInt(static_cast<int>(pairs.size()));
    for (const auto& [threshold, rate] : pairs) packet.addInt(threshold).addFloat(rate);
    auto read = Read(packet);
    deposit.SetDepositTerms(read);
  }

  DepositController deposit{nullptr};
};

TEST_F(BankDeposit, TheRateIsThatOfTheLargestThresholdStrictlyBelowTheSumElseOfTheFirstReceived) {
  // With nothing received there is no first rate to fall back on, so the answer is 0.
  EXPECT_EQ(deposit.GetPercent(1000), 0.0f);  // no thresholds yet
  Terms({{0, 0.01f}, {100, 0.02f}, {500, 0.03f}});
  EXPECT_TRUE(deposit.DepositTermsLoaded);
  EXPECT_EQ(deposit.MaxDepositDays, 30);
  // A sum equal to a threshold does not reach it: 100 still earns the rate of 0, and 101 is the
  // first to earn that of 100. Neither 0 nor -5 has a threshold below it, so they get the first
  // rate. The five billion checks that the sum is not cut to 32 bits.
  const std::pair<int64_t, float> cases[] = {{0, 0.01f},   {100, 0.01f},           {101, 0.02f}, {500, 0.02f},
                                             {501, 0.03f}, {5'000'000'000, 0.03f}, {-5, 0.01f}};
  for (const auto& [sum, rate] : cases) EXPECT_EQ(deposit.GetPercent(sum), rate) << sum;
  // The same thresholds in another order: the fallback for 0 is now 0.03, the first received,
  // while 150 still finds 100, the largest below it.
  Terms({{500, 0.03f}, {0, 0.01f}, {100, 0.02f}});
  EXPECT_EQ(deposit.GetPercent(0), 0.03f);
  EXPECT_EQ(deposit.GetPercent(150), 0.02f);
  Terms({{50, 0.04f}});
  // 10 is below the only threshold and falls back to its rate, which 60 earns in the ordinary way.
  EXPECT_EQ(deposit.GetPercent(10), 0.04f);
  EXPECT_EQ(deposit.GetPercent(60), 0.04f);
}

TEST_F(BankDeposit, IncomeRoundsHalvesToEvenAndSaturates) {
  // The result is the sum with its interest: 1002.5 goes down to the even 1002, and 1003.5 below
  // goes up to the even 1004.
  EXPECT_EQ(DepositController::GetIncome(1000, 0.0025f), 1002);
  EXPECT_EQ(DepositController::GetIncome(1000, 0.0035f), 1004);
  // The example of the terms {0: 5 %, 100: 7 %} a week: 150 for 14 days.
  Terms({{0, 0.05f}, {100, 0.07f}});
  // The weekly rate is divided by 7 and multiplied by the days: 0.07 / 7 * 14 = 0.14, and 150 *
  // 1.14 = 171.
  EXPECT_EQ(DepositController::GetIncome(150, deposit.GetPercent(150) / 7 * 14), 171);
  // The sum doubled is four billion, more than an int32 holds, so the result stays at the largest
  // value instead of wrapping.
  EXPECT_EQ(DepositController::GetIncome(2'000'000'000, 1.0f), INT32_MAX);
  EXPECT_EQ(DepositController::GetIncome(0, 0.5f), 0);
}

TEST_F(BankDeposit, TheDayTermFollowsTheCount) {
  // The term depends on the whole count and not on its last digit, so 21 goes with 5 and not with
  // 1. Zero and negative counts take that form as well.
  const std::pair<int, const char*> cases[] = {{1, "Bank/1day"},      {2, "Bank/2-4days"},    {4, "Bank/2-4days"},
                                               {5, "Bank/5moreDays"}, {21, "Bank/5moreDays"}, {0, "Bank/5moreDays"},
                                               {-3, "Bank/5moreDays"}};
  for (const auto& [days, term] : cases) EXPECT_EQ(DepositController::GetDaysText(days), Translate(term)) << days;
}

TEST_F(BankDeposit, AClosedStateKeepsTheLastRecordAndAnEndJustPastIsComplete) {
  int updated = 0;
  deposit.OnStateUpdated.Subscribe(this, [&] { ++updated; });
  const int64_t now = Time::Utc().time_since_epoch().count();
  // The end lies one second in the past, so the deposit is complete although the server still
  // calls it open.
  auto open = Read(PacketWriteRequest()
                       .addBool(true)
                       .addInt(1000)
                       .addInt(1070)
                       .addFloat(0.07f)
                       .addInt(7)
                       .addLong(now - 60'000)
                       .addLong(now - 1000));
  deposit.SetDepositState(open);
  EXPECT_TRUE(deposit.IsOpen);
  EXPECT_TRUE(deposit.CurrentDeposit.IsComplete);
  EXPECT_EQ(deposit.CurrentDeposit.Income, 1070);

  auto running =
      Read(PacketWriteRequest().addBool(true).addInt(2000).addInt(2100).addFloat(0.05f).addInt(7).addLong(now).addLong(
          now + 60'000));
  deposit.SetDepositState(running);
  EXPECT_FALSE(deposit.CurrentDeposit.IsComplete);

  // A closed state carries nothing after its flag, so the reader must stop there. The last record
  // stays as it was, with its sum of 2000.
  auto closed = Read(PacketWriteRequest().addBool(false));
  deposit.SetDepositState(closed);
  EXPECT_FALSE(deposit.IsOpen);
  EXPECT_EQ(deposit.CurrentDeposit.Sum, 2000);
  // Each of the three messages raises the event once, the closing one included.
  EXPECT_EQ(updated, 3);
}

using BankScreens = ServicesTest;

TEST_F(BankScreens, TheCountdownShowsOnlyItsNonZeroPartsAndADashOnceNothingIsLeft) {
  const std::string d = Translate("Game/d"), h = Translate("Game/h"), m = Translate("Game/m"), s = Translate("Game/s");
  using Ui::Deposit::CurrentDepositView;
  // 86,430 s are one day and 30 s; the hours and minutes between them are zero and are left out.
  EXPECT_EQ(CurrentDepositView::CountdownText(86'400 + 30), "1 " + d + ". 30 " + s + ".");
  EXPECT_EQ(CurrentDepositView::CountdownText(2 * 3600 + 5 * 60), "2 " + h + ". 5 " + m + ".");
  // Less than a whole second leaves no part to show, so it counts as nothing left.
  EXPECT_EQ(CurrentDepositView::CountdownText(0.5), "-");
  EXPECT_EQ(CurrentDepositView::CountdownText(0), "-");
  EXPECT_EQ(CurrentDepositView::CountdownText(-10), "-");
}

TEST_F(BankScreens, ProgressIsClampedAndZeroWhenStartAndEndAreEqual) {
  using Ui::Deposit::CurrentDepositView;
  // Equal ends would mean a division by zero; the answer is 0 even though the moment is already
  // past both.
  EXPECT_EQ(CurrentDepositView::Progress(5000, 4000, 4000), 0.0f);
  EXPECT_EQ(CurrentDepositView::Progress(3000, 4000, 6000), 0.0f);
  // The arguments are the moment, the start and the end: (5000 - 4000) / (6000 - 4000) = 0.5.
  EXPECT_EQ(CurrentDepositView::Progress(5000, 4000, 6000), 0.5f);
  EXPECT_EQ(CurrentDepositView::Progress(9000, 4000, 6000), 1.0f);
}

TEST_F(BankScreens, AGroupedSumParsesAndOneBeyondTheInt32RangeIsZero) {
  using Ui::Transfers::ParseGroupedInt;
  EXPECT_EQ(ParseGroupedInt("1 000 000"), 1'000'000);
  // Groups may also be parted by a no-break space, which must be skipped like the ordinary one.
  EXPECT_EQ(ParseGroupedInt("1\u00A0000"), 1000);
  // An int32 ends at 2,147,483,647. Too large a number gives 0, as do letters and empty text, so 0
  // also stands for unusable input.
  EXPECT_EQ(ParseGroupedInt("12345678901"), 0);
  EXPECT_EQ(ParseGroupedInt("12a"), 0);
  EXPECT_EQ(ParseGroupedInt(""), 0);
}

TEST_F(BankScreens, ATransferPastItsCompletionHasNoTimeLeft) {
  Transfers::Transfer transfer;
  // Ninety seconds late must give zeros, not negative minutes and seconds.
  transfer.CompleteTime = Time::Utc() - Milliseconds(90'000);
  const auto past = Ui::Transfers::RemainingTime(transfer);
  EXPECT_EQ(past.minutes, 0);
  EXPECT_EQ(past.seconds, 0);
  transfer.CompleteTime = Time::Utc() + Milliseconds(125'000);
  const auto ahead = Ui::Transfers::RemainingTime(transfer);
  // 125 s split into 2 * 60 + 5.
  EXPECT_EQ(ahead.minutes, 2);
  EXPECT_EQ(ahead.seconds, 5);
}

}  // namespace
}  // namespace Velmora::Bank
