#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"

namespace Velmora {
class PacketReadRequest;
class Player;
}  // namespace Velmora

namespace Velmora::Vip {

enum class VipType : int32_t { Basic = 0, Silver = 1, Gold = 2, Platinum = 3 };
inline constexpr VipType kVipTypes[] = {VipType::Basic, VipType::Silver, VipType::Gold, VipType::Platinum};

// The sub-events of the VIP message.
enum class VipResponse : uint8_t { GetBuffs = 0, GetStatus = 1 };

// One row of the server's benefit table, in wire order.
struct VipBuffs {
  VipType Type = VipType::Basic;
  int32_t TransferLimit = 0;
  float SalaryMultiplier = 1;
  float ResourcesMultiplier = 1;
  float ExperienceMultiplier = 1;
  int32_t CarMarketLots = 0;
  int32_t CarMarketBids = 0;
  int32_t DebtsDaysLimit = 0;
  float DepositPercentsMultiplier = 1;
  bool PlayerCardLabel = false;
  bool VipChat = false;
  bool NoAds = false;
  int32_t GarageSlotsDiscount = 0;             // percent
  std::map<VipType, int32_t> RecipientLimits;  // what this level may send to a recipient of each level
  int32_t Duration = 0;                        // days of one grant
};

// The local player's VIP level and the server's benefit table. The server applies every benefit; this only answers
// what the screens show. Player holds one for the game scene; it asks for both once loading has ended.
class VipController {
 public:
  // Without a player nothing is sent.
  explicit VipController(Player* player);
  VipController(const VipController&) = delete;

  // The table, unless a request is outstanding.
  void RequestBuffs();
  // The status, unless the known level is still running.
  void RequestType();

  // The sub-events of the VIP message.
  void GetBuffs(PacketReadRequest& packet);
  void GetType(PacketReadRequest& packet);

  // Null before the table has arrived, or when it has no row of that level.
  const VipBuffs* GetBuffs(VipType type) const;
  // 1 before the table has arrived, or without a row of the player's level.
  float GetSalaryMultiplier() const;
  float GetResourcesMultiplier() const;
  float GetDepositPercentsMultiplier() const;
  // 0 before the table has arrived, or without the row or the recipient's limit.
  int32_t GetTransferLimit(VipType senderType, VipType recipientType) const;

  // Whether the chat's VIP channel is offered: any paid level, or a moderator.
  bool VipChatActive() const;

  VipType Type = VipType::Basic;
  UtcTime ExpireTime = UtcTime::min();
  bool IsBuffsLoaded = false;
  bool IsBuffsRequested = false;

  Event<> BuffsLoaded;
  Event<> StatusChanged;

 private:
  const VipBuffs* OwnRow() const;

  Ref<Player> _player;
  std::map<VipType, VipBuffs> _buffs;
};

}  // namespace Velmora::Vip
