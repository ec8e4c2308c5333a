/*
 * Shows the login bonus as a strip of day cells and sends the player's choice, plain or doubled,
 * to the server. The cells come from a JSON table that is read once, and Build turns each into a
 * card and prepares two rows of footer buttons. Gift_Daily_Show then picks what is visible for the
 * day: the car or its replacement, the button row, the scroll position and the tinted cell. A
 * plain take is sent at once, while a doubled one is sent only from OnDailyGiftRewarded.
 */
#include "rewards/gifts/daily_gift.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/services/built_in.h"
#include "engine/ui/kit.h"
#include "engine/ui/widgets/scroll_view.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "player/quest_state.h"
#include "protocol/network.h"
#include "rewards/ads/ads.h"

namespace Velmora::Gifts {
namespace {

constexpr float kCellWidth = 128;
// Where the strip stands for cycle days 4 to 9; before them it is at its start, after them at its end.
constexpr float kMiddlePositions[] = {0.1192497f, 0.2710732f, 0.4240469f, 0.5758704f, 0.7299944f, 0.8806677f};

// Rows beyond the cycle are ignored, and days without a row keep the defaults of no prize and no
// car. A missing "cells" key or malformed JSON throws.
std::array<DailyGiftCell, DailyGift::kCycleDays> ReadCells() {
  std::array<DailyGiftCell, DailyGift::kCycleDays> cells{};
  const nlohmann::json table = nlohmann::json::parse(BuiltIn::Read("data/daily_gift.json"));
  const nlohmann::json& rows = table.at("cells");
  for (size_t i = 0; i < cells.size() && i < rows.size(); ++i) {
    const nlohmann::json& row = rows[i];
    DailyGiftCell& cell = cells[i];
    cell.money = row.value("money", 0);
    cell.diamonds = row.value("diamonds", 0);
    cell.car = row.value("car", -1);
    if (row.contains("replacement")) {
      cell.replacementMoney = row["replacement"].value("money", 0);
      cell.replacementDiamonds = row["replacement"].value("diamonds", 0);
    }
  }
  return cells;
}

// An amount of zero or less adds no label, so a cell shows just the currencies it pays.
void Prize(ui::Node parent, int money, int diamonds) {
  if (money > 0) ui::Amount(parent, "Money", ui::CurrencySprite(ui::Currency::Money))->SetText(std::to_string(money));
  if (diamonds > 0) {
    ui::Amount(parent, "Diamonds", ui::CurrencySprite(ui::Currency::Diamonds))->SetText(std::to_string(diamonds));
  }
}

}  // namespace

const std::array<DailyGiftCell, DailyGift::kCycleDays>& DailyGift::Cells() {
  // The static is filled on the first call and lives until the program ends, so callers may keep
  // the reference.
  static const auto cells = ReadCells();
  return cells;
}

// The two early returns keep the index within the table: day 4 reads entry 0 and day 9 reads entry
// 5, the last.
float DailyGift::ScrollPosition(int cycleDay) {
  if (cycleDay <= 3) return 0;
  if (cycleDay >= 10) return 1;
  return kMiddlePositions[cycleDay - 4];
}

DailyGift& DailyGift::Build(Player& player) {
  const auto window = ui::Window(player.playerUI->hud.windows, "DailyGift", Term("DailyGift/Title"), 760);
  auto& gift = window.root.Hidden().Add<DailyGift>();
  gift._player = player;
  window.close->GetObject().SetActive(false);  // the gift is taken, one way or the other
  ui::Text(window.body, "Intro", Term("DailyGift/Intro")).Muted();

  const ui::Scrolled strip = ui::ScrollRow(window.body, "Days").Gap(10);
  gift.gift_daily_ScrollRect = strip.view;
  for (int day = 0; day < kCycleDays; ++day) {
    const auto cell = ui::Card(strip.content).Named("Day" + std::to_string(day + 1)).Width(kCellWidth);
    cell.AsColumn().Gap(6).Center();
    ui::Caption(cell, "Number", Term("DailyGift/Day", day + 1)).Bold();
    const DailyGiftCell& prize = Cells()[day];
    // A car cell gets both looks, the car and its replacement, and Gift_Daily_Show switches
    // between them by the day. One pair of fields holds them, so the switch reaches a single car
    // cell.
    if (prize.car >= 0) {
      gift.gift_daily_cars = ui::Column(cell, "Car").Gap(4).Center();
      ui::IconTile(gift.gift_daily_cars, "directions_car", ui::Theme::kGold, 48);
      ui::Caption(gift.gift_daily_cars, "CarName", Term("DailyGift/Car")).Center();
      gift.gift_daily_carsNO = ui::Column(cell, "NoCar").Gap(4).Center();
      ui::IconTile(gift.gift_daily_carsNO, "diamond", ui::Theme::kAccent, 48);
      Prize(gift.gift_daily_carsNO, prize.replacementMoney, prize.replacementDiamonds);
    } else {
      // A cell that pays both currencies takes the diamond icon, but Prize still lists both
      // amounts.
      ui::IconTile(cell, prize.diamonds > 0 ? "diamond" : "payments",
                   prize.diamonds > 0 ? ui::Theme::kAccent : ui::Theme::kPositive, 48);
      Prize(cell, prize.money, prize.diamonds);
    }
    // Panels and colours are added together, so one index finds a cell and the colour to restore.
    gift.gift_daily_panel_days.push_back(cell);
    gift._cellColors.push_back(cell->GetColor());
  }

  gift.gift_daily_buttons_x1 = ui::Row(window.footer, "Plain").Gap(12).Grow();
  ui::Spacer(gift.gift_daily_buttons_x1);
  ui::PrimaryButton(gift.gift_daily_buttons_x1, "Take", Term("DailyGift/Take"), "redeem")
      ->OnClick.Subscribe(&gift, &DailyGift::Gift_Daily_Get);

  gift.gift_daily_buttons_x2 = ui::Row(window.footer, "Doubled").Gap(12).Grow();
  ui::SecondaryButton(gift.gift_daily_buttons_x2, "Take", Term("DailyGift/Take"), "redeem")
      ->OnClick.Subscribe(&gift, &DailyGift::Gift_Daily_Get);
  ui::Spacer(gift.gift_daily_buttons_x2);
  gift.gift_daily_button_ads =
      ui::PrimaryButton(gift.gift_daily_buttons_x2, "TakeDoubled", Term("DailyGift/TakeDoubled"), "smart_display");
  gift.gift_daily_button_ads->OnClick.Subscribe(&gift, &DailyGift::Gift_Daily_Get_Ads);
  // This twin can never be pressed. It stands in the place of the ad button while no ad is
  // available, and FollowAdsLook shows exactly one of the two.
  gift.gift_daily_button_ads_off =
      ui::PrimaryButton(gift.gift_daily_buttons_x2, "TakeDoubledOff", Term("DailyGift/TakeDoubled"), "smart_display");
  gift.gift_daily_button_ads_off->SetInteractable(false);

  player.playerUI->AddScreen(gift);
  player.Register(gift);
  return gift;
}

void DailyGift::Initialize() {
  _player->network->ads->OnButtonsLookChanged.Subscribe(this, &DailyGift::FollowAdsLook);
  // The event reports later changes only, so the present state is applied here once.
  FollowAdsLook(Ads::NoAds || _player->network->ads->IsRewardedAdLoaded());
  // A new player meets the gift once the introduction is over.
  if (const Ref<QuestState> quests = _player->quests) {
    // The day is read when the quests end, not when the handler is added. A negative day opens
    // nothing.
    quests->OnEnded.Subscribe(this, [this] { Gift_Daily_Show(_player->network->startDailyBonus); });
  }
}

void DailyGift::FollowAdsLook(bool enabled) {
  gift_daily_button_ads->GetObject().SetActive(enabled);
  gift_daily_button_ads_off->GetObject().SetActive(!enabled);
}

// The day runs on past the cycle, counted from 0, which is how the first cycle is told from later
// ones. Day 20 is past 13, so the replacement shows instead of the car; 20 % 14 = 6, so the
// seventh cell is tinted, the plain row appears and the strip scrolls to 0.4240469.
void DailyGift::Gift_Daily_Show(int day) {
  if (day < 0) return;
  Log::Info("Gift_Daily_Show {}", day);
  isGift_Daily_Show = true;
  Show();
  if (gift_daily_cars) {
    gift_daily_cars->SetActive(day <= 13);
    gift_daily_carsNO->SetActive(day > 13);
  }
  const int cycleDay = day % kCycleDays;
  gift_daily_buttons_x1->SetActive(IsPlainOnly(cycleDay));
  gift_daily_buttons_x2->SetActive(!IsPlainOnly(cycleDay));
  gift_daily_ScrollRect->SetNormalizedPosition(Vec2(ScrollPosition(cycleDay), 0));
  // Every cell is coloured again, so the tint of a day shown earlier goes away.
  for (size_t i = 0; i < gift_daily_panel_days.size(); ++i) {
    gift_daily_panel_days[i]->SetColor(static_cast<int>(i) == cycleDay ? kTodayTint : _cellColors[i]);
  }
}

void DailyGift::Gift_Daily_Get() {
  isGift_Daily_Show = false;
  // False asks for the plain gift; OnDailyGiftRewarded sends true for the doubled one.
  _player->network->Send(ServerAction::GetDailyGift, PacketWriteRequest().addBool(false));
  Hide();
  OnGetDailyGift();
}

// Nothing is sent to claim the gift here, and this method leaves the window open and the flag set.
// OnDailyGiftRewarded finishes the job once the ad has paid out.
void DailyGift::Gift_Daily_Get_Ads() {
  _player->network->ads->ShowRewardedAd(RewardType::DailyGift);
  OnGetDailyGift();
}

// OnGetDailyGift is not raised here, as Gift_Daily_Get_Ads raised it when it asked for the ad.
void DailyGift::OnDailyGiftRewarded() {
  isGift_Daily_Show = false;
  _player->network->Send(ServerAction::GetDailyGift, PacketWriteRequest().addBool(true));
  Hide();
}

}  // namespace Velmora::Gifts
