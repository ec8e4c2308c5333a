/*
 * Fills the VIP comparison, one column per paid level, and the text of its transfer-limit page,
 * and switches between the two pages. VipView binds the buttons and starts and disposes the limit
 * page and the deposit-rate popup. When the VIP table loads, VipView hands each column its row,
 * while TransferLimitView rebuilds its text from its own subscription. Columns and limit text are
 * also redone on a language change.
 */
#include "economy/vip/ui/vip_view.h"

#include "economy/vip/vip_limit_list.h"
#include "engine/core/format.h"
#include "engine/services/terms.h"
#include "engine/ui/element.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"
#include "uikit/text/string_extencion.h"
#include "uikit/text/text_convector.h"

namespace Velmora::Vip::Ui {
namespace {

// A value of 1.5 prints as "x1.5".
std::string Multiplier(float value) { return Format("x{0}", value); }

std::string YesNo(bool value) { return Translate(value ? "VIP/Yes" : "VIP/No"); }

}  // namespace

void VipColumn::Initialize() {
  // The texts are translated when they are set, so a new language needs the last row written
  // again. Before the first row there is nothing to redo and the dashes stay.
  Terms::OnLanguageChanged().Subscribe(this, [this] {
    if (_buffs) SetBuffs(&*_buffs);
  });
}

void VipColumn::SetBuffs(const VipBuffs* buffs) {
  if (!buffs) return;
  // Keeps a copy for the language handler. When that handler calls, `buffs` points at this very
  // copy and the row is assigned to itself.
  _buffs = *buffs;
  const VipBuffs& row = *_buffs;
  _transferLimit->SetText(Format(Translate("VIP/UpTo"), StringExtencion::ToNumberString(row.TransferLimit)));
  _salaryMultiplier->SetText(Multiplier(row.SalaryMultiplier));
  _experienceMultiplier->SetText(Multiplier(row.ExperienceMultiplier));
  _depositMultiplier->SetText(Multiplier(row.DepositPercentsMultiplier));
  _carMarketLots->SetText(std::to_string(row.CarMarketLots));
  _carMarketBids->SetText(std::to_string(row.CarMarketBids));
  _debtsDays->SetText(std::to_string(row.DebtsDaysLimit));
  _playerCardLabel->SetText(YesNo(row.PlayerCardLabel));
  _vipChat->SetText(YesNo(row.VipChat));
  // Ads never come back within the connection once a paid level has switched them off.
  _noAds->SetText(Translate("VIP/Forever"));
  _garageSlotsDiscount->SetText(Format("{0}%", row.GarageSlotsDiscount));
  _duration->SetText(TextConvector::DeclinationOfDays(row.Duration));
}

void TransferLimitView::Initialize(VipController& vip) {
  _vip = &vip;
  vip.BuffsLoaded.Subscribe(this, &TransferLimitView::SetDescription);
  Terms::OnLanguageChanged().Subscribe(this, &TransferLimitView::SetDescription);
  // Covers a VIP table that loaded before this subscription; otherwise the call returns at once
  // and BuffsLoaded brings the text.
  SetDescription();
}

void TransferLimitView::Dispose() {
  if (_vip) _vip->BuffsLoaded.Unsubscribe(this);
  Terms::OnLanguageChanged().Unsubscribe(this);
}

void TransferLimitView::SetDescription() {
  if (!_vip || !_vip->IsBuffsLoaded) return;
  _description->SetText(VipView::TransferLimitDescription(*_vip));
}

// Joins a paragraph with Basic's limit and, for each paid level, a heading with the coloured name
// followed by that level's list. Gives an empty string until the table is in.
std::string VipView::TransferLimitDescription(const VipController& vip) {
  if (!vip.IsBuffsLoaded) return {};
  std::string text =
      Format(Translate("Bank/Description/BaseStatus"), TextConvector::GoldText(StringExtencion::ToNumberString(
                                                           vip.GetTransferLimit(VipType::Basic, VipType::Basic)))) +
      "\n\n";
  for (const VipType level : {VipType::Silver, VipType::Gold, VipType::Platinum}) {
    text += Format(Translate("Bank/IfYouHaveStatus"), ColoredVipName(level)) + "\n";
    text += TransferLimitList(vip, level);
  }
  return text;
}

// Expects every button, tab, page and child view to be assigned, as none is checked for null.
void VipView::Initialize() {
  _closeButton->OnClick.Subscribe(this, [this] { Hide(); });
  _openButton->OnClick.Subscribe(this, [this] { Show(); });
  _depositRatesButton->OnClick.Subscribe(this, [this] { _depositPercentagesView->Show(); });
  _levelsTab->OnClick.Subscribe(this, [this] { ShowPage(true); });
  _limitsTab->OnClick.Subscribe(this, [this] { ShowPage(false); });
  ShowPage(true);
  for (const auto& [type, column] : _columns) column->Initialize();
  _transferLimitView->Initialize(*_vip);
  // Binds only the OK button. The popup gets its data from the other Initialize, which takes the
  // controllers, and shows dashes until then.
  _depositPercentagesView->Initialize();
  _vip->BuffsLoaded.Subscribe(this, &VipView::OnBuffsChanged);
  OnBuffsChanged();
}

void VipView::Dispose() {
  _vip->BuffsLoaded.Unsubscribe(this);
  _transferLimitView->Dispose();
  _depositPercentagesView->Dispose();
}

void VipView::OnBuffsChanged() {
  // A level without a row gives null, which SetBuffs ignores, so that column keeps its earlier
  // texts.
  for (const auto& [type, column] : _columns) column->SetBuffs(_vip->GetBuffs(type));
}

void VipView::ShowDepositRatesButton() { _depositRatesButton->SetActive(true); }

void VipView::ShowPage(bool levels) {
  _levelsTab->SetSelected(levels);
  _limitsTab->SetSelected(!levels);
  _levelsPage->SetActive(levels);
  _limitsPage->SetActive(!levels);
}

}  // namespace Velmora::Vip::Ui
