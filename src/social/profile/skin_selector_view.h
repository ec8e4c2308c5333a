#pragma once

#include <vector>

#include "characters/catalogue/character_types.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velmora {

class Camera;
class HatChanger;
class PlayerUI;

// The phone's look picker: the player flips through skins and owned hats on a live preview, sees each skin's price
// and state, and wears or buys the previewed pair. PlayerUI fills in the price and state on every change.
class SkinSelectorView : public Component {
 public:
  static SkinSelectorView& Build(ui::Node page, PlayerUI& playerUI);

  Event<int> SkinChanged;
  Event<HatType> HatChanged;
  Event<int> SelectRequested;

  void ShowAdminSkins(bool show);
  void UpdateSkinsOrder();
  void UpdateHatsAvailable();
  void SetSkin(int skin);
  void SetHat(HatType hat);
  void PreviousSkin();
  void NextSkin();
  void PreviousHat();
  void NextHat();
  void Select();
  // Positive in money, negative in diamonds, 0 free.
  void SetPrice(int price);
  void SetCanBuy(bool canBuy);
  void SetIsBought(bool isBought);
  void SetIsSelected(bool isSelected);
  void AddSkinToOrder(int skin);
  void RemoveSkinFromOrder(int skin);

  int SkinsCount() const { return static_cast<int>(skinsOrder.size()); }
  HatType CurrentHat() const { return currentHat; }
  int CurrentSkin() const { return currentSkin; }

  std::vector<int> defaultSkinsOrder, uniqueSkinsOrder, adminSkinsOrder;
  std::vector<int> skinsOrder;                         // skin ids in the order shown
  std::vector<HatType> hatsAvailable;                  // no hat first, then the owned ones
  std::vector<Ref<Object>> skinPreviews;               // by skin id
  std::vector<Ref<Velmora::HatChanger>> hatsChangers;  // of each preview

 private:
  friend struct SkinSelectorLayout;

  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void ApplySkinIndex();
  void ApplyHatIndex();
  void UpdatePreviews();
  void ShowBuyConfirmation();

  Ref<PlayerUI> _playerUI;
  Ref<ui::Button> selectButton, buyButton, confirmBuyButton, cancelBuyButton;
  Ref<ui::Button> previousButtonSkin, nextButtonSkin, previousButtonHat, nextButtonHat;
  std::vector<Ref<ui::Label>> priceTextes;
  std::vector<Ref<Object>> priceMoneysIcons, priceDiamondsIcons;
  Ref<Object> isNotBought, isBought, isNotSelected, isSelected;
  Ref<ui::Label> skinCounter, hatCounter;
  Ref<ui::Image> hatIcon;
  Ref<ui::Element> buyConfirmation;
  Ref<Camera> previewCamera;
  Ref<Object> previewTurntable;
  int currentSkin = 0;
  HatType currentHat = HatType::None;
  int orderedSkinIndex = 0;
  int orderedHatIndex = 0;
  bool showAdminSkins = false;
  bool canBuy = false;
};

}  // namespace Velmora
