/*
 * Mirrors the server's list of transfers and turns its messages into events for the screens.
 * Requests only send and change nothing here; the list and the limit figures change when an answer
 * is read. The four messages about the list share one opening, the two limits, which ReadLimits
 * takes before anything else. The answers to a new transfer just raise an event and leave the list
 * alone.
 */
#include "economy/bank/transfers_controller.h"

#include <algorithm>

#include "player/player.h"
#include "protocol/network.h"
#include "protocol/wire/packet_read_request.h"

namespace Velmora::Bank::Transfers {

// Each field is read in its own statement because the order of the reads is the order on the wire.
// A field added here must also be counted in kTransferRecordBytes.
std::shared_ptr<Transfer> ReadTransfer(PacketReadRequest& packet) {
  auto transfer = std::make_shared<Transfer>();
  transfer->Id = packet.getInt();
  transfer->SenderId = packet.getInt();
  transfer->SenderName = packet.getString();
  transfer->RecipientId = packet.getInt();
  transfer->RecipientName = packet.getString();
  transfer->Sum = packet.getInt();
  transfer->TransferStatus = static_cast<Velmora::TransferStatus>(packet.getInt());
  transfer->AddTime = UtcFromUnixMilliseconds(packet.getLong());
  transfer->CompleteTime = UtcFromUnixMilliseconds(packet.getLong());
  return transfer;
}

TransfersController::TransfersController(Player* player) : _player(player) {}

void TransfersController::Send(const PacketWriteRequest& packet) const {
  // A request that fails this test is lost, not kept for later.
  if (!_player || !_player->isLoadPlayerProcess || !_player->network) return;
  _player->network->Send(ServerAction::Bank, packet);
}

void TransfersController::SubscribeOnTransfers(bool isSubscribe) {
  Send(BankRequestPacket(BankRequest::SubscribeOnTransfers).addBool(isSubscribe));
}

void TransfersController::NewTransfer(int recipientId, int sum) {
  Send(BankRequestPacket(BankRequest::NewTransfer).addInt(recipientId).addInt(sum));
}

void TransfersController::CancelTransfer(int transferId) {
  Send(BankRequestPacket(BankRequest::CancelTransfer).addInt(transferId));
}

int TransfersController::UserId() const { return _player && _player->network ? _player->network->userId : -1; }

bool TransfersController::IsPlayerSender(const Transfer& transfer) const { return transfer.SenderId == UserId(); }

// Must run first in each message that carries limits, or the fields after them are misread.
// OnLimitUpdated fires before the caller touches Transfers, so its listeners still see the old
// list.
void TransfersController::ReadLimits(PacketReadRequest& packet) {
  MaxTransfersSum = packet.getInt();
  CurrentLimit = packet.getInt();
  OnLimitUpdated();
}

void TransfersController::SetTransfers(PacketReadRequest& packet) {
  ReadLimits(packet);
  const int count = packet.getCount(kTransferRecordBytes);
  std::vector<std::shared_ptr<Transfer>> read;
  read.reserve(count);
  for (int i = 0; i < count; ++i) read.push_back(ReadTransfer(packet));
  // The new list is complete before it replaces the old one. Rows that still hold old transfers
  // keep them alive through their shared pointers.
  Transfers = std::move(read);
  OnTransferUpdated();
}

void TransfersController::AddTransfer(PacketReadRequest& packet) {
  ReadLimits(packet);
  Transfers.push_back(ReadTransfer(packet));
  OnTransferUpdated();
}

void TransfersController::GetTransfer(PacketReadRequest& packet) {
  ReadLimits(packet);
  const int id = packet.getInt();
  const int status = packet.getInt();
  // The status is changed inside the shared object, so a row holding the same transfer sees it
  // without being given a new model.
  const auto found = std::ranges::find_if(Transfers, [id](const auto& transfer) { return transfer->Id == id; });
  // For an unknown id the limits have been updated already, but OnTransferUpdated is not raised.
  if (found == Transfers.end()) return;
  (*found)->TransferStatus = static_cast<Velmora::TransferStatus>(status);
  OnTransferUpdated();
}

void TransfersController::RemoveTransfer(PacketReadRequest& packet) {
  ReadLimits(packet);
  const int id = packet.getInt();
  const auto found = std::ranges::find_if(Transfers, [id](const auto& transfer) { return transfer->Id == id; });
  // An unknown id removes nothing, yet the event below is raised all the same, unlike in
  // GetTransfer.
  if (found != Transfers.end()) Transfers.erase(found);
  OnTransferUpdated();
}

// No transfer is added here; the list grows through AddTransfer or SetTransfers.
void TransfersController::SetTransferSuccess() { OnNewTransferSuccessed(); }

void TransfersController::SetTransferRecipientNotExist() { OnNewTransferRecipientNotExist(); }

void TransfersController::SetTransferLimitExceeded(PacketReadRequest& packet) {
  // The figure goes straight to the listeners and is not stored. CurrentLimit stays as ReadLimits
  // last set it.
  OnNewTransferLimitExceeded(packet.getInt());
}

}  // namespace Velmora::Bank::Transfers
