#pragma once

#include <array>

#include "protocol/wire/currencies.h"

namespace Velmora {

// The part of Player that says what the account has. The client never computes a balance: each value is the server's.
struct PlayerBalances {
  // False for anything but money and diamonds.
  bool HasCurrency(PriceType currencyType, int price) const {
    return (currencyType == PriceType::Moneys && money >= price) ||
           (currencyType == PriceType::Diamonds && diamonds >= price);
  }

  int money = 0;
  int diamonds = 0;
  int level = 0;
  int exp = 0;                                      // within the level
  std::array<int, kResourceTypeCount> resources{};  // by ResourceType

  // What the HUD showed last; it turns a difference into a pop-up.
  int money_star = 0;
  int diamonds_star = 0;
  int level_star = 0;
  std::array<int, kResourceTypeCount> resources_star{};  // with what the running job has mined so far
};

}  // namespace Velmora
