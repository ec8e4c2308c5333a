// The VIP screens' layout.

#include "economy/vip/ui/vip_screens.h"

#include <fmt/format.h>

#include "economy/vip/ui/deposit_percentages_view.h"
#include "economy/vip/ui/vip_status_view.h"
#include "economy/vip/ui/vip_type_view.h"
#include "economy/vip/ui/vip_view.h"
#include "economy/vip/vip_limit_list.h"
#include "engine/ui/kit.h"
#include "player/phone/phone.h"
#include "player/player.h"
#include "player/player_ui.h"

namespace Velmora::Vip::Ui {
namespace {

using InteresOnDeposits::DepositPercentagesView;

constexpr float kWindowWidth = 980;
constexpr float kWindowHeight = 600;
constexpr float kRatesWidth = 1040;
constexpr int kRateRows = 6;  // more thresholds than this are not shown
constexpr VipType kPaidLevels[] = {VipType::Silver, VipType::Gold, VipType::Platinum};

// The rows of the comparison, from the top: the term of the row's caption and the column's text that it holds.
struct Benefit {
  const char* name;
  // A member pointer, so that one loop can wire all the texts. VipColumn::SetBuffs writes to each
  // of them without a null check, so a text dropped from kBenefits would be left unset there.
  Ref<ui::Label> VipColumn::*text;
};
constexpr Benefit kBenefits[] = {
    {"TransferLimit", &VipColumn::_transferLimit},
    {"Salary", &VipColumn::_salaryMultiplier},
    {"Experience", &VipColumn::_experienceMultiplier},
    {"Deposit", &VipColumn::_depositMultiplier},
    {"CarMarketLots", &VipColumn::_carMarketLots},
    {"CarMarketBids", &VipColumn::_carMarketBids},
    {"DebtsDays", &VipColumn::_debtsDays},
    {"PlayerCardLabel", &VipColumn::_playerCardLabel},
    {"VipChat", &VipColumn::_vipChat},
    {"NoAds", &VipColumn::_noAds},
    {"GarageSlotsDiscount", &VipColumn::_garageSlotsDiscount},
    {"Duration", &VipColumn::_duration},
};

std::string LevelName(VipType type) {
  // Basic's colour is white, which a light window would not show.
  return type == VipType::Basic ? Translate("VIP/Basic") : ColoredVipName(type);
}

// Cells are created row by row: the corner and one head per paid level, then for each benefit its
// caption and one text per level. Each row must add exactly as many cells as the table has
// columns, 1 + 3 = 4, or the later ones shift.
void BuildComparison(VipView& view, ui::Node page) {
  const auto table = ui::Table(page, "Comparison", 1 + std::size(kPaidLevels)).Gap(6);
  ui::Caption(table, "Corner");
  std::vector<std::pair<VipType, VipColumn*>> columns;
  for (const VipType level : kPaidLevels) {
    const auto head = ui::Column(table, fmt::format("Level{}", static_cast<int>(level))).Across(ui::Align::Center);
    BuildVipTypeView(head).SetVipType(level);
    // The component sits on the head, but its texts lie in the table's rows below and are assigned
    // in the benefit loop.
    VipColumn& column = head.Add<VipColumn>();
    view._columns.emplace_back(level, column);
    columns.emplace_back(level, &column);
  }
  for (const Benefit& benefit : kBenefits) {
    ui::Caption(table, benefit.name, Term(std::string("VIP/") + benefit.name)).Muted();
    for (const auto& [level, column] : columns) {
      // What the level's row will say; a dash until the table has come.
      const std::string name = fmt::format("{}{}", benefit.name, static_cast<int>(level));
      column->*benefit.text = ui::Text(table, name, "-").Bold().Center();
    }
  }
}

// Lays out a fixed grid of kRateRows rows; DepositPercentagesView::FillColumns later writes the
// texts and hides the rows that the terms do not fill. This popup is not passed to AddScreen:
// VipView initializes and disposes it through `_depositPercentagesView`.
void BuildRates(VipView& view, PlayerUI& playerUI) {
  const auto window = ui::Window(playerUI.hud.windows, "VipDepositRates", Term("VIP/DepositRatesTitle"), kRatesWidth);
  auto& rates = window.root.Hidden().Add<DepositPercentagesView>();
  view._depositPercentagesView = rates;
  // The popup binds only its OK button, so the window's own close button is hidden.
  window.close.Hidden();
  ui::Caption(window, "Hint", Term("VIP/DepositRatesHint")).Muted();
  const auto table = ui::Table(window, "Rates", 1 + std::size(kVipTypes)).Gap(8);
  ui::Caption(table, "Sums", Term("VIP/Sums")).Bold();
  for (const VipType level : kVipTypes) {
    ui::Text(table, fmt::format("Level{}", static_cast<int>(level)), LevelName(level)).Bold().Center();
  }
  std::vector<Ref<ui::Label>> sums;
  // The cells are created by row but filled by column, so each label is recorded twice: here under
  // its level for the TextColumn, and in `cells` for hiding the whole row.
  std::vector<std::vector<Ref<ui::Label>>> levels(std::size(kVipTypes));
  for (int row = 0; row < kRateRows; ++row) {
    std::vector<Ref<Object>> cells;
    const auto range = ui::Text(table, fmt::format("Range{}", row), "-").OneLine();
    sums.push_back(range);
    cells.push_back(range.GetObject());
    for (size_t level = 0; level < std::size(kVipTypes); ++level) {
      const auto rate = ui::Text(table, fmt::format("Rate{}", row), "-").Bold().Center();
      levels[level].push_back(rate);
      cells.push_back(rate.GetObject());
    }
    rates._rows.push_back(std::move(cells));
  }
  rates._sumRanges = table.Add<TextColumn>(std::move(sums));
  // The table's object already carries the column of sums, so each level's TextColumn gets a child
  // object of its own. Going through kVipTypes again keeps `_columns` in the order of the heads
  // and of `levels`.
  for (size_t level = 0; level < std::size(kVipTypes); ++level) {
    Object& holder = table.GetObject().CreateChild(fmt::format("Column{}", level));
    rates._columns.emplace_back(kVipTypes[level], holder.Add<TextColumn>(std::move(levels[level])));
  }
  ui::Spacer(window.footer);
  rates._okButton = ui::PrimaryButton(window.footer, "Ok", Term("VIP/Ok"));
}

// Fills the phone's side bar with two things of different owners: the status row, a screen of its
// own, and the button that opens the comparison. The row starts hidden, and
// VipStatusView::OnStatusChanged shows it for a paid level.
void BuildStatus(Player& player, PlayerUI& playerUI, VipView& view) {
  const ui::Node standing(playerUI.phone->standing);
  const auto row = ui::Row(standing, "VipStatus").Gap(8).Hidden();
  auto& status = row.Add<VipStatusView>();
  status._player = player;
  status._vipTypeView = BuildVipTypeView(row);
  status._days = ui::Caption(row, "Days").Bold().OneLine();
  // Basic needs no entry, since OnStatusChanged hides the row before it looks up a colour.
  status._colors = {{VipType::Silver, Color::Hex(0x75C1F6)},
                    {VipType::Gold, Color::Hex(0xFFC548)},
                    {VipType::Platinum, Color::Hex(0xAE89EF)}};
  playerUI.AddScreen(status);
  view._openButton = ui::SecondaryButton(standing, "VipButton", Term("VIP/Open"), "workspace_premium");
}

}  // namespace

// Needs the player's `playerUI`, its HUD and phone, and the VipController to exist already, as
// they are dereferenced or handed on unchecked.
VipView& BuildVipScreens(Player& player) {
  PlayerUI& playerUI = *player.playerUI;
  const auto window = ui::Window(playerUI.hud.windows, "Vip", Term("VIP/Title"), kWindowWidth, kWindowHeight);
  auto& view = window.root.Hidden().Add<VipView>();
  // get() passes on no ownership. The controller has to outlive the view's Dispose, which still
  // unsubscribes from it.
  view._vip = player.VipController.get();
  view._closeButton = window.close;

  const auto tabs = ui::TabBar(window, "Tabs");
  view._levelsTab = ui::Tab(tabs, "Levels", Term("VIP/Levels"), "workspace_premium");
  view._limitsTab = ui::Tab(tabs, "Limits", Term("VIP/TransferLimits"), "swap_horiz");

  const auto levels = ui::Column(window, "LevelsPage").Gap(8);
  view._levelsPage = levels;
  BuildComparison(view, levels);

  const auto limits = ui::Scroll(window, "LimitsPage");
  // The page to switch on and off is the scroll's outer view; the description goes into its
  // content, `limits`.
  view._limitsPage = limits.view;
  auto& limitView = limits.view.GetObject().Add<TransferLimitView>();
  limitView._description = ui::Text(limits, "Description");
  view._transferLimitView = limitView;

  // Stays hidden until VipView::ShowDepositRatesButton is called.
  view._depositRatesButton =
      ui::SecondaryButton(window.header, "DepositRates", Term("VIP/DepositRates"), "savings").Hidden();
  // BuildRates sets the rate popup and BuildStatus the opening button. VipView::Initialize uses
  // both unchecked, so they are set before AddScreen receives the view.
  BuildRates(view, playerUI);
  BuildStatus(player, playerUI, view);
  playerUI.AddScreen(view);
  return view;
}

}  // namespace Velmora::Vip::Ui
