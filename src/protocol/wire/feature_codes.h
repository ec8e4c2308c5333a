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

// The first byte of ServerAction::DeliveryTask, the tow errands.
enum class DeliveryTaskRequest : uint8_t { GetInfo, StartTask, CompleteTask };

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

}  // namespace Velmora
