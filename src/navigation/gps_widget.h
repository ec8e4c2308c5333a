#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velmora {

class PlayerGps;

// The HUD's line for a route that the player set from the map or a GPS mark: how far there is still to go, and a
// button that ends the route.
class GpsWidget : public Component {
 public:
  static GpsWidget& Build(ui::Node parent, PlayerGps& route);

  void GpsWidgetEnable();
  void GpsWidgetOff();

 private:
  void OnFrame() override;

  Ref<PlayerGps> _route;
  Ref<ui::Label> _distance;
  Ref<ui::Button> _cancel;
  std::string _shown;  // the distance on the label
};

}  // namespace Velmora
