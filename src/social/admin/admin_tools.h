#pragma once

#include <array>
#include <optional>

#include "economy/vip/vip_controller.h"
#include "social/admin/admin_function.h"
#include "social/admin/admin_records.h"

namespace Velmora::UI::Admin::Confirmations {

// Repeats the amounts of a resource gift before it goes.
class AddResourcesConfirm : public AdminFunction {
 public:
  void Show(const AddResourcesInfo& info);
  void Hide() override;
  void Accept() override;

  // In the record's order: gold, gem, stone, wood, block, wood board, metal, scrap.
  std::array<Ref<ui::Label>, 8> amountTexts;
  Ref<ui::Label> idText;

 private:
  std::optional<AddResourcesInfo> _info;
};

class GiveVipConfirm : public AdminFunction {
 public:
  void Show(int playerId, Vip::VipType level, int days, bool withoutAds);
  void Hide() override;
  void Accept() override;

  Ref<ui::Label> idText;
  Ref<ui::Label> levelText;

 private:
  int _playerId = 0;
  Vip::VipType _level = Vip::VipType::Basic;
  int _days = 0;
  bool _withoutAds = false;
};

class ExcludePlayerConfirm : public AdminFunction {
 public:
  void Show(const ExcludePlayerInfo& info);
  void Hide() override;
  void Accept() override;

  Ref<ui::Label> idText;

 private:
  std::optional<ExcludePlayerInfo> _info;
};

}  // namespace Velmora::UI::Admin::Confirmations

namespace Velmora::UI::Admin::Functions {

class AddResourcesView : public AdminFunction {
 public:
  void ShowWithId(int id) override { ShowWithIdIn(playerIdField, id); }
  void Accept() override;

  Ref<ui::InputField> playerIdField;
  // In the record's order, as the confirmation's texts.
  std::array<Ref<ui::InputField>, 8> amountFields;
  Ref<Confirmations::AddResourcesConfirm> confirm;
};

class GiveVipView : public AdminFunction {
 public:
  void Initialize() override;
  void ShowWithId(int id) override { ShowWithIdIn(playerIdField, id); }
  void Accept() override;
  void Select(Vip::VipType level);

  Ref<ui::InputField> playerIdField;
  Ref<ui::InputField> daysField;
  Ref<ui::Toggle> withoutAdsToggle;
  // Silver, Gold, Platinum.
  std::array<Ref<ui::Button>, 3> levelButtons;
  Ref<Confirmations::GiveVipConfirm> confirm;

 private:
  Vip::VipType _level = Vip::VipType::Silver;
};

class ExcludePlayerView : public AdminFunction {
 public:
  void ShowWithId(int id) override { ShowWithIdIn(playerIdField, id); }
  void Accept() override;

  Ref<ui::InputField> playerIdField;
  Ref<Confirmations::ExcludePlayerConfirm> confirm;
};

// Goes at once, without a confirmation: it changes nothing but where the administrator stands.
class TeleportToPlayerView : public AdminFunction {
 public:
  void ShowWithId(int id) override { ShowWithIdIn(playerIdField, id); }
  void Accept() override;

  Ref<ui::InputField> playerIdField;
};

}  // namespace Velmora::UI::Admin::Functions
