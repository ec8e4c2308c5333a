#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "navigation/gps_marks.h"

namespace Velmora {

class Player;

// Sets the player's navigation target: a named place or a point of the map. A new mark turns the old route off and
// hands the target to the guide arrow, which asks for a road route; a mark never replaces the guidance of a job or a
// race.
class Gps : public Component {
 public:
  void SetMark(GpsMarkType gpsMarkType);
  // A world position; zero turns the route off.
  void SetMark(Vec3 position);

  GpsData _gpsData;
  Ref<Player> player;
};

// A button that sets the GPS mark of its kind.
class GpsMarkSelector : public Component {
 public:
  GpsMarkSelector(GpsMarkType gpsMarkType, ui::Button& button);

  void SetGps();

 private:
  void OnWake() override;

  GpsMarkType _gpsMarkType;
  Ref<ui::Button> _button;
};

}  // namespace Velmora
