/*
 * Ties a button's interactable state to whether a rewarded ad can be had. Follow attaches the
 * component, which then listens to the event in Ads.
 */
#include "rewards/ads/ad_button_look.h"

#include "engine/ui/widgets/button.h"
#include "player/player.h"
#include "protocol/network.h"
#include "rewards/ads/ads.h"

namespace Velmora {
namespace {

Ref<Ads> AdsOfThePlayer() {
  const Ref<Player> player = Player::instance();
  return player && player->network ? player->network->ads : nullptr;
}

}  // namespace

void AdButtonLook::Follow(ui::Button& button) { button.GetObject().Add<AdButtonLook>()._button = button; }

void AdButtonLook::OnStart() {
  if (const Ref<Ads> ads = AdsOfThePlayer()) ads->OnButtonsLookChanged.Subscribe(this, &AdButtonLook::Apply);
}

// The event tells of changes only, so a button that is enabled later asks for the present state.
void AdButtonLook::OnEnable() {
  if (const Ref<Ads> ads = AdsOfThePlayer()) Apply(Ads::NoAds || ads->IsRewardedAdLoaded());
}

void AdButtonLook::Apply(bool enabled) { _button->SetInteractable(enabled); }

}  // namespace Velmora
