#pragma once

namespace Velmora {

// The rules of the game that the client shows and the stand-in decides by, so that the two cannot disagree.

// What a new nickname must be, as the client checks it before sending ServerAction::ChangeNickname and the stand-in
// decides it: its length once trimmed, and the price of every change after the first.
inline constexpr int kShortestNickname = 3;        // characters
inline constexpr int kLongestNickname = 16;        // characters
inline constexpr int kNicknameChangePrice = 5000;  // money

// Each level takes its number times this much experience to pass: the phone shows what the next level needs, and the
// stand-in ranks its players by the experience that they have gathered in all.
inline constexpr int kExperiencePerLevel = 256;

// The most of a resource that one dialog puts into a factory, as the client offers it and the stand-in takes it.
inline constexpr int kMostResourcesAtOnce = 200;

// The places where a newcomer may start, offered at the end of the introductory quest (ServerAction::SendNewLocation):
// the town, the harbour and the village.
inline constexpr int kSpawnLocationCount = 3;

// The warehouse's resource market. Prices are per unit, in money; each resource has its own range of prices that an
// order may ask, by ResourceType. A sale pays the seller the price less the commission, rounded down.
struct MarketPriceRange {
  int lowest;
  int highest;
};
inline constexpr MarketPriceRange kMarketPriceRanges[] = {{1, 60}, {1, 80}, {2, 200}, {2, 250}, {1, 120}, {3, 400}};
inline constexpr int kMarketCommissionPercent = 20;
inline constexpr int kMarketMostPerOrder = 9999;    // units
inline constexpr int kMarketOwnOrdersPerSide = 5;   // open orders of one player, per resource and side
inline constexpr int kMarketDepthLevels = 6;        // price levels of each side that the book shows
inline constexpr int kMarketNoOffer = 999'999'999;  // the price of a side without offers

// The diamond auction: a lot runs two days, takes no bid in its first 5 seconds, and each bid must beat the highest by
// a step that grows with it.
inline constexpr int kDiamondLotSeconds = 2 * 24 * 3600;
inline constexpr int kDiamondLotQuietSeconds = 5;
inline constexpr int DiamondBidStep(long long bid) { return bid < 30000 ? 1000 : bid < 100000 ? 5000 : 10000; }

}  // namespace Velmora
