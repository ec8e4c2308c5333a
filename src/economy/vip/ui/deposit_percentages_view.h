#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "economy/vip/vip_controller.h"
#include "engine/ui/fwd.h"
#include "uikit/popup.h"
#include "uikit/text/text_column.h"

namespace Velmora::Vip::Ui::InteresOnDeposits {

// What the table shows of the bank's deposit terms.
struct DepositTerms {
  std::vector<std::pair<int32_t, float>> Percentages;  // threshold and weekly rate, in any order
  int32_t MinDepositSum = 0;
  int32_t MaxDepositSum = 0;
};

// The cells of the table, row by row: the sum range, then a rate for each level factor in order. The rate of a
// threshold is shown for the sums above it up to the next, and the smallest's from the minimum sum. Fewer than two
// thresholds make no rows.
std::vector<std::vector<std::string>> RateRows(const DepositTerms& terms, const std::vector<float>& multipliers);

// The deposit rates of each level for each range of sums.
class DepositPercentagesView : public Popup {
 public:
  // Binds OK.
  void Initialize() override;
  // Follows the bank's deposit controller (its terms, their flag and event) and the VIP table.
  template <class Deposits>
  void Initialize(VipController& vip, Deposits& deposits) {
    _vip = &vip;
    _terms = [&deposits]() -> std::optional<DepositTerms> {
      if (!deposits.DepositTermsLoaded) return std::nullopt;
      return DepositTerms{
          {deposits.Percentages.begin(), deposits.Percentages.end()}, deposits.MinDepositSum, deposits.MaxDepositSum};
    };
    deposits.OnTermsLoaded.Subscribe(this, &DepositPercentagesView::SetInfo);
    _unsubscribeTerms = [&deposits, this] { deposits.OnTermsLoaded.Unsubscribe(this); };
    Follow();
  }
  void Dispose() override;
  void SetInfo();

  Ref<TextColumn> _sumRanges;
  std::vector<std::pair<VipType, Ref<TextColumn>>> _columns;
  std::vector<std::vector<Ref<Object>>> _rows;  // the cells of each row; a row past the terms' hides
  Ref<ui::Button> _okButton;

 private:
  void Follow();
  void FillColumns(const DepositTerms& terms);

  VipController* _vip = nullptr;
  std::function<std::optional<DepositTerms>()> _terms;
  std::function<void()> _unsubscribeTerms;
};

}  // namespace Velmora::Vip::Ui::InteresOnDeposits
