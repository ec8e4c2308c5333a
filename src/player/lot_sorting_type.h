#pragma once

namespace Velmora::UI::Market::CarMarket {

// The tabs of the car market's window, and what each lists. The car's class comes from the catalogue.
enum class LotSortingType : int {
  MyLots = 0,   // the player's own lots
  MyBids = 1,   // lots with the player's bid, or won by them
  All = 2,      // every lot; the default
  Other = 3,    // cars of class Other
  Super = 4,    // supercars
  Sport = 5,    // sports cars
  Suv = 6,      // off-road cars
  Regular = 7,  // common cars
};

}  // namespace Velmora::UI::Market::CarMarket
