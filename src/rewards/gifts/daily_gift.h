#pragma once

#include <array>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/ui/fwd.h"
#include "uikit/popup.h"

namespace Velmora {

class Player;

namespace Gifts {

// A cell of the daily gift's cycle, from content/data/daily_gift.json.
struct DailyGiftCell {
  int money = 0;
  int diamonds = 0;
  int car = -1;                                       // a car of the catalogue, or -1; given in the first cycle only
  int replacementMoney = 0, replacementDiamonds = 0;  // in place of the car in later cycles
};

// The login bonus on a 14-day cycle: the panel opens on the day that the server says is due, and the player takes the
// gift plainly or, on most days, doubled for a rewarded ad. The server decides what each gift holds.
class DailyGift : public Popup {
 public:
  static constexpr int kCycleDays = 14;
  static constexpr Color kTodayTint{0, 1, 0, 0.70980394f};

  static const std::array<DailyGiftCell, kCycleDays>& Cells();
  // Horizontal scroll position that brings a cycle day into view.
  static float ScrollPosition(int cycleDay);
  // The cycle days on which the gift cannot be doubled.
  static bool IsPlainOnly(int cycleDay) { return cycleDay == 6 || cycleDay == 13; }

  static DailyGift& Build(Player& player);

  void Gift_Daily_Show(int day);
  void Gift_Daily_Get();
  void Gift_Daily_Get_Ads();
  // The ad of the doubled gift has paid out.
  void OnDailyGiftRewarded();

  bool isGift_Daily_Show = false;
  Event<> OnGetDailyGift;

  Ref<ui::ScrollView> gift_daily_ScrollRect;
  std::vector<Ref<ui::Image>> gift_daily_panel_days;
  Ref<ui::Element> gift_daily_buttons_x1, gift_daily_buttons_x2;
  Ref<ui::Element> gift_daily_cars, gift_daily_carsNO;
  Ref<ui::Button> gift_daily_button_ads, gift_daily_button_ads_off;

 private:
  void Initialize() override;
  void FollowAdsLook(bool enabled);

  Ref<Player> _player;
  std::vector<Color> _cellColors;  // as built, before today's tint
};

}  // namespace Gifts
}  // namespace Velmora
