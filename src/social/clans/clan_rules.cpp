/*
 * Holds the clan rules that need no window or network: rights numbers, prices, deposits, sorting
 * and search. The functions work only on their arguments and the shared clan constants; the sorts
 * reorder the caller's list in place, while the search returns a copy.
 */
#include "social/clans/clan_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/text.h"

namespace Velmora::Clans {
Rights SplitToDigits(int prava) {
  Rights rights{};
  if (prava < 0) return rights;
  if (prava < 10) {
    if (prava >= 1 && prava <= 4) rights[prava] = true;
    return rights;
  }
  // Each digit from 1 to 4 sets its flag: 134 sets 1, 3 and 4. Other digits are skipped, and order
  // and repeats do not matter.
  for (int rest = prava; rest > 0; rest /= 10) {
    const int digit = rest % 10;
    if (digit >= 1 && digit <= 4) rights[digit] = true;
  }
  return rights;
}

int RightsNumber(const Rights& rights) {
  int number = 0;
  // Flags 1, 3 and 4 build up as 1, 13, 134.
  for (int right = 1; right <= 4; ++right)
    if (rights[right]) number = number * 10 + right;
  return number;
}

bool HasRight(int role, const Rights& rights, ClanRight right) {
  return role == kClanLeader || rights[static_cast<int>(right)];
}

ClanIconKind IconKind(int moneys, int diamonds) {
  if (moneys == 0) return diamonds == 0 ? ClanIconKind::Free : ClanIconKind::Diamonds;
  return diamonds == 0 ? ClanIconKind::Money : ClanIconKind::Never;
}

int64_t EditCost(bool nameChanged, bool tagChanged, bool iconChanged, int iconId) {
  int64_t cost = 0;
  if (nameChanged) cost += kClanRenamePrice;
  if (tagChanged) cost += kClanRenamePrice;
  // The check keeps an unknown id from indexing the table. Only the money price is added, so a
  // diamond icon adds nothing here.
  if (iconChanged && IsClanIcon(iconId)) cost += kClanIcons[iconId].moneys;
  return cost;
}

int64_t DepositExperience(int64_t amount) {
  return static_cast<int64_t>(std::floor(static_cast<double>(amount) / kClanDepositPerExperience));
}

bool IsDepositAllowed(int64_t amount, int64_t money) { return amount >= kClanSmallestDeposit && amount <= money; }

void SortMembers(std::vector<players_array_Class>& members) {
  std::stable_sort(members.begin(), members.end(), [](const players_array_Class& a, const players_array_Class& b) {
    // Lower role numbers come first, so the order rests on the numeric values of the roles.
    if (a.pl_clan_role != b.pl_clan_role) return a.pl_clan_role < b.pl_clan_role;
    return a.pl_clan_exp > b.pl_clan_exp;
  });
}

void SortHistory(std::vector<history_array_Class>& history) {
  std::stable_sort(history.begin(), history.end(),
                   [](const history_array_Class& a, const history_array_Class& b) { return a.time > b.time; });
}

void SortTop(std::vector<ClanInfo>& top) {
  std::stable_sort(top.begin(), top.end(), [](const ClanInfo& a, const ClanInfo& b) { return a.exp_top > b.exp_top; });
}

std::vector<ClanInfo> SearchClans(const std::vector<ClanInfo>& top, std::string_view text) {
  const std::string needle = Text::ToLower(Text::Trim(text));
  if (needle.empty()) return top;
  std::vector<ClanInfo> starting, containing;
  for (const ClanInfo& clan : top) {
    const std::string name = Text::ToLower(clan.clan_name), tag = Text::ToLower(clan.clan_name_mini);
    // A clan goes into one list at most, so a match in both name and tag appears once.
    if (name.starts_with(needle) || tag.starts_with(needle))
      starting.push_back(clan);
    else if (name.find(needle) != std::string::npos || tag.find(needle) != std::string::npos)
      containing.push_back(clan);
  }
  starting.insert(starting.end(), containing.begin(), containing.end());
  return starting;
}

}  // namespace Velmora::Clans
