#pragma once

#include <map>

#include "economy/vip/vip_controller.h"
#include "engine/core/color.h"
#include "engine/ui/fwd.h"
#include "uikit/popup.h"

namespace Velmora {
class Player;
}

namespace Velmora::Vip::Ui {

class VipTypeView;

// The player's own VIP level and the days it has left, in the phone's side bar; hidden for Basic.
class VipStatusView : public Popup {
 public:
  // Days of the time left, taken in single precision and rounded half to even.
  static int DaysLeft(UtcTime expireTime, UtcTime now);

  void Initialize() override;
  void Dispose() override;
  void OnStatusChanged();
  void SetDays();

  Ref<Player> _player;
  Ref<VipTypeView> _vipTypeView;
  Ref<ui::Label> _days;
  std::map<VipType, Color> _colors;  // of the days text, by paid level

 private:
  void OnEnable() override;
  VipController& Controller() const;
};

}  // namespace Velmora::Vip::Ui
