#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velmora {

class Player;
class PlayerGps;

// The HUD's line for a route that the player set from the map or a GPS mark: how far there is still to go while the
// target's own label is out of sight, and a button that ends the route.
class GpsWidget : public Component {
 public:
  // With the button that puts the car back on the road among the HUD's toggles.
  static GpsWidget& Build(Player& player, PlayerGps& route);

  void GpsWidgetEnable();
  void GpsWidgetOff();

 private:
  // After the frame, once the arrow has written this frame's distance, so that its label and the widget agree.
  void OnAfterFrame() override;

  Ref<PlayerGps> _route;
  Ref<ui::Label> _distance;
  Ref<ui::Button> _cancel;
  std::string _shown;  // the distance on the label
};

}  // namespace Velmora
