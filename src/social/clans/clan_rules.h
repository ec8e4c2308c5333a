#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/wire/clan_codes.h"
#include "protocol/wire/clan_names.h"

namespace Velmora::Clans {

// One line of a member list: a member, or a join request (role kClanRequestRole).
struct players_array_Class {
  int pl_clan_id = -1;  // account id
  int pl_clan_role = kNoClanRole;
  int pl_clan_prava = 0;  // rights number
  int pl_clan_level = 0;
  std::string pl_clan_name;  // nickname, as the server sent it
  int pl_clan_exp = 0;
  bool pl_clan_online = false;

  bool IsRequest() const { return pl_clan_role == kClanRequestRole; }
};

// One entry of a clan's history.
struct history_array_Class {
  int type_id = 0;
  int user_1 = -1;
  int user_2 = -1;
  std::string user_1_name;
  std::string user_2_name;
  int var_int_1 = 0;
  int64_t time = 0;  // Unix seconds, UTC
};

// One clan of the top.
struct ClanInfo {
  int id_clan = -1;
  std::string clan_name;
  std::string clan_name_mini;  // tag
  int type = 0;
  int level = 0;
  int count = 0;
  int count_max = 0;
  bool is_open = true;
  int exp_top = 0;
};

// How an icon of the table is paid for; one priced in both is never offered.
enum class ClanIconKind : int { Free, Money, Diamonds, Never };
ClanIconKind IconKind(int moneys, int diamonds);

// Flags 1 to 4 of a rights number (index 0 unused).
using Rights = std::array<bool, 5>;
Rights SplitToDigits(int prava);
// The rights number of the flags: their digits in ascending order, 0 for none.
int RightsNumber(const Rights& rights);
// The leader holds every right, whatever the number.
bool HasRight(int role, const Rights& rights, ClanRight right);

// What saving an edit of the clan costs in money.
int64_t EditCost(bool nameChanged, bool tagChanged, bool iconChanged, int iconId);
// The clan experience that a deposit brings, as the dialog previews it.
int64_t DepositExperience(int64_t amount);
bool IsDepositAllowed(int64_t amount, int64_t money);

// Leader first, then ranks 1 to 4; within a role, more clan experience first. Stable for equal ones.
void SortMembers(std::vector<players_array_Class>& members);
// Newest first.
void SortHistory(std::vector<history_array_Class>& history);
// More top experience first.
void SortTop(std::vector<ClanInfo>& top);
// The clans whose name or tag starts with the text, then those that hold it elsewhere, each in the given order;
// ignores case, and an empty text gives all.
std::vector<ClanInfo> SearchClans(const std::vector<ClanInfo>& top, std::string_view text);

}  // namespace Velmora::Clans
