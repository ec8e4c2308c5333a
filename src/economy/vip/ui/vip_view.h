#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "economy/vip/ui/deposit_percentages_view.h"
#include "economy/vip/vip_controller.h"
#include "engine/ui/fwd.h"
#include "uikit/popup.h"

namespace Velmora::Vip::Ui {

// One level's column of the comparison. It keeps the row that it shows last and writes it again in a new language.
class VipColumn : public Component {
 public:
  // From the column's making to its end.
  void Initialize();
  // A null row changes nothing.
  void SetBuffs(const VipBuffs* buffs);

  Ref<ui::Label> _transferLimit;
  Ref<ui::Label> _salaryMultiplier;
  Ref<ui::Label> _experienceMultiplier;
  Ref<ui::Label> _carMarketLots;
  Ref<ui::Label> _carMarketBids;
  Ref<ui::Label> _debtsDays;
  Ref<ui::Label> _depositMultiplier;
  Ref<ui::Label> _playerCardLabel;
  Ref<ui::Label> _vipChat;
  Ref<ui::Label> _noAds;
  Ref<ui::Label> _garageSlotsDiscount;
  Ref<ui::Label> _duration;

 private:
  std::optional<VipBuffs> _buffs;
};

// The explanation of the transfer limits: what a Basic player may send, then the list of each paid level.
class TransferLimitView : public Component {
 public:
  void Initialize(VipController& vip);
  void Dispose();
  void SetDescription();

  Ref<ui::Label> _description;

 private:
  VipController* _vip = nullptr;
};

// The VIP levels side by side, with the transfer limits and the deposit rates, opened from the phone.
class VipView : public Popup {
 public:
  // The text of the transfer-limit explanation; nothing before the table has arrived.
  static std::string TransferLimitDescription(const VipController& vip);

  void Initialize() override;
  void Dispose() override;
  void OnBuffsChanged();
  // Once the bank's deposit terms exist: the rate table follows them, and its button shows.
  template <class Deposits>
  void InitializeDeposits(Deposits& deposits) {
    _depositPercentagesView->Initialize(*_vip, deposits);
    ShowDepositRatesButton();
  }

  VipController* _vip = nullptr;
  std::vector<std::pair<VipType, Ref<VipColumn>>> _columns;
  Ref<TransferLimitView> _transferLimitView;
  Ref<InteresOnDeposits::DepositPercentagesView> _depositPercentagesView;
  Ref<ui::Button> _closeButton;
  Ref<ui::Button> _depositRatesButton;
  Ref<ui::Button> _levelsTab;
  Ref<ui::Button> _limitsTab;
  Ref<ui::Element> _levelsPage;
  Ref<ui::Element> _limitsPage;
  Ref<ui::Button> _openButton;  // in the phone

 private:
  void ShowPage(bool levels);
  void ShowDepositRatesButton();
};

}  // namespace Velmora::Vip::Ui
