#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "social/clans/clan_controller.h"
#include "social/clans/clan_rules.h"

namespace Velmora::Clans {

class UI_Clan;

// A booster's title: its term, with the multiplier or the member limits filled in.
std::string BoosterTitle(const Booster& booster, int currentLimit);
// "(" Clan/Left ")" with the days, hours and minutes from `nowMs` to its expiry.
std::string BoosterTimeLeft(const Booster& booster, int64_t nowMs);
// Whether the player may press a booster's buy button: the leader or right 2, and the money for one without options.
bool MayBuyBooster(const Booster& booster, int role, const Rights& rights, int64_t clanMoney);
ui::Sprite BoosterSprite(ClanBoosterType type);

// The booster shop on the card's upgrades panel, with its option chooser and purchase confirmation.
class PurchasingBoostersView : public Component {
 public:
  void Initialize(UI_Clan& window);
  void SetBoosters();
  void ConfirmPurchasingBooster(const Booster& booster);
  void ConfirmPurchasingBoosterWithPrice(const Booster& booster, const BoosterPrice& price);
  void SetElements(bool isDimonds);

  Ref<ui::Element> list;
  // The chooser.
  Ref<Object> chooser;
  Ref<ui::Label> chooserTitle;
  Ref<ui::Image> chooserImage;
  Ref<ui::Button> diamondsTab, moneyTab;
  Ref<ui::Element> chooserList;
  // The confirmation.
  Ref<Object> confirm;
  Ref<ui::Label> confirmTitle, confirmPrice;
  Ref<ui::Image> confirmCurrency;
  Ref<ui::Button> confirmButton;

 private:
  void OnDestroy() override;
  void Buy();

  Ref<UI_Clan> _window;
  Booster _chosen;
  std::optional<BoosterPrice> _chosenPrice;
};

// The active boosters on the card, and the button to the clan's businesses.
class CurrentBoostersView : public Component {
 public:
  void Initialize(UI_Clan& window);
  void SetBoosters();
  void SetBusinessesInfo();
  void ShowBusinesses();

  Ref<ui::Element> icons;
  Ref<ui::Button> businessesButton;
  Ref<ui::Label> tooltip;
  Ref<Object> businesses;  // the list's window
  Ref<ui::Element> businessesList;
  // Sets the navigation target to a business and closes the phone; from the businesses window.
  std::function<void(int id, int type)> gps;
  // A job site's text and icon, or false for one that the client does not know.
  std::function<bool(int id, std::string& text, ui::Sprite& icon)> describeJobSite;

 private:
  void OnDestroy() override;

  Ref<UI_Clan> _window;
};

}  // namespace Velmora::Clans
