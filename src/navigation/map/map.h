#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "navigation/map/map_icons_datas.h"

namespace Velmora {

class GpsMap;
class Icon;
class IconInfoView;
class Player;
struct MapCatalogue;
class ZoomMap;

// The map of the island: a minimap in the HUD's corner, small or large, and the full-screen map on which the player
// pans, zooms, opens an icon's card and drops a GPS marker. One content, the map picture with its icon layers, moves
// between the two windows. Positions of icons are map positions (MapPositionConvector); those handed in are world
// positions.
class Map : public Component {
 public:
  static constexpr float kFullMapZoom = 0.3540039f;  // the zoom at which the full map opens
  static constexpr float kLeastZoom = 0.16f;         // the full map's least, at which the whole island shows
  static constexpr float kSmallWindow = 200;         // canvas units square
  static constexpr float kLargeWindow = 400;
  static constexpr int kPoolCapacity = 20;
  static constexpr Vec2 kParked{4096000, 4096000};  // where a hidden movable icon waits

  void Initialize();

  // An icon from the pool at a world position, in its layer, clicked through to its card and the marker.
  Icon& CreateIcon(IconType iconType, Vec3 position, int number);
  void RemoveIcons(IconType iconType);
  // Moves the icon to the world position that `position` gives at each frame, clamped to the window; hidden while it
  // gives none. It ends when the icon is released. Made once per icon, this costs no allocation per frame.
  void Follow(Icon& icon, std::function<std::optional<Vec3>()> position);

  void MiniMapFull();
  // The full map opened at a taxi stand, on which only the taxi stands' icons take clicks.
  void TaxiMap();
  void CloseMap();
  void MiniMapReset();
  void MiniMapPlus();
  void MiniMapMinus();
  void DoubleClickMiniMap(bool isScale);
  void DoubleClickMiniMap_Key();
  bool IsFullMap() const { return _isFullMap; }
  void SetIsFullMap(bool value);
  float MapScale() const { return _miniMapScale; }

  void SelectIcon(IconType iconType);
  void SelectIcon(Icon& icon);
  void GpsToIcon(Icon& icon);
  void UnselectIcon();
  void EnableToClickIcons();
  void DisableToClickIcons();
  void ChangeScaleIcons();
  void OnZoomed();

  // The two waypoints of jobs and quests; the arrow points at an active one. Positions in the scene.
  void SetActive_GreenWaypoint(bool active, Vec3 position, bool isGPS);
  void SetActive_YellowWaypoint(bool active, Vec3 position, bool isGPS);

  // Places every movable icon; once a frame.
  void PlaceIcons();
  const std::vector<Ref<Icon>>& Icons() const { return _icons; }

  // Set by the scene.
  Ref<Player> player;
  std::shared_ptr<const MapCatalogue> catalogue;  // the frame, the names and the fixed icons
  Ref<ui::Element> _content;      // the map picture; its local origin is map (0, 0) and its scale the zoom
  Ref<ui::Element> _miniWindow;   // clips the content in the HUD
  Ref<ui::Element> _fullWindow;   // clips it over the whole screen
  Ref<ui::Element> _fullMapRoot;  // the full map's canvas content, with its legend and buttons
  Ref<ui::Element> _title;        // over the full map's top left
  Ref<ui::Element> _iconsParent;
  Ref<ui::Element> _iconsTaxiParent;
  Ref<ui::Element> _iconsPlayerParent;
  Ref<ui::Element> _labelsParent;  // the names of places, shown on the full map
  Ref<ui::Element> _iconsEnemyParent;
  Ref<ui::Element> _minimapButtons;
  Ref<ui::Button> _doubleClickButton;
  Ref<ui::Button> _plusScaleButton;
  Ref<ui::Button> _minusScaleButton;
  Ref<ui::Button> _openFullMapButton;
  Ref<ui::Button> _closeButton;
  Ref<GpsMap> _gpsMap;
  Ref<IconInfoView> _iconInfoView;
  Ref<ZoomMap> _zoomMap;

  Ref<Icon> GreenWaypointIcon;
  Ref<Icon> YellowWaypointIcon;
  Vec2 Vect2TempGreenWaypoint{0};  // map positions of the waypoints
  Vec2 Vect2TempYellowWaypoint{0};
  double TimeDragDropStart = 0;  // frame clock; the minimap is not re-centred before it
  float ScaleForIconsMiniMap = 1;
  bool IsTaxiMap = false;
  // The full map has closed, the taxi map among them.
  Event<> OnFullMapClosed;

 private:
  // Of an icon on the full map, at its zoom.
  float FullMapIconScale(IconType iconType) const;
  struct Followed {
    Ref<Icon> icon;
    std::function<std::optional<Vec3>()> position;
  };

  void OnWake() override;
  void OnFrame() override;
  void OnAfterFrame() override;
  void OnDestroy() override;

  Icon& TakeFromPool();
  void Forget(Icon& icon);
  ui::Element& LayerOf(IconType iconType) const;
  void CreateIcons();
  void MapToFull();
  void MoveContentTo(ui::Element& window);
  void CentreOnPlayer();
  // Keeps the map picture over the whole window where it is larger, and whole inside the window where it is smaller.
  void KeepContentInView();
  void Drag(const ui::PointerEvent& event, ui::Element& window);
  void ClampIconPosition();
  Vec2 Clamped(Vec2 position) const;
  void Place(Icon& icon, std::optional<Vec2> position);
  Vec2 PlayerMapPosition() const;

  std::vector<Ref<Icon>> _pool;   // free icons
  std::vector<Ref<Icon>> _icons;  // handed out
  std::vector<Followed> _followed;
  Ref<Icon> _arrowPlayerIcon;
  Ref<Icon> _carPlayerIcon;
  Ref<Icon> _boatPlayerIcon;
  Ref<Icon> _selectedIcon;
  bool _isMiniMapBig = false;
  bool _isFullMap = false;
  bool _isMiniMapTaxiInit = false;  // centre once on the next frame
  bool _hasFollowedPlayer = false;  // since the player was loaded
  float _miniMapScale = 1;
  float _miniMapScaleTemp = 1;
  double _timeDragDrop = 0;
  Vec2 _clampMin{0};  // the current frame's window, in map units
  Vec2 _clampMax{0};
};

}  // namespace Velmora
