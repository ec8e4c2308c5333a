#pragma once

#include <cstdint>

namespace Velmora {

// The codes that open the body of some features' messages, which the client and the stand-in both read.

// The first byte of ServerAction::Seats.
enum class SeatsRequest : uint8_t { SitDown, GetUp };
// The first byte of ServerEvent::GetSeatsEvent.
enum class SeatsEvent : uint8_t { SitDown, RemotePlayerSitDown, RemotePlayerGetUp };

// The slot that ServerAction::GarageBuyCar names, alone, to buy a new empty slot rather than a car.
inline constexpr int32_t kNewGarageSlot = -999;

// The first byte of ServerAction::CarShowroom.
enum class ShowroomRequest : uint8_t { GetData, BuyCar };

// The channel of a chat line: the number after the text of ServerAction::SendChatMessage, and the second number of
// ServerEvent::getChatMessage. The server takes and sends only the first three; the others are lines of the client's
// own.
enum class ChatType : int32_t { Near, World, Clan, Vip, Info };

// The first number of ServerEvent::failChatWrite.
enum class ChatWriteFailure : int32_t { WritingOff = 1, Banned = 2 };

// The last number of each entry of ServerEvent::getTops: which table it belongs to.
enum class TopKind : int32_t { Players = 1, ClanMembers = 2, Clans = 3 };

// The last byte of ServerEvent::GetChangeNicknameResult.
enum class ChangeNicknameResult : uint8_t { Success, AlreadyIsTaken, Invalid };

// The first byte of ServerAction::Construction; Invest is followed by four ints: wood, stones, boards, blocks.
enum class ConstructionAction : uint8_t { State, InvestorsTop, WorkersTop, Invest };
// The first byte of ServerEvent::GetConstructionEvent.
enum class ConstructionResponse : uint8_t { GetState, GetTops, GetPlayerTopEntry };
// Which of the construction project's two tables a top list or a player's entry belongs to.
enum class ConstructionExpSource : int32_t { Investments, Work };

}  // namespace Velmora
