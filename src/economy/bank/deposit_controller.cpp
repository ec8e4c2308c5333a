/*
 * Asks the server about the player's deposit and keeps what it answers. Requests leave through one
 * guarded Send, and the answers come in through the two Set methods, which fill the public fields
 * first and raise their event last, so that listeners read finished values. GetPercent works on
 * the thresholds received with the terms, while GetIncome needs nothing but its arguments.
 */
#include "economy/bank/deposit_controller.h"

#include <cmath>
#include <limits>

#include "economy/bank/transfers_controller.h"
#include "engine/core/time.h"
#include "engine/services/terms.h"
#include "player/player.h"
#include "protocol/network.h"
#include "protocol/wire/packet_read_request.h"

namespace Velmora::Bank::Deposit {
namespace {

constexpr int kPairBytes = 4 + 4;  // a threshold and its rate

}  // namespace

DepositController::DepositController(Player* player) : _player(player) {}

void DepositController::Send(const PacketWriteRequest& packet) const {
  // A request made too early is dropped, not queued, so the caller has to ask again.
  if (!_player || !_player->isLoadPlayerProcess || !_player->network) return;
  _player->network->Send(ServerAction::Bank, packet);
}

void DepositController::GetDepositTermsRequest() {
  // The flag turns true when the terms arrive, not when they are asked for, so calls made before
  // the answer each send a request.
  if (!DepositTermsLoaded) Send(BankRequestPacket(BankRequest::DepositTerms));
}

void DepositController::GetDepositStateRequest() { Send(BankRequestPacket(BankRequest::DepositState)); }

void DepositController::OpenDepositRequest(int sum, int days) {
  Send(BankRequestPacket(BankRequest::OpenDeposit).addInt(sum).addInt(days));
}

void DepositController::CloseDepositRequest() { Send(BankRequestPacket(BankRequest::CloseDeposit)); }

void DepositController::TakeDepositRequest() { Send(BankRequestPacket(BankRequest::TakeDeposit)); }

void DepositController::SetDepositTerms(PacketReadRequest& packet) {
  MinDepositSum = packet.getInt();
  MaxDepositSum = packet.getInt();
  MinDepositDays = packet.getInt();
  MaxDepositDays = packet.getInt();
  // Each record is one four-byte integer and one four-byte float. kPairBytes has to change
  // together with the reads in the loop.
  const int count = packet.getCount(kPairBytes);
  std::vector<std::pair<int32_t, float>> read;
  read.reserve(count);
  for (int i = 0; i < count; ++i) {
    const int32_t threshold = packet.getInt();
    const float rate = packet.getFloat();
    read.emplace_back(threshold, rate);
  }
  // The pairs are gathered aside and moved in whole, so a second terms message replaces the first
  // instead of adding to it.
  Percentages = std::move(read);
  DepositTermsLoaded = true;
  OnTermsLoaded();
}

void DepositController::SetDepositState(PacketReadRequest& packet) {
  IsOpen = packet.getBool();
  // For a closed deposit nothing more is read and CurrentDeposit keeps its former values, so check
  // IsOpen before using them.
  if (IsOpen) {
    Deposit& deposit = CurrentDeposit;
    deposit.Sum = packet.getInt();
    deposit.Income = packet.getInt();
    deposit.Percentage = packet.getFloat();
    deposit.Days = packet.getInt();
    deposit.StartTime = packet.getLong();
    deposit.EndTime = packet.getLong();
    deposit.IsComplete = Time::Utc().time_since_epoch().count() >= deposit.EndTime;
  }
  OnStateUpdated();
}

float DepositController::GetPercent(int64_t money) const {
  if (Percentages.empty()) return 0;
  const std::pair<int32_t, float>* best = nullptr;
  for (const auto& pair : Percentages) {
    // With thresholds 100 and 500, a sum of 500 still takes the rate of 100, and 501 takes that of
    // 500. The list need not be sorted, and of equal thresholds the first received wins.
    if (pair.first < money && (!best || pair.first > best->first)) best = &pair;
  }
  return (best ? *best : Percentages.front()).second;
}

int32_t DepositController::GetIncome(int64_t money, float percent) {
  const float sum = static_cast<float>(money);
  // The default rounding of the floating-point environment is to the nearest, halves to the even neighbour.
  const float income = std::nearbyint(sum * percent + sum);
  // The negated comparison is also true for NaN, which a plain "less or equal" would let through
  // to the cast.
  if (!(income > std::numeric_limits<int32_t>::min()))
    return std::isnan(income) ? 0 : std::numeric_limits<int32_t>::min();
  // The bound is two to the 31st, which a float holds exactly, unlike the int32 maximum. Casting a
  // value this large would be undefined.
  if (income >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(income);
}

std::string DepositController::GetDaysText(int days) {
  if (days == 1) return Translate("Bank/1day");
  if (days >= 2 && days <= 4) return Translate("Bank/2-4days");
  return Translate("Bank/5moreDays");
}

}  // namespace Velmora::Bank::Deposit
