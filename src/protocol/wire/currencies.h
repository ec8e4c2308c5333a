#pragma once

#include <cstdint>

// The numbers by which messages name what is paid and what is owned.
namespace Velmora {

enum class PriceType : int32_t { None = 0, Moneys = 1, Diamonds = 2, Metal = 3 };

enum class ResourceType : int32_t { Wood = 0, Stone = 1, Boards = 2, Blocks = 3, Scrap = 4, Metal = 5 };
inline constexpr int kResourceTypeCount = 6;

}  // namespace Velmora
