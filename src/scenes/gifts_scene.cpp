// The daily gift, the Christmas gift, and what pushes the player towards rewarded ads: the HUD's prompt and the
// three-step offer.

#include "engine/ui/element.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "rewards/gifts/christmas_gift.h"
#include "rewards/gifts/daily_gift.h"
#include "rewards/rewarded_ads/rewarded_ads_views.h"

namespace Velmora {

void BuildGifts(Player& player) {
  Gifts::DailyGift::Build(player);
  Gifts::ChristmasGift::Build(player);

  auto& offer =
      player.playerUI->hud.root->GetObject().CreateChild("RewardedAdOffer").Add<RewardedAds::RewardedAdOffer>(player);
  player.Register(offer);
  offer.Initialize();  // before the screens that show it wake
  RewardedAds::RewardedAdOfferView::Build(player, offer);
  RewardedAds::FlashRewardedAdsView::Build(player);
}

}  // namespace Velmora
