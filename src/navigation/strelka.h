#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velmora {

class Material;
class Player;

// The guide arrow: a 3D arrow above the player that turns toward the one navigation target, and a label at the target
// with the distance. Its state is static, so that whatever sets a target reaches it without holding the component,
// which only draws. Colour ids: 0 yellow (a job), 1 green (a GPS mark or waypoint), 2 blue (a race).
class Strelka : public Component {
 public:
  // `_pos` is a position in the scene. `isGPS` asks for a road route and waits for it; `off_GPS` marks a route started
  // from the map or a GPS mark.
  static void SetPositionWaypoint(Vec3 _pos, int _colorID, bool isGPS, bool off_GPS, bool isRace);
  static void SetPositionWaypoint_2();
  static void SetPositionWaypoint_Check();
  static void OffStrelka();
  // The floating origin moved by `_pos`.
  static void UpdatePositionWorldDifference(Vec3 _pos);
  // "0.0 m" up to a kilometre, then "0.0 km"; in Russian units for `langID` 1.
  static void SetDistance(float dist);

  // The target, local, 1 m above the given point.
  static inline Vec3 pos{0};
  static inline bool isEnabled = false;
  static inline int colorID = 0;
  static inline double lastCheckDistance = 0;  // frame clock
  static inline bool isUpdateColor = false;
  static inline bool is_SetPositionWaypoint_Check = false;
  static inline int SetPositionWaypoint_Check_count = 0;
  static inline double SetPositionWaypoint_Check_float = 0;
  static inline int isFast2 = 0;
  static inline bool isChangeDistance = false;
  static inline float lastDistance = -1;
  static inline std::string textDistanceText;
  static inline bool isLabelSeen = false;  // the label stands at its target on the screen, not parked
  static inline int langID = -1;

  // Set by the scene.
  Ref<Object> go;  // the arrow
  Ref<Player> player;
  Ref<ui::Element> canvasPoint_Panel;  // the label
  Ref<ui::Label> textDistance;
  std::shared_ptr<Material> pointYellow;
  std::shared_ptr<Material> pointGreen;
  std::shared_ptr<Material> pointBlue;

 private:
  void OnWake() override;
  void OnFrame() override;
  void OnDisable() override;

  static void SwitchOn(bool refreshColor);
  void ShowColor();
  void PlaceLabel();
  void Hide();
  // Metres from the car's origin to the top of what it draws, cargo and all, worked out once for each car.
  float CarHeight(const Object& car);

  Ref<Object> _measuredCar;
  float _carHeight = 0;
};

}  // namespace Velmora
