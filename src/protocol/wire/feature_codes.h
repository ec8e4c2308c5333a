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

// The first byte of ServerAction::Vip, and of its answer ServerEvent::GetVipEvent: the benefit table, or the account's
// level with its expiry.
enum class VipMessage : uint8_t { Buffs, Status };

// The channel of a chat line: the number after the text of ServerAction::SendChatMessage, and the second number of
// ServerEvent::getChatMessage. The server takes and sends only the first four, Vip from a paid level or a moderator;
// Info lines are the client's own.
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
// The first byte of ServerAction::DailyTask.
enum class DailyTaskRequest : uint8_t { Info, Progress, Refresh };
// The first byte of ServerEvent::GetDailyTaskEvent.
enum class DailyTaskEvent : uint8_t { Info, Completed };

// What a daily task asks for. The distances are in km, the top speed in km/h; the client measures the eight kinds
// MARATHON, DRIVER, SEAMAN, TRUCK_DRIVER, NEED_FOR_SPEED, REFUEL, VISIT_MALL and VISIT_BANK, and the server the rest.
enum class TaskType : int32_t {
  WORK_WOOD_HARVEST,
  WORK_WOOD_PLANT,
  WORK_WOOD_DELIVERY,
  WORK_STONE_HARVEST,
  WORK_STONE_EXPLODE,
  WORK_STONE_DELIVERY,
  WORK_FUEL_DELIVERY,
  WORK_FUEL_REFUEL,
  WORK_FUEL_DELIVERY_LONG,
  WORK_CARGO_PRODUCTS,
  WORK_CARGO,
  WORK_CARGO_LONG,
  WORK_FORKLIFT,
  WORK_SEA_FISH,
  WORK_SEA_TRASH,
  WORK_SEA_PATROL,
  COLLECT_SCRAP,
  CRAFT_METAL,
  MARATHON,
  DRIVER,
  SEAMAN,
  COLLECT_RESOURCES,
  ROULETTE,
  EARN_MONEYS,
  EARN_EXP,
  OPEN_CHEST,
  RACE,
  TRANSFER_MONEYS,
  REFUEL,
  BUY_RESOURCES,
  NEED_FOR_SPEED,
  SELL_RESOURCES,
  SPEND_MONEYS,
  VISIT_MALL,
  VISIT_BANK,
  EARN_CLAN_EXP,
  ADD_CLAN_MONEYS,
  SEND_CHAT_MESSAGE,
  CHANGE_SKIN,
  TIME_IS_MONEY,
  TRUCK_DRIVER_ORDERS,
  TRUCK_DRIVER,
  TOW_TRUCK,
};
inline constexpr int32_t kTaskTypeCount = 43;

namespace CarMarket {

// The sub-operations of the car market's request.
enum class CarMarketRequest : uint8_t {
  SubscribeOnLots = 0,
  SubscribeOnBids = 1,
  CreateLot = 2,
  DeleteLot = 3,
  PlaceBid = 4,
  CancelBid = 5,
  SellCarToUser = 6,
  GetTuning = 7,
  TakeCar = 8,
  History = 9,
};

// The sub-events of the car market's message.
enum class CarMarketResponse : uint8_t {
  Lots = 0,
  AddLot = 1,
  ChangeLot = 2,
  RemoveLot = 3,
  Bids = 4,
  AddBid = 5,
  ChangeBid = 6,
  RemoveBid = 7,
  Tuning = 8,
  History = 9,
};

}  // namespace CarMarket

}  // namespace Velmora
