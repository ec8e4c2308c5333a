#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "engine/ui/sprite.h"
#include "social/clans/clan_controller.h"
#include "social/clans/clan_rules.h"
#include "uikit/lists/scroll_list.h"
#include "uikit/object_pool.h"
#include "uikit/popup.h"

// The clan card's boosters and businesses: the shop on the upgrades panel with its price-option chooser and purchase
// confirmation, the row of active boosters with its tooltip, and the list of the clan's businesses.
namespace Velmora {
class PlayerUI;
}

namespace Velmora::Clans {

class UI_Clan;

// A booster's title: its term, with the multiplier or the member limits filled in.
std::string BoosterTitle(const Booster& booster, int currentLimit);
// "(" Clan/Left ")" with the days, hours and minutes from `nowMs` to its expiry.
std::string BoosterTimeLeft(const Booster& booster, int64_t nowMs);
// Whether the player may press a booster's buy button: the leader or right 2, and the money for one without options.
bool MayBuyBooster(const Booster& booster, int role, const Rights& rights, int64_t clanMoney);
// The booster catalogue's picture under the type's key, "0", "1" or "2".
ui::Sprite BoosterSprite(ClanBoosterType type);

// A row of the shop.
class BoosterElement : public ScrollElementView {
 public:
  // Raised by a row's button with its booster.
  static Event<const Booster&>& OnBuyBooster();

  void SetInfo(std::shared_ptr<ScrollList::Model> model) override;
  void SetMaxPlayerValues();
  void SetMultiplierValues();
  void UpdateBuyButton(int money);
  void BuyBooster();

  Ref<UI_Clan> _window;
  Ref<ui::Image> _background, _icon, _currencyIcon;
  Ref<ui::Label> _title, _duration, _price;
  Ref<ui::Element> _priceCell;
  Ref<ui::Button> _buyButton;
  Color _activeColor, _defaultColor, _activeBackgroundColor, _defaultBackgroundColor;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
};

// One price option of the chooser.
class ActivateBoosterElement : public Component {
 public:
  // Raised by an option's buy button.
  static Event<const Booster&, const BoosterPrice&>& OnBuyBooster();

  void SetInfo(const Booster& booster, const BoosterPrice& price);
  void Buy();

  Ref<UI_Clan> _window;
  Ref<ui::Label> _days, _discount, _moneyPrice, _diamondPrice;
  Ref<ui::Element> _moneyCell, _diamondCell, _discountCell;
  Ref<ui::Button> _buyButton;

 private:
  void OnWake() override;

  Booster _booster;
  BoosterPrice _price;
};

// The chooser of a booster's price options, by currency.
class ActivateBoosterView : public Popup {
 public:
  static constexpr int kElementsPerCurrency = 3;

  void Initialize() override;
  void SetProduct(const Booster& booster);
  void SetElements(bool isDimonds);

  Ref<UI_Clan> _window;
  Ref<ui::Image> _productImage;
  Ref<ui::Label> _productText;
  Ref<ui::Button> _diamondsTab, _moneyTab, _cancelButton;
  std::array<Ref<ActivateBoosterElement>, kElementsPerCurrency> _elements;

 private:
  Booster _booster;
};

// Asks before a booster is bought, with what it costs.
class ConfirmPurchasingView : public Popup {
 public:
  void Initialize() override;
  void SetBooster(const Booster& booster, const std::optional<BoosterPrice>& price);
  void Confirm();

  Ref<UI_Clan> _window;
  Ref<ui::Label> _title, _price;
  Ref<ui::Image> _currencyIcon;
  Ref<ui::Button> _confirmButton, _cancelButton;

 private:
  Booster _booster;
  std::optional<BoosterPrice> _option;
};

// The booster shop on the card's upgrades panel.
class PurchasingBoostersView : public Component {
 public:
  void Initialize(UI_Clan& window);
  void SetBoosters();
  void ConfirmPurchasingBooster(const Booster& booster);
  void ConfirmPurchasingBoosterWithPrice(const Booster& booster, const BoosterPrice& price);

  Ref<ScrollList> _scrollList;
  Ref<ActivateBoosterView> _activateBoosterView;
  Ref<ConfirmPurchasingView> _confirmPurchasingView;

 private:
  void OnDisable() override;
  void OnDestroy() override;

  Ref<UI_Clan> _window;
};

// The tooltip of an active booster.
class BoosterPopup : public Popup {
 public:
  static constexpr double kShownSeconds = 3;  // real time

  void SetText(const Booster& booster);
  // Shows it and hides it after a while, however often it is asked.
  void ShowWithHide();

  Ref<UI_Clan> _window;
  Ref<ui::Label> _text;

 private:
  Routine HideLater();

  RoutineHandle _hiding;
};

// One icon of the active boosters, pooled.
class CurrentBooster : public PooledObject {
 public:
  void SetInfo(const Booster& booster, BoosterPopup& popup);
  void Release() override;

  Ref<ui::Image> _image;

 private:
  void OnWake() override;

  Booster _booster;
  Ref<BoosterPopup> _popup;
};

// A row of the clan's businesses.
class ClanBusinessElement : public ScrollElementView {
 public:
  // Raised once a row has set the way to its business.
  static Event<>& OnGps();

  void SetInfo(std::shared_ptr<ScrollList::Model> model) override;
  void SetGps();

  Ref<ui::Image> _icon;
  Ref<ui::Label> _name;
  Ref<ui::Button> _gpsButton;

 private:
  void OnWake() override;
};

// The clan's businesses, each with the way to it.
class BusinessesView : public Popup {
 public:
  void Initialize() override;
  using Popup::Show;
  void Show() override;
  void SetElements();

  Ref<ScrollList> _scrollList;
  Ref<ui::Button> _closeButton;
  Ref<ui::Element> _empty;

 private:
  void OnDestroy() override;
};

// The active boosters on the card, and the button to the clan's businesses.
class CurrentBoostersView : public Component {
 public:
  static constexpr int kIconsMadeInAdvance = 2;

  void Initialize(UI_Clan& window);
  void SetBoosters();
  void SetBusinessesInfo();

  Ref<ui::Element> _iconsParent;
  Ref<CurrentBooster> _iconPrefab;
  Ref<BoosterPopup> _boosterPopup;
  Ref<BusinessesView> _businessesView;
  Ref<ui::Button> _businessesButton;

 private:
  void OnDisable() override;
  void OnDestroy() override;

  Ref<UI_Clan> _window;
  Fresh<std::unique_ptr<ObjectPool>> _pool;
  std::vector<Ref<CurrentBooster>> _shown;
};

// The views' layouts: the shop on the card's upgrades panel, and the active boosters in its info column. Their dialogs
// stand over the phone.
PurchasingBoostersView& BuildBoosterShop(ui::Node upgradesPanel, PlayerUI& playerUI, UI_Clan& window);
CurrentBoostersView& BuildCurrentBoosters(ui::Node info, PlayerUI& playerUI);

}  // namespace Velmora::Clans
