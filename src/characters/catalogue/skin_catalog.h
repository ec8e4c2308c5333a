#pragma once

#include <vector>

namespace Velmora {

// What the game knows about one character model.
struct SkinSpec {
  // To whom the selector offers it: everyone, those who own it, or administrators.
  enum class Order { Default, Unique, Admin };

  int price = 0;  // money; a negative value is that many diamonds
  Order order = Order::Default;
  bool haveBasedHat = false;
};

// By skin id.
const std::vector<SkinSpec>& SkinCatalog();

}  // namespace Velmora
