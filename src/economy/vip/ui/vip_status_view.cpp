#include "economy/vip/ui/vip_status_view.h"

#include "economy/vip/ui/vip_type_view.h"
#include "engine/core/math.h"
#include "engine/services/terms.h"
#include "engine/ui/label.h"
#include "player/player.h"
#include "protocol/network.h"
#include "uikit/text/text_convector.h"

namespace Velmora::Vip::Ui {

int VipStatusView::DaysLeft(UtcTime expireTime, UtcTime now) {
  // In doubles: an expiry from the wire may lie anywhere in the 64-bit range, where a difference would overflow.
  constexpr double kMillisecondsPerDay = 86'400'000;
  const double milliseconds =
      static_cast<double>(expireTime.time_since_epoch().count()) - static_cast<double>(now.time_since_epoch().count());
  return RoundToInt(static_cast<float>(milliseconds / kMillisecondsPerDay));
}

VipController& VipStatusView::Controller() const { return *_player->VipController; }

void VipStatusView::Initialize() {
  Controller().StatusChanged.Subscribe(this, &VipStatusView::OnStatusChanged);
  Terms::OnLanguageChanged().Subscribe(this, &VipStatusView::SetDays);
  OnStatusChanged();
}

void VipStatusView::Dispose() { Terms::OnLanguageChanged().Unsubscribe(this); }

void VipStatusView::OnStatusChanged() {
  const VipType type = Controller().Type;
  if (type == VipType::Basic) return Hide();
  Show();
  _vipTypeView->SetVipType(type);
  SetDays();
  // A level outside the known ones keeps the colour it had.
  if (const auto color = _colors.find(type); color != _colors.end()) _days->SetColor(color->second);
}

void VipStatusView::OnEnable() { SetDays(); }

void VipStatusView::SetDays() {
  if (!_player || !_player->VipController) return;
  _days->SetText(TextConvector::DeclinationOfDays(DaysLeft(Controller().ExpireTime, Network::ServerNow())));
}

}  // namespace Velmora::Vip::Ui
