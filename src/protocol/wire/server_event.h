#pragma once

#include <cstdint>

namespace Velmora {

// What the game server tells the client: the action byte of an incoming packet, named after its handler.
enum class ServerEvent : uint8_t {
  // Login, clocks and presence
  GetLoginToServerResult = 1,
  getDataGameStart = 2,
  getPlayers = 3,
  getPlayersInit = 4,
  getTestTimeServer = 5,
  getSetLocation = 30,

  // Players and cars
  getSpawnCar = 6,
  getEnterExitCar = 7,
  getEnterExitCarEnemy = 8,
  getCars = 9,
  getCarsInit = 10,
  getEnterExitCarDelivery = 21,
  GetRemotePlayerSelectSkin = 37,
  getEnterCarEnemy = 48,
  getCarRemove = 49,
  ChangeClanEnemy = 63,
  GetGarage = 78,
  getCarsRace = 88,
  GetRemotePlayerGesture = 116,
  GetRemotePlayerHat = 117,
  GetRemotePlayerHandCargo = 118,
  GetCarShowroomEvent = 127,
  GetGarageSlotStatus = 134,

  // Works, warehouse, factories and construction
  getCancelRequest = 11,
  getWorkResult = 12,
  getPlayerWorkAddObject = 13,
  getPlayerWorkRemoveObject = 14,
  getWorkReload = 15,
  getWorkEnd = 16,
  getWorkWarehouse = 17,
  getWorkDelivery = 18,
  getWorkDeliveryOk = 19,
  getWorkDeliveryReload = 20,
  getWorkOneTime = 31,
  getWorkDelivery_AddLinePoints = 32,
  getWorkDeliveryReload_AddLinePoints = 33,
  getRewardWorkBooster = 35,
  getListenerMini = 38,
  getListener = 39,
  getWarehousePlaceOrder = 40,
  getListenerMyItems = 41,
  getBuildConstruction = 42,
  getFactoryUpdate = 44,
  workOneTimeUpdate = 46,
  getFactoriesWindowUpdate = 50,
  GetDeliveryTaskEvent = 126,
  GetWorkInfoEvent = 141,

  // Balances, experience, rewards and economy
  GetReward = 25,
  getTaxiGo = 27,
  getReFuelMoneys = 47,
  getAddExp = 53,
  getAuctionDiamondUpdate = 89,
  getUpdateMoneys = 90,
  getBuyFuel = 91,
  getOwnerBuildingResult = 92,
  getBusinessUpdateResult = 93,
  getListBoatsResult = 95,
  getBuyBoatResult = 96,
  GetActivatePromoCodeResult = 132,

  // Clans
  getCheckNameMiniNameClan = 54,
  getCreateClan = 55,
  CheckClanEnabled = 56,
  OpenClan_ID = 57,
  GetDeleteFromClanMy = 58,
  GetDeleteFromClan = 59,
  GetDeleteClan = 60,
  GetExitClan = 61,
  OpenClan_ID_Enter = 62,
  GetUpdateClanHistory = 64,
  getChangeClan = 65,
  getAddMoneysClan = 66,
  getUpgradeMaxPlayers = 67,
  getTopClan = 68,
  getEditPlayerClanMy = 69,
  getPlayerClanAcceptMy = 70,
  getTransferClan = 81,

  // Races
  getRaceRespawn = 82,
  getRaceListUpdate = 83,
  getEnterRace = 84,
  getRaceRoomUpdate = 85,
  getRaceStatus = 86,
  getRaceEnd = 87,

  // Lottery, roulette, carousel, air drop, item hunt and gifts
  getLotteryOpenWindow = 75,
  getLotteryStatus = 76,
  getLotteryWinners = 77,
  getAirDropInfo = 100,
  getAirDropPos = 101,
  getAirDropOpenDel = 102,
  getCaruselInfo = 103,
  getOpenWindow_GetTicketsFree = 104,
  GetRouletteState = 110,
  GetRouletteResult = 111,
  GetRouletteGiveawayState = 112,
  GetItemHuntEvent = 120,
  GetGiftsEvent = 125,

  // Chat, player cards, tops, reports and administration
  getChatMessage = 24,
  failChatWrite = 45,
  getOpenPlayerCard = 51,
  getPlayerCardSendMoneys = 52,
  getTops = 79,
  getChatBanInfo = 80,
  getReportsModerator = 97,
  getAdminModeratorsPanels = 98,
  get_ban_get_history = 105,
  GetAdminAddMoneysUserInfo = 248,
  GetAdminBans = 249,
  GetAdminAddMoneysResult = 250,
  GetAdmin = 251,

  // Profile, skins, accessories, inventory and nickname
  GetChangeNicknameResult = 29,
  GetSelectSkin = 36,
  GetAccessories = 119,
  GetItemActions = 123,
  GetInventoryItems = 124,

  // Server time, teleport, restart notice and analytics
  getRestartServer = 28,
  GetAnalyticEvent = 115,
  GetServerTime = 121,
  Teleport = 122,

  // Features whose messages begin with a sub-event byte
  GetHousingEvent = 128,
  GetSeatsEvent = 129,
  GetDailyTaskEvent = 130,
  GetBankEvent = 131,
  GetCarMarketEvent = 133,
  GetVipEvent = 135,
  GetConstructionEvent = 136,
  GetCarRentEvent = 137,
  GetRewardListEvent = 138,
  GetTradesEvent = 139,
  GetClanEvent = 140,
  GetTuningEvent = 142,
};

}  // namespace Velmora
