#pragma once

namespace Velmora {

// What a rewarded ad is watched for.
enum class RewardType {
  Undefined,
  Money,
  MoneyBooster,
  AdditionalTime,
  RentCar,
  AdditionalRentCarTime,
  WorkOneTimeChest,
  DailyGift,
  WorkReward,
  NoFuel,
  FactoryAddResources,
  FactoryRemoveResources,
  GasStation,
  NewYearGift,
  RewardedAdOffer,
};

// Between which screens an interstitial is shown.
enum class InterstitialType {
  None,
  ComebackOnRoad,
  SelectWork,
  CloseDiamondAuction,
  CloseTuning,
  CloseGasStation,
  CloseCarousel,
  CloseRouletteView,
  OpenWarehouse,
  SpawnBoat,
  SpawnCar,
  TruckWork,
};

}  // namespace Velmora
