#pragma once

#include <utility>
#include <vector>

#include "economy/vip/vip_controller.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velmora::Vip::Ui {

// The badge of a VIP level: one picture per paid level, of which the level's alone shows. The player's status panel
// and the player card show it.
class VipTypeView : public Component {
 public:
  // A level without a picture (Basic, or one outside 0 to 3) hides them all.
  void SetVipType(VipType vipType);

  std::vector<std::pair<VipType, Ref<Object>>> icons;
};

// Lays a badge into `parent` and hides it until SetVipType names a paid level.
//
//   VipTypeView& badge = BuildVipTypeView(row);
//   badge.SetVipType(static_cast<VipType>(packet.getInt()));
VipTypeView& BuildVipTypeView(ui::Node parent);

}  // namespace Velmora::Vip::Ui
