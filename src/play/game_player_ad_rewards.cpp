/*
 * Routes the outcome of a rewarded ad by its reward type. Ad money, the money booster and the work
 * reward go to the server as requests, while the other handled types go to the feature or window
 * concerned. Features looked up with Find may be absent from the scene, and their part of the
 * reward is then skipped without an error. An ad that could not be shown matters here only for the
 * gas station.
 */
#include "economy/gas_station/gas_station_view.h"
#include "economy/gas_station/gas_stations.h"
#include "jobs/errands/errands.h"
#include "jobs/factories/factories_list.h"
#include "jobs/player_works.h"
#include "platform/analytics/ad_placements.h"
#include "play/game_player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "rewards/gifts/daily_gift.h"
#include "rewards/new_year/gift_view.h"
#include "rewards/rewarded_ads/rewarded_ads_views.h"
#include "tuning/car_rental.h"
#include "vehicles/hud/no_fuel_window.h"

namespace Velmora {

void GamePlayer::OnNewYearGiftRewarded() {
  if (const auto gift = Find<FestiveEvents::NewYear::Gifts::Ui::GiftView>()) gift->GiftRewarded();
}

void GamePlayer::OnRewarded(RewardType rewardType) {
  switch (rewardType) {
    case RewardType::Money:
      // The request carries the number of the reward type and no amount, which lets Money and
      // MoneyBooster share one server action.
      network->Send(ServerAction::EarnAdReward, PacketWriteRequest().addInt(static_cast<int>(rewardType)));
      if (const auto prompt = Find<RewardedAds::FlashRewardedAdsView>()) prompt->OnRewarded();
      break;
    case RewardType::MoneyBooster:
      network->Send(ServerAction::EarnAdReward, PacketWriteRequest().addInt(static_cast<int>(rewardType)));
      break;
    case RewardType::DailyGift:
      if (const auto gift = Find<Gifts::DailyGift>()) gift->OnDailyGiftRewarded();
      break;
    case RewardType::RewardedAdOffer:
      if (const auto offer = Find<RewardedAds::RewardedAdOffer>()) offer->Watch();
      if (const auto prompt = Find<RewardedAds::FlashRewardedAdsView>()) prompt->OnRewarded();
      break;
    // Unlike the features looked up with Find, carRental and noFuelWindow are used without a null
    // check, so playerUI must hold both before such an ad pays out.
    case RewardType::RentCar: playerUI->carRental->OnRentCarRewarded(); break;
    case RewardType::AdditionalRentCarTime: playerUI->carRental->OnAdditionalRentCarTime(); break;
    case RewardType::WorkOneTimeChest:
      if (const Ref<Errands> errands = Find<Errands>()) errands->OnWorkOneTimeChestRewarded();
      break;
    case RewardType::AdditionalTime:
      if (const Ref<PlayerWorks> works = Find<PlayerWorks>()) works->OnAdditionalTimeRewarded();
      break;
    // Sent without a payload: the action alone tells the server what to multiply.
    case RewardType::WorkReward: network->Send(ServerAction::MultiplyTransportationReward); break;
    case RewardType::NoFuel:
      playerUI->noFuelWindow->TopUp();
      Refuel();
      break;
    case RewardType::GasStation:
      if (const Ref<GasStations> stations = Find<GasStations>()) stations->OnGasStationRewarded();
      break;
    case RewardType::FactoryAddResources:
      if (const Ref<FactoriesList> list = Find<FactoriesList>()) list->OnFactoryAddResourcesRewarded();
      break;
    case RewardType::FactoryRemoveResources:
      if (const Ref<FactoriesList> list = Find<FactoriesList>()) list->OnFactoryRemoveResourcesRewarded();
      break;
    case RewardType::NewYearGift: OnNewYearGiftRewarded(); break;
    default: break;
  }
}

void GamePlayer::OnRewardedAdShowFailed(RewardType rewardType) {
  if (rewardType != RewardType::GasStation) return;
  // The stations can exist while their view does not, so both are tested before hiding.
  if (const Ref<GasStations> stations = Find<GasStations>(); stations && stations->gasStationView) {
    stations->gasStationView->Hide();
  }
}

}  // namespace Velmora
