/*
 * Builds the text of a deposit-rate table from the bank's thresholds and the VIP levels'
 * multipliers and writes it into a grid of cells made beforehand. Follow subscribes SetInfo to the
 * VIP table and to language changes and runs it once. Each run returns early until the terms and
 * the VIP table are both there, then clears the columns and refills them through FillColumns and
 * RateRows.
 */
#include "economy/vip/ui/deposit_percentages_view.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/services/terms.h"
#include "engine/ui/widgets/button.h"
#include "uikit/text/string_extencion.h"

namespace Velmora::Vip::Ui::InteresOnDeposits {
namespace {

constexpr std::string_view kNoValue = "-";

std::string Range(int64_t from, int64_t to) {
  return StringExtencion::ToNumberString(from) + " - " + StringExtencion::ToNumberString(to);
}

}  // namespace

// Thresholds 100, 500 and 1000 with a minimum of 50 and a maximum of 5000 give the ranges 50 to
// 500, 501 to 1000 and 1001 to 5000. The smallest threshold sets no bound.
std::vector<std::vector<std::string>> RateRows(const DepositTerms& terms, const std::vector<float>& multipliers) {
  std::vector<std::pair<int32_t, float>> sorted = terms.Percentages;
  std::ranges::sort(sorted, {}, &std::pair<int32_t, float>::first);
  const size_t n = sorted.size();
  std::vector<std::vector<std::string>> rows;
  if (n < 2) return rows;
  for (size_t i = 0; i < n; ++i) {
    // In 64 bits, so that a threshold at the top of the range still has one above it.
    const int64_t from = i == 0 ? terms.MinDepositSum : static_cast<int64_t>(sorted[i].first) + 1;
    const int64_t to = i == 0 ? sorted[1].first : i + 1 < n ? sorted[i + 1].first : terms.MaxDepositSum;
    std::vector<std::string> row{Range(from, to)};
    // A rate of 0.05 with a multiplier of 1.5 prints as 7.5%.
    for (const float multiplier : multipliers) row.push_back(Format("{0:0.##}%", sorted[i].second * 100 * multiplier));
    rows.push_back(std::move(row));
  }
  return rows;
}

void DepositPercentagesView::Initialize() {
  _okButton->OnClick.Subscribe(this, [this] { Hide(); });
}

void DepositPercentagesView::Follow() {
  _vip->BuffsLoaded.Subscribe(this, &DepositPercentagesView::SetInfo);
  Terms::OnLanguageChanged().Subscribe(this, &DepositPercentagesView::SetInfo);
  SetInfo();
}

void DepositPercentagesView::Dispose() {
  // Empty until the popup is bound to a deposit controller, so Dispose also works after
  // Initialize() alone.
  if (_unsubscribeTerms) _unsubscribeTerms();
  if (_vip) _vip->BuffsLoaded.Unsubscribe(this);
  Terms::OnLanguageChanged().Unsubscribe(this);
}

// Once both the deposit terms and the VIP table are in; until then the table keeps its dashes.
void DepositPercentagesView::SetInfo() {
  if (!_vip || !_vip->IsBuffsLoaded || !_terms) return;
  const std::optional<DepositTerms> terms = _terms();
  if (!terms) return;
  _sumRanges->Clear(std::string(kNoValue));
  for (const auto& [type, column] : _columns) column->Clear(std::string(kNoValue));
  FillColumns(*terms);
}

void DepositPercentagesView::FillColumns(const DepositTerms& terms) {
  std::vector<float> multipliers;
  for (const auto& [type, column] : _columns) {
    const VipBuffs* row = _vip->GetBuffs(type);
    // A level without a row earns the plain rate.
    multipliers.push_back(row ? row->DepositPercentsMultiplier : 1.0f);
  }
  const auto rows = RateRows(terms, multipliers);
  for (const std::vector<std::string>& row : rows) {
    _sumRanges->AddValue(row[0]);
    // Cell 0 is the sum range, so the rate for `_columns[level]` stands at level + 1;
    // `multipliers` was filled in the same order.
    for (size_t level = 0; level < _columns.size(); ++level) _columns[level].second->AddValue(row[level + 1]);
  }
  for (size_t i = 0; i < _rows.size(); ++i) {
    for (const Ref<Object>& cell : _rows[i]) cell->SetActive(i < rows.size());
  }
}

}  // namespace Velmora::Vip::Ui::InteresOnDeposits
