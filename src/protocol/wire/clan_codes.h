#pragma once

#include <array>
#include <cstdint>

namespace Velmora {

// The clans' rules and codes, which the clan window shows and the stand-in decides by.

inline constexpr int kClanFoundingLevel = 30;
inline constexpr int kClanFoundingPrice = 50000;   // money, besides the icon's price
inline constexpr int kClanRenamePrice = 100000;    // money, for a new name and again for a new tag
inline constexpr int kClanShortestName = 4;        // characters
inline constexpr int kClanLongestName = 24;        // characters, the field's own limit
inline constexpr int kClanShortestTag = 3;         // characters
inline constexpr int kClanLongestTag = 5;          // characters
inline constexpr int kClanSmallestDeposit = 5000;  // money
inline constexpr int kClanFirstLimit = 10;         // members of a new clan
inline constexpr int kClanLimitStep = 10;          // members that each capacity upgrade adds
// A deposit brings the clan its amount divided by this in experience, rounded down.
inline constexpr double kClanDepositPerExperience = 3.5;

// Roles: the leader, and the four ranks below; a member list marks a join request with kClanRequestRole.
inline constexpr int kClanLeader = 0;
inline constexpr int kClanLowestRank = 4;  // also the role of a leader who handed the clan over
inline constexpr int kClanRequestRole = -999;
inline constexpr int kNoClanId = -1;
inline constexpr int kNoClanRole = -1;

// The rights, written as the decimal digits of one number (rights 1, 2 and 4 are 124).
enum class ClanRight : int { Menu = 1, Boosters = 2, EditMembers = 3, Kick = 4 };

// The clan types that the create screen offers; a type names the ranks of its members.
inline constexpr int kClanTypeCount = 4;

// What the capacity upgrade costs, by the clan's present member limit (money).
constexpr int ClanCapacityPrice(int limit) {
  switch (limit) {
    case 10: return 50000;
    case 20: return 100000;
    case 30: return 150000;
    case 40: return 200000;
    case 50: return 300000;
    case 60: return 400000;
    case 70: return 500000;
    case 80: return 1000000;
    case 90: return 5000000;
    default: return 10000000;
  }
}

// The icons that a clan may take, indexed by icon id. One with both prices 0 is free, one with only a money price is
// paid for in money, one with only a diamond price in diamonds.
struct Clan_Icon {
  int moneys = 0;
  int diamonds = 0;
};
inline constexpr std::array<Clan_Icon, 8> kClanIcons{{
    {0, 0},
    {0, 0},
    {0, 0},
    {0, 0},
    {20000, 0},
    {40000, 0},
    {0, 10},
    {0, 25},
}};
constexpr bool IsClanIcon(int id) { return id >= 0 && id < static_cast<int>(kClanIcons.size()); }

// The kinds of a clan's history entries.
enum class ClanHistoryKind : int32_t {
  Create,
  Kick,
  Exit,
  Enter,
  ChangeName,
  ChangeTag,
  ChangeIcon,
  ChangeIsOpen,
  AddMoneys,
  UpgradeMaxPlayers,
  RemoveMoneys,
  EditRole,
  EditRights,
  AcceptPlayer,
  BuyBooster,
  BusinessIncome
};

// The first byte of ServerAction::Clan.
enum class ClanRequest : uint8_t { GetBoostersInfo, BuyBooster, GetBusinessesInfo };
// The first byte of ServerEvent::GetClanEvent.
enum class ClanResponse : uint8_t { BoostersInfo, MoneyChanged, BusinessesInfo };

enum class ClanBoosterType : int32_t { MaxPlayers, BusinessMoneys, BusinessExp };
enum class ClanCurrencyType : int32_t { Coin = 1, Diamond = 2 };

// The kinds of a business and of its owner.
inline constexpr int kBusinessJobSite = 1;
inline constexpr int kBusinessGasStation = 2;
inline constexpr int kOwnerNone = -1;
inline constexpr int kOwnerPlayer = 1;
inline constexpr int kOwnerClan = 2;
// The tabs of the businesses window, as ServerAction::RequestBusinessList names them; the answer -1 is an error.
inline constexpr int kBusinessAuctionTab = 1;
inline constexpr int kBusinessOwnersTab = 2;
inline constexpr int kBusinessHistoryTab = 3;
inline constexpr int kBusinessErrorTab = -1;
// Who asks who owns a building (ServerAction::RequestBuildingOwner).
inline constexpr int kOwnerForWorkWindow = 1;
inline constexpr int kOwnerForGasStation = 2;

}  // namespace Velmora
