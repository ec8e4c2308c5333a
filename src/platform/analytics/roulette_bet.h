#pragma once

namespace Velmora {

enum class RouletteBetType { Color, Row, Number };

// A stake on the roulette table.
struct RouletteBet {
  RouletteBetType type = RouletteBetType::Color;
  int index = 0;  // of the colour (red, black, green), the row or the number
  int moneyAmount = 0;
};

}  // namespace Velmora
