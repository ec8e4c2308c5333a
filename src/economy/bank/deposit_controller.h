#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace Velmora {
class PacketReadRequest;
class PacketWriteRequest;
class Player;
}  // namespace Velmora

namespace Velmora::Bank::Deposit {

// The player's open deposit, in wire order. Times are Unix milliseconds.
struct Deposit {
  bool IsComplete = false;  // decided once, on arrival: its end has been reached
  int32_t Sum = 0;
  int32_t Income = 0;    // paid out at the end: the sum with its interest
  float Percentage = 0;  // of the whole term, as a fraction
  int32_t Days = 0;
  int64_t StartTime = 0;
  int64_t EndTime = 0;
};

// The bank's deposit terms and the player's deposit, with the rule of rate and income that the screens preview. The
// server opens, closes and pays out; this only asks and shows. Player holds one for the game scene.
class DepositController {
 public:
  // Without a player nothing is sent.
  explicit DepositController(Player* player);
  DepositController(const DepositController&) = delete;

  // Each is dropped while the player has not finished loading; the terms once they are known.
  void GetDepositTermsRequest();
  void GetDepositStateRequest();
  void OpenDepositRequest(int sum, int days);
  void CloseDepositRequest();
  void TakeDepositRequest();

  // The sub-events of the bank message, each with the reader after its byte.
  void SetDepositTerms(PacketReadRequest& packet);
  void SetDepositState(PacketReadRequest& packet);

  // The weekly rate for a sum: that of the largest threshold strictly below it, else of the first received; 0 without
  // thresholds.
  float GetPercent(int64_t money) const;
  // The sum with its interest, rounded half to even, in single precision; saturated at the int32 range.
  static int32_t GetIncome(int64_t money, float percent);
  // The term "Bank/1day", "Bank/2-4days" or "Bank/5moreDays", translated: a format of the day count.
  static std::string GetDaysText(int days);

  std::vector<std::pair<int32_t, float>> Percentages;  // threshold and weekly rate, in the order received
  int32_t MinDepositSum = 0, MaxDepositSum = 0;
  int32_t MinDepositDays = 0, MaxDepositDays = 0;
  bool IsOpen = false;
  bool DepositTermsLoaded = false;
  Deposit CurrentDeposit;

  Event<> OnTermsLoaded;
  Event<> OnStateUpdated;

 private:
  void Send(const PacketWriteRequest& packet) const;

  Ref<Player> _player;
};

}  // namespace Velmora::Bank::Deposit
