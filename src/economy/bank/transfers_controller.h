#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "protocol/wire/bank_codes.h"
#include "protocol/wire/packet_write_request.h"
#include "uikit/lists/scroll_list.h"

namespace Velmora {
class PacketReadRequest;
class Player;
}  // namespace Velmora

namespace Velmora::Bank::Transfers {

using Velmora::TransferStatus;

// One bank transfer, in wire order.
struct Transfer : ScrollList::Model {
  int32_t Id = 0;
  int32_t SenderId = 0;
  std::string SenderName;  // a player's nickname: drawn literally
  int32_t RecipientId = 0;
  std::string RecipientName;
  int32_t Sum = 0;
  Velmora::TransferStatus TransferStatus = Velmora::TransferStatus::Processing;
  UtcTime AddTime{};
  UtcTime CompleteTime{};
};

// The client's copy of the player's bank transfers and limit figures. The server keeps, completes and cancels them;
// the list changes only by its messages. Player holds one for the game scene.
class TransfersController {
 public:
  // Without a player nothing is sent, and nobody is the sender.
  explicit TransfersController(Player* player);
  TransfersController(const TransfersController&) = delete;

  // Each is dropped while the player has not finished loading.
  void SubscribeOnTransfers(bool isSubscribe);
  void NewTransfer(int recipientId, int sum);
  void CancelTransfer(int transferId);

  bool IsPlayerSender(const Transfer& transfer) const;
  // The local player's account id; -1 without a player.
  int UserId() const;

  // The sub-events of the bank message, each with the reader after its byte.
  void SetTransfers(PacketReadRequest& packet);
  void AddTransfer(PacketReadRequest& packet);
  void GetTransfer(PacketReadRequest& packet);
  void RemoveTransfer(PacketReadRequest& packet);
  void SetTransferSuccess();
  void SetTransferRecipientNotExist();
  void SetTransferLimitExceeded(PacketReadRequest& packet);

  int32_t MaxTransfersSum = 0;
  int32_t CurrentLimit = 0;
  // Shared, since the rows of the list screen hold them.
  std::vector<std::shared_ptr<Transfer>> Transfers;

  Event<> OnTransferUpdated;
  Event<> OnLimitUpdated;
  Event<> OnNewTransferSuccessed;
  Event<> OnNewTransferRecipientNotExist;
  Event<int32_t> OnNewTransferLimitExceeded;

 private:
  void ReadLimits(PacketReadRequest& packet);
  void Send(const PacketWriteRequest& packet) const;

  Ref<Player> _player;
};

// The least a transfer record takes on the wire: five four-byte fields, two eight-byte times and two empty strings.
inline constexpr int kTransferRecordBytes = 5 * 4 + 2 * 8 + 2 * 2;

std::shared_ptr<Transfer> ReadTransfer(PacketReadRequest& packet);

}  // namespace Velmora::Bank::Transfers

namespace Velmora::Bank {

// The bank request's first byte, to which its fields are added.
inline PacketWriteRequest BankRequestPacket(BankRequest request) {
  return std::move(PacketWriteRequest().addByte(static_cast<uint8_t>(request)));
}

}  // namespace Velmora::Bank
