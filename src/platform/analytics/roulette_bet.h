#pragma once

namespace Velmora {

enum class RouletteBetType { Color, Row, Number };

// A stake on the roulette table.
struct RouletteBet {
  RouletteBetType Type = RouletteBetType::Color;
  int Index = 0;  // of the colour (red, black, green), the row or the number
  int MoneyAmount = 0;
};

}  // namespace Velmora
