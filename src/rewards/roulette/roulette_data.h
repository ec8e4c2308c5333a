#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "platform/analytics/roulette_bet.h"

namespace Velmora::Roulette {

enum class RouletteColor : int { Red, Black, Green };
enum class RouletteState : int { Countdown, Roll };

// The table's authored figures (data/roulette.json), which the stand-in reads too. Numbers count from `MinNumber`,
// which is 0: the board's cells are numbered from 0. A row is ten numbers: 0-9 row 1, 10-19 row 2.
struct RouletteData {
  static const RouletteData& Get();
  static RouletteData Parse(const std::string& json);

  int CountNumbers() const { return MaxNumber - MinNumber + 1; }
  int CountRows() const { return (CountNumbers() + 9) / 10; }
  // Green for a number off the board.
  RouletteColor ColorOf(int number) const;
  Color GetColor(RouletteColor color) const;
  static int Row(int number) { return number / 10 + 1; }

  int MinNumber = 0;
  int MaxNumber = 0;
  int MinBet = 0;
  float DurationChangeNumber = 0.1f;        // s
  float ShowResultDelay = 1;                // s
  float ChangeBetMadeDelay = 1;             // s
  std::vector<Color> colors;                // by RouletteColor
  std::vector<RouletteColor> numberColors;  // by number - MinNumber
  int ColorReward = 2;
  int GreenColorReward = 14;
  int RowReward = 3;
  int NumberReward = 28;
  Vec3 table{0};  // world position of the table's zone
};

// The description of a bet on the money button: "500 on row 2", in lower case (Unicode's rules, so Cyrillic too).
// Empty while nothing is chosen.
struct RouletteBetLocalization {
  static std::string GetTranslation(const RouletteBet& bet);
};

// The term of a colour's name: "Roulette/Color/Red" and so on; empty outside the enumeration.
std::string ColorTerm(int color);

}  // namespace Velmora::Roulette
