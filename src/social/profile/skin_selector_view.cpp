/*
 * Lets the player flip through skins and hats and keeps the preview, counters, arrows and buttons
 * in step with the pair shown. The arrows and setters move an index, and ApplySkinIndex or
 * ApplyHatIndex then clamps it, picks the entry and refreshes what depends on it. The lists come
 * from what the network object holds, so UpdateSkinsOrder and UpdateHatsAvailable must run again
 * after that changes. Listeners of SkinChanged, HatChanged and SelectRequested do the rest, while
 * price and ownership are set from outside.
 */
#include "social/profile/skin_selector_view.h"

#include <algorithm>

#include "characters/catalogue/character_assets.h"
#include "characters/catalogue/skin_catalog.h"
#include "characters/movement/character_input.h"
#include "characters/rig/hat_changer.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/theme.h"
#include "engine/ui/widgets/button.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"

namespace Velmora {
namespace {

bool Owns(const Network& network, int skin) {
  return std::ranges::find(network.skinsPlayerBuyed, skin) != network.skinsPlayerBuyed.end();
}

}  // namespace

void SkinSelectorView::OnWake() {
  previousButtonSkin->OnClick.Subscribe(this, &SkinSelectorView::PreviousSkin);
  nextButtonSkin->OnClick.Subscribe(this, &SkinSelectorView::NextSkin);
  previousButtonHat->OnClick.Subscribe(this, &SkinSelectorView::PreviousHat);
  nextButtonHat->OnClick.Subscribe(this, &SkinSelectorView::NextHat);
  selectButton->OnClick.Subscribe(this, &SkinSelectorView::Select);
  buyButton->OnClick.Subscribe(this, &SkinSelectorView::ShowBuyConfirmation);
  // Buying and wearing end in the same request; the dialog only stands in between.
  confirmBuyButton->OnClick.Subscribe(this, [this] {
    buyConfirmation->SetActive(false);
    Select();
  });
  cancelBuyButton->OnClick.Subscribe(this, [this] { buyConfirmation->SetActive(false); });
}

void SkinSelectorView::OnEnable() {
  previewCamera->SetEnabled(true);
  UpdatePreviews();
  // All four are enabled first, and ApplySkinIndex then disables those that stand at an end of
  // their list.
  for (const Ref<ui::Button>& arrow : {previousButtonSkin, nextButtonSkin, previousButtonHat, nextButtonHat}) {
    arrow->SetInteractable(true);
  }
  ApplySkinIndex();
}

// Stops the preview's drawing while nobody sees it. The checks let this run when the camera or the
// dialog is gone.
void SkinSelectorView::OnDisable() {
  if (previewCamera) previewCamera->SetEnabled(false);
  if (buyConfirmation) buyConfirmation->SetActive(false);
}

void SkinSelectorView::ShowAdminSkins(bool show) {
  showAdminSkins = show;
  UpdateSkinsOrder();
}

// Default skins come first, then the unique ones the player owns, then the admin skins if these
// are shown. With defaults 0 and 1, uniques 5 and 6, and 6 owned, the order is 0, 1, 6; showing
// admin skins also lets 5 in. The index is kept, not the skin, so a caller that wants a certain
// skin shown follows up with SetSkin.
void SkinSelectorView::UpdateSkinsOrder() {
  skinsOrder = defaultSkinsOrder;
  const Network& network = *_playerUI->player->network;
  for (const int skin : uniqueSkinsOrder) {
    if (showAdminSkins || Owns(network, skin)) skinsOrder.push_back(skin);
  }
  if (showAdminSkins) skinsOrder.insert(skinsOrder.end(), adminSkinsOrder.begin(), adminSkinsOrder.end());
  ApplySkinIndex();
}

void SkinSelectorView::UpdateHatsAvailable() {
  // "No hat" always takes index 0, on which the counter in ApplyHatIndex relies.
  hatsAvailable = {HatType::None};
  const std::vector<HatType>& owned = _playerUI->player->network->HatsAvailable;
  hatsAvailable.insert(hatsAvailable.end(), owned.begin(), owned.end());
  ApplyHatIndex();
}

// An id that is not in the order falls back to the first skin.
void SkinSelectorView::SetSkin(int skin) {
  const auto found = std::ranges::find(skinsOrder, skin);
  orderedSkinIndex = found == skinsOrder.end() ? 0 : static_cast<int>(found - skinsOrder.begin());
  ApplySkinIndex();
}

void SkinSelectorView::SetHat(HatType hat) {
  const auto found = std::ranges::find(hatsAvailable, hat);
  orderedHatIndex = found == hatsAvailable.end() ? 0 : static_cast<int>(found - hatsAvailable.begin());
  ApplyHatIndex();
}

void SkinSelectorView::PreviousSkin() {
  if (orderedSkinIndex > 0) --orderedSkinIndex;
  ApplySkinIndex();
}

void SkinSelectorView::NextSkin() {
  // May step one past the end: with 3 skins, index 2 becomes 3 and ApplySkinIndex brings it back
  // to 2. NextHat works the same way.
  if (orderedSkinIndex < SkinsCount()) ++orderedSkinIndex;
  ApplySkinIndex();
}

void SkinSelectorView::PreviousHat() {
  if (orderedHatIndex > 0) --orderedHatIndex;
  ApplyHatIndex();
}

void SkinSelectorView::NextHat() {
  if (orderedHatIndex < std::ssize(hatsAvailable)) ++orderedHatIndex;
  ApplyHatIndex();
}

// The skin goes out as a request to the listeners, whereas the hat is put straight on the player's
// character, if there is one.
void SkinSelectorView::Select() {
  SelectRequested(currentSkin);
  const Player& player = *_playerUI->player;
  if (player.characterInput) player.characterInput->HatChanger()->ChangeHat(currentHat, true);
}

void SkinSelectorView::ShowBuyConfirmation() { buyConfirmation->SetActive(true); }

// With an empty order both arrows are disabled and the last skin is kept, without an event.
void SkinSelectorView::ApplySkinIndex() {
  const bool any = !skinsOrder.empty();
  previousButtonSkin->SetInteractable(any && orderedSkinIndex > 0);
  nextButtonSkin->SetInteractable(any && orderedSkinIndex < SkinsCount() - 1);
  if (!any) return;
  orderedSkinIndex = std::clamp(orderedSkinIndex, 0, SkinsCount() - 1);
  currentSkin = skinsOrder[orderedSkinIndex];
  skinCounter->SetText(std::to_string(orderedSkinIndex + 1) + " / " + std::to_string(SkinsCount()));
  // Needs the new currentSkin, since it puts the hat on that skin's preview and compares the pair
  // with what is worn. It also comes before SkinChanged, so listeners find the hat already
  // settled.
  ApplyHatIndex();
  SkinChanged(currentSkin);
  UpdatePreviews();
}

void SkinSelectorView::ApplyHatIndex() {
  const int count = static_cast<int>(hatsAvailable.size());
  previousButtonHat->SetInteractable(count > 0 && orderedHatIndex > 0);
  nextButtonHat->SetInteractable(count > 0 && orderedHatIndex < count - 1);
  if (count == 0) return;
  orderedHatIndex = std::clamp(orderedHatIndex, 0, count - 1);
  currentHat = hatsAvailable[orderedHatIndex];
  HatChanged(currentHat);
  hatIcon->SetSprite(IsHat(currentHat) ? ui::Sprite::Load(CharacterAssets::HatIcon(currentHat))
                                       : ui::Sprite::Icon("block", ui::Theme::kMutedInk));
  // "No hat" is left out of the count: with it and 3 owned hats, index 2 reads "2 / 3".
  hatCounter->SetText(orderedHatIndex == 0 ? Term("Mobile/Profile/NoHat").Text()
                                           : std::to_string(orderedHatIndex) + " / " + std::to_string(count - 1));

  const Player& player = *_playerUI->player;
  const std::vector<int>& owned = player.network->skinsPlayerBuyed;
  const HatType worn = player.characterInput ? player.characterInput->HatChanger()->CurrentHatType() : HatType::None;
  // The pair counts as worn only if both halves match: the skin with the first owned id, the hat
  // with the one on the character. Without a character the worn hat is taken as none.
  SetIsSelected(!owned.empty() && owned.front() == currentSkin && currentHat == worn);
  // Hats are taken off the other previews, so a skin never comes up with a hat left from an
  // earlier choice.
  for (int skin = 0; skin < std::ssize(hatsChangers); ++skin) {
    hatsChangers[skin]->ChangeHat(skin == currentSkin ? currentHat : HatType::None);
  }
}

void SkinSelectorView::UpdatePreviews() {
  for (int skin = 0; skin < std::ssize(skinPreviews); ++skin) skinPreviews[skin]->SetActive(skin == currentSkin);
}

void SkinSelectorView::SetPrice(int price) {
  // The sign only names the currency, so -25 reads "25". The widening matters for the lowest int,
  // whose absolute value does not fit in an int.
  for (const Ref<ui::Label>& text : priceTextes) text->SetText(std::to_string(std::abs(static_cast<int64_t>(price))));
  for (const Ref<Object>& icon : priceMoneysIcons) icon->SetActive(price > 0);
  for (const Ref<Object>& icon : priceDiamondsIcons) icon->SetActive(price < 0);
}

// The dialog's button is switched too, so a dialog already open cannot confirm a purchase that has
// become unaffordable.
void SkinSelectorView::SetCanBuy(bool value) {
  canBuy = value;
  for (const Ref<ui::Label>& text : priceTextes) text->SetColor(value ? kWhite : ui::Theme::kNegative);
  buyButton->SetInteractable(value);
  confirmBuyButton->SetInteractable(value);
}

void SkinSelectorView::SetIsBought(bool value) {
  isBought->SetActive(value);
  isNotBought->SetActive(!value);
}

void SkinSelectorView::SetIsSelected(bool value) {
  isSelected->SetActive(value);
  isNotSelected->SetActive(!value);
  // A job's clothes stay on until it ends.
  selectButton->SetInteractable(!value && !(_playerUI && _playerUI->player && _playerUI->player->isWork));
}

// Lasts only until UpdateSkinsOrder builds the list anew.
void SkinSelectorView::AddSkinToOrder(int skin) { skinsOrder.push_back(skin); }

// The index stays, so the following skin moves into the removed one's place, or the clamp falls
// back to the last. An unknown id changes nothing in the list.
void SkinSelectorView::RemoveSkinFromOrder(int skin) {
  if (const auto found = std::ranges::find(skinsOrder, skin); found != skinsOrder.end()) skinsOrder.erase(found);
  ApplySkinIndex();
}

}  // namespace Velmora
