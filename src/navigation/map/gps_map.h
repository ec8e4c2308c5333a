#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "navigation/map/map_heights_data.h"

namespace Velmora {

class Icon;
class Map;

enum class LegendType { Desktop = 0, SetMarkerMobile = 1, DeleteMarkerMobile = 2, ZoomDesktop = 3, ZoomMobile = 4 };

// The line under the full map that says how to set, delete and zoom; on a phone it is also the button that arms and
// cancels placing the marker.
class LegendView : public Component {
 public:
  void Initialize();
  void SetLegend(LegendType legendType);
  void LegendClick();
  // On a phone: the tap has placed the marker.
  void SetMobileMarker();
  void SetDeleteMarker();
  void DeleteMark();
  bool WaitToSetMobile() const;

  Ref<ui::Image> _iconImage;
  Ref<ui::Label> _descriptionText;
  Ref<ui::Button> _legendButton;
  Ref<ui::Element> _selectFilterMobile;  // shown while a tap would place the marker
  Ref<ui::Image> _zoomIcon;
  Ref<ui::Label> _zoomText;

  Event<> OnStartSelectMobile;
  Event<> OnFinishSelectMobile;
  Event<> OnDeleteMarker;

 private:
  void MobileSelecter();

  LegendType _currentLegendType = LegendType::Desktop;
};

// The full map's surface, which takes the GPS marker: the right button on a desktop, a tap once the legend has armed
// it on a phone. The marker's world height comes from the height pictures.
class GpsMap : public Component {
 public:
  void Initialize();
  // A map position.
  void SetMarker(Vec2 position);
  void DisableMarker();
  void DeleteMarker();
  void MarkerChangeReset() { MarkerChanged = false; }
  void SetMarkerIcon(Icon& icon);
  void Enable();
  void Disable();
  float GetPointHeight(Vec2 position) { return _mapHeightsData.GetHeight(position); }

  Ref<Map> map;
  Ref<LegendView> _legendView;
  Ref<ui::Element> _surface;
  Ref<ui::Element> _content;
  Ref<ui::Element> _legend;
  MapHeightsData _mapHeightsData;
  Ref<Icon> _markerIcon;
  Vec3 MarkerWorldPosition{0};  // world; zero when there is none
  bool MarkerChanged = false;   // since the map last applied it

  Event<> OnDeleteMarker;
};

}  // namespace Velmora
