/*
 * Checks the clan rules as plain functions, with literal inputs and no fixture: cleaning of names
 * and tags, rights packed into a number, prices and limits, and the orders in which members,
 * history and clans are listed. The results feed each other in places: split digits go on to the
 * rights check, and the top is sorted before it is searched.
 */
#include <gmock/gmock.h>

#include "social/clans/clan_rules.h"

namespace Velmora::Clans {
namespace {

TEST(ClanRules, NamesKeepTheirLettersAndTagsAreUpperCased) {
  EXPECT_EQ(CheckString("Night riders 77"), "Night riders 77");
  // Only the signs go, not what stands between them, so a tag such as <b> leaves its letter b
  // behind.
  EXPECT_EQ(CheckString("Ночные <b>волки</b>!"), "Ночные bволкиb!");
  EXPECT_EQ(CheckString("ёжик~`ü"), "ёжик");
  EXPECT_EQ(CheckStringMini("owl-7 ё"), "OWL7Ё");
  EXPECT_EQ(DeriveTag("Night riders 77"), "NIGHT");
  // Five characters are kept, not five bytes: each of these Cyrillic letters takes two bytes in
  // UTF-8. In the next case the space is dropped before the cut, giving AB.
  EXPECT_EQ(DeriveTag("Ночные волки"), "НОЧНЫ");
  EXPECT_EQ(DeriveTag("a b"), "AB");
}

TEST(ClanRules, RightsAreTheDigitsOfOneNumber) {
  // Digits 1 to 4 set the second to fifth flags, so 124 sets the second, third and fifth. Zero,
  // larger digits and negative numbers set nothing.
  const std::pair<int, Rights> cases[] = {
      {124, {false, true, true, false, true}}, {7, {}},  {0, {}}, {-3, {}}, {3, {false, false, false, true, false}},
      {13, {false, true, false, true, false}}, {90, {}},
  };
  for (const auto& [number, rights] : cases) EXPECT_EQ(SplitToDigits(number), rights) << number;
  EXPECT_EQ(RightsNumber({false, true, true, false, true}), 124);
  EXPECT_EQ(RightsNumber({}), 0);
  EXPECT_TRUE(HasRight(kClanLeader, SplitToDigits(0), ClanRight::Kick)) << "the leader holds every right";
  EXPECT_FALSE(HasRight(2, SplitToDigits(13), ClanRight::Boosters));
  EXPECT_TRUE(HasRight(2, SplitToDigits(13), ClanRight::EditMembers));
}

TEST(ClanRules, PricesAndDeposits) {
  EXPECT_EQ(ClanCapacityPrice(10), 50000);
  EXPECT_EQ(ClanCapacityPrice(30), 150000);
  EXPECT_EQ(ClanCapacityPrice(90), 5000000);
  EXPECT_EQ(ClanCapacityPrice(100), 10000000);
  // A size of 35 costs as much as 100, not something between the prices for 30 and 90.
  EXPECT_EQ(ClanCapacityPrice(35), 10000000);
  EXPECT_EQ(EditCost(false, false, false, 0), 0) << "switching open and closed is free";
  EXPECT_EQ(EditCost(true, true, false, 0), 200000);
  EXPECT_EQ(EditCost(false, false, true, 4), kClanIcons[4].moneys);
  // The result matches 5000 / 3.5 = 1428.57 with the fraction cut off; rounding would give 1429.
  EXPECT_EQ(DepositExperience(5000), 1428);
  // Both limits are inclusive: 5000 is the least deposit however large the balance, and the whole
  // balance may be given.
  EXPECT_FALSE(IsDepositAllowed(4999, 100000));
  EXPECT_TRUE(IsDepositAllowed(5000, 5000));
  EXPECT_FALSE(IsDepositAllowed(5001, 5000));
  EXPECT_EQ(IconKind(0, 0), ClanIconKind::Free);
  EXPECT_EQ(IconKind(20000, 0), ClanIconKind::Money);
  EXPECT_EQ(IconKind(0, 10), ClanIconKind::Diamonds);
  EXPECT_EQ(IconKind(20000, 10), ClanIconKind::Never) << "an icon priced in both is never offered";
}

TEST(ClanRules, MembersHistoryAndTopAreOrdered) {
  std::vector<players_array_Class> members{{.pl_clan_id = 1, .pl_clan_role = 3, .pl_clan_exp = 10},
                                           {.pl_clan_id = 2, .pl_clan_role = 0, .pl_clan_exp = 5},
                                           {.pl_clan_id = 3, .pl_clan_role = 1, .pl_clan_exp = 50},
                                           {.pl_clan_id = 4, .pl_clan_role = 3, .pl_clan_exp = 90}};
  // Lower role numbers come first, and within a role the higher experience: members 4 and 1 share
  // role 3, and 90 goes before 10.
  SortMembers(members);
  std::vector<int> ids;
  for (const auto& member : members) ids.push_back(member.pl_clan_id);
  EXPECT_THAT(ids, testing::ElementsAre(2, 3, 4, 1));

  std::vector<history_array_Class> history{
      {.type_id = 0, .time = 5}, {.type_id = 1, .time = 9}, {.type_id = 2, .time = 7}};
  // Newest first: times 9, 7, 5.
  SortHistory(history);
  EXPECT_EQ(history[0].type_id, 1);
  EXPECT_EQ(history[2].type_id, 0);
}

TEST(ClanRules, SearchListsThoseThatBeginWithTheTextFirst) {
  std::vector<ClanInfo> top{{.id_clan = 1, .clan_name = "Harbour", .clan_name_mini = "HRB", .exp_top = 50},
                            {.id_clan = 2, .clan_name = "The Owls", .clan_name_mini = "OWL", .exp_top = 90},
                            {.id_clan = 3, .clan_name = "Owlets", .clan_name_mini = "OW", .exp_top = 10},
                            {.id_clan = 4, .clan_name = "Ночь", .clan_name_mini = "НОЧЬ", .exp_top = 20}};
  SortTop(top);
  EXPECT_EQ(top[0].id_clan, 2);
  std::vector<int> ids;
  // The spaces around the text are ignored, and so is case. Both hits begin with "ow", one by its
  // tag and one by its name, and keep the order of the sorted top, 90 before 10.
  for (const ClanInfo& clan : SearchClans(top, " ow ")) ids.push_back(clan.id_clan);
  EXPECT_THAT(ids, testing::ElementsAre(2, 3)) << "the tag OWL begins with it, as does Owlets";
  ids.clear();
  // A match inside a name counts too: "bo" sits in the middle of Harbour.
  for (const ClanInfo& clan : SearchClans(top, "bo")) ids.push_back(clan.id_clan);
  EXPECT_THAT(ids, testing::ElementsAre(1));
  EXPECT_EQ(SearchClans(top, "ноч").size(), 1u);
  EXPECT_EQ(SearchClans(top, "").size(), 4u);
}

}  // namespace
}  // namespace Velmora::Clans
