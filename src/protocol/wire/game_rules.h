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

}  // namespace Velmora
