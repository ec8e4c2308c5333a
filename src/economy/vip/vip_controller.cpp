/*
 * Asks the server for the benefit table and the player's status, keeps the replies and answers the
 * getters from them. The readers fill the fields first and raise their event last, so a subscriber
 * already sees the new state. The multipliers need both replies: Type from the status picks the
 * row of the table. Until that row exists, they fall back to neutral values.
 */
#include "economy/vip/vip_controller.h"

#include "player/player.h"
#include "protocol/network.h"
#include "protocol/wire/packet_read_request.h"
#include "protocol/wire/packet_write_request.h"
#include "rewards/ads/ads.h"

namespace Velmora::Vip {
namespace {

// Of a row without its recipient limits: eleven four-byte fields, three bools and the count.
constexpr int kRowSize = 11 * 4 + 3 + 4;

enum class VipRequest : uint8_t { Buffs = 0, Status = 1 };

void Send(Player* player, VipRequest request) {
  if (player && player->network) {
    player->network->Send(ServerAction::Vip, PacketWriteRequest().addByte(static_cast<uint8_t>(request)));
  }
}

}  // namespace

VipController::VipController(Player* player) : _player(player) {}

void VipController::RequestBuffs() {
  if (IsBuffsRequested) return;
  // GetBuffs clears the flag once a reply is read, and the table can then be asked for again.
  IsBuffsRequested = true;
  Send(_player.Get(), VipRequest::Buffs);
}

void VipController::RequestType() {
  // ExpireTime starts at the earliest time, so the first call gets through.
  if (Network::ServerNow() < ExpireTime) return;
  Send(_player.Get(), VipRequest::Status);
}

void VipController::GetBuffs(PacketReadRequest& packet) {
  const int count = packet.getCount(kRowSize);
  for (int i = 0; i < count; ++i) {
    VipBuffs row;
    row.Type = static_cast<VipType>(packet.getInt());
    row.TransferLimit = packet.getInt();
    row.SalaryMultiplier = packet.getFloat();
    row.ResourcesMultiplier = packet.getFloat();
    row.ExperienceMultiplier = packet.getFloat();
    row.CarMarketLots = packet.getInt();
    row.CarMarketBids = packet.getInt();
    row.DebtsDaysLimit = packet.getInt();
    row.DepositPercentsMultiplier = packet.getFloat();
    row.PlayerCardLabel = packet.getBool();
    row.VipChat = packet.getBool();
    row.NoAds = packet.getBool();
    row.GarageSlotsDiscount = packet.getInt();
    const int limits = packet.getCount(8);
    for (int j = 0; j < limits; ++j) {
      // The level is read in a statement of its own: within one assignment the right side is
      // evaluated first, and the two numbers would change places.
      const auto recipient = static_cast<VipType>(packet.getInt());
      row.RecipientLimits[recipient] = packet.getInt();
    }
    row.Duration = packet.getInt();
    // A repeated level overwrites its row; a level absent from a later reply keeps its old one.
    _buffs[row.Type] = std::move(row);
  }
  IsBuffsLoaded = true;
  IsBuffsRequested = false;
  BuffsLoaded();
}

void VipController::GetType(PacketReadRequest& packet) {
  Type = static_cast<VipType>(packet.getInt());
  ExpireTime = UtcFromUnixMilliseconds(packet.getLong());
  // Never cleared here: a later Basic leaves ads off until the next connection starts the orchestrator afresh.
  Ads::NoAds = Ads::NoAds || Type != VipType::Basic;
  // The chat follows this event for its VIP channel (VipChatActive).
  StatusChanged();
}

// The pointer leads into the map, and a later reply rewrites the row in place. Copy the row to
// hold on to its values.
const VipBuffs* VipController::GetBuffs(VipType type) const {
  if (!IsBuffsLoaded) return nullptr;
  const auto found = _buffs.find(type);
  return found == _buffs.end() ? nullptr : &found->second;
}

const VipBuffs* VipController::OwnRow() const { return GetBuffs(Type); }

float VipController::GetSalaryMultiplier() const {
  const VipBuffs* row = OwnRow();
  return row ? row->SalaryMultiplier : 1.0f;
}

float VipController::GetResourcesMultiplier() const {
  const VipBuffs* row = OwnRow();
  return row ? row->ResourcesMultiplier : 1.0f;
}

float VipController::GetDepositPercentsMultiplier() const {
  const VipBuffs* row = OwnRow();
  return row ? row->DepositPercentsMultiplier : 1.0f;
}

int32_t VipController::GetTransferLimit(VipType senderType, VipType recipientType) const {
  const VipBuffs* row = GetBuffs(senderType);
  if (!row) return 0;
  const auto found = row->RecipientLimits.find(recipientType);
  return found == row->RecipientLimits.end() ? 0 : found->second;
}

// Goes by the level, not by the row's VipChat, so the answer doesn't wait for the table.
bool VipController::VipChatActive() const {
  return Type != VipType::Basic || (_player && _player->network && _player->network->isModerator);
}

}  // namespace Velmora::Vip
