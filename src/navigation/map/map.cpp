#include "navigation/map/map.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/kit.h"
#include "navigation/gps.h"
#include "navigation/map/gps_map.h"
#include "navigation/map/icon.h"
#include "navigation/map/icon_info_view.h"
#include "navigation/map/map_catalogue.h"
#include "navigation/map/map_position_convector.h"
#include "navigation/map/zoom_map.h"
#include "navigation/player_gps.h"
#include "navigation/strelka.h"
#include "player/fuel_station_state.h"
#include "player/player.h"
#include "vehicles/driving/korvel_vehicle_controller.h"

namespace Velmora {
namespace {

constexpr float kMiniMapInset = 10;  // canvas units between a clamped icon and the window's edge
constexpr float kFullMapInset = 24;
constexpr double kRecentreDelay = 0.5;  // seconds at rest before the minimap snaps back to the player
constexpr float kFullMapIconScale = 4;
constexpr float kScaleStep = 0.2f;
constexpr float kSameTarget = 8;  // metres between the marker and a route's target that is the marker's own

bool IsPlayerLayer(IconType type) {
  using enum IconType;
  return type == WaypointGreen || type == WaypointYellow || type == Car || type == Boat || type == PlayerArrow ||
         type == Race || type == GpsMarker;
}

}  // namespace

void Map::OnWake() {
  Initialize();
  _miniWindow->Pointer().OnDrag.Subscribe(this, [this](const ui::PointerEvent& event) { Drag(event, *_miniWindow); });
  _fullWindow->Pointer().OnDrag.Subscribe(this, [this](const ui::PointerEvent& event) { Drag(event, *_fullWindow); });
  _miniWindow->Pointer().OnClick.Subscribe(this, [this](const ui::PointerEvent& event) {
    if (event.tapCount == 2) DoubleClickMiniMap(false);
  });
}

void Map::Initialize() {
  _doubleClickButton->OnClick.Subscribe(this, &Map::DoubleClickMiniMap_Key);
  _plusScaleButton->OnClick.Subscribe(this, &Map::MiniMapPlus);
  _minusScaleButton->OnClick.Subscribe(this, &Map::MiniMapMinus);
  _openFullMapButton->OnClick.Subscribe(this, &Map::MiniMapFull);
  _closeButton->OnClick.Subscribe(this, &Map::CloseMap);
  _iconInfoView->OnSetMarker.Subscribe(this, &Map::GpsToIcon);
  _iconInfoView->OnDeleteMarker.Subscribe(&*_gpsMap, &GpsMap::DeleteMarker);
  _gpsMap->OnDeleteMarker.Subscribe(this, &Map::UnselectIcon);
  _gpsMap->_legendView->OnStartSelectMobile.Subscribe(this, &Map::DisableToClickIcons);
  _gpsMap->_legendView->OnFinishSelectMobile.Subscribe(this, &Map::EnableToClickIcons);
  _zoomMap->OnChangeZoom.Subscribe(this, &Map::OnZoomed);
  for (int i = 0; i < kPoolCapacity; ++i) _pool.emplace_back(Icon::Build(*_iconsParent));
  CreateIcons();
  _gpsMap->Initialize();
  MiniMapReset();
  DisableToClickIcons();
}

void Map::OnDestroy() { _followed.clear(); }

Icon& Map::TakeFromPool() {
  if (_pool.empty()) return Icon::Build(*_iconsParent);
  Icon& icon = *_pool.back();
  _pool.pop_back();
  return icon;
}

ui::Element& Map::LayerOf(IconType iconType) const {
  if (IsPlayerLayer(iconType)) return *_iconsPlayerParent;
  if (iconType == IconType::Enemy || iconType == IconType::EnemyCar) return *_iconsEnemyParent;
  if (iconType == IconType::Taxi) return *_iconsTaxiParent;
  return *_iconsParent;
}

Icon& Map::CreateIcon(IconType iconType, Vec3 position, int number) {
  const IconData* data = MapIconsDatas::BuiltIn().GetIconData(iconType);
  if (!data) throw std::invalid_argument("no map icon of that type");
  Icon& icon = TakeFromPool();
  icon.GetObject().SetParent(&LayerOf(iconType).GetObject(), Keep::LocalPose);
  icon.Initialize(*data, number);
  icon.OnIconClickedLeft.Subscribe(this, [this](Icon& clicked) { SelectIcon(clicked); });
  icon.OnIconClickedRight.Subscribe(this, &Map::GpsToIcon);
  icon.OnReleased.Subscribe(this, &Map::Forget);
  // On the full map the zoom sets the icons' scale, so one that comes in after a zoom takes it too.
  icon.SetScale(_isFullMap ? FullMapIconScale(iconType) : ScaleForIconsMiniMap);
  if (_isFullMap) icon.EnableToClick();
  _icons.emplace_back(icon);
  icon.SetMapPosition(MapPositionConvector::WorldToMapPosition(position));
  icon.GetObject().SetActive(true);
  return icon;
}

void Map::Forget(Icon& icon) {
  icon.OnReleased.Unsubscribe(this);
  std::erase_if(_icons, [&](const Ref<Icon>& held) { return &*held == &icon; });
  std::erase_if(_followed, [&](const Followed& followed) { return &*followed.icon == &icon; });
  if (_selectedIcon && &*_selectedIcon == &icon) _selectedIcon = nullptr;
  _pool.emplace_back(icon);
}

void Map::RemoveIcons(IconType iconType) {
  std::vector<Ref<Icon>> ofType;
  for (const Ref<Icon>& icon : _icons) {
    if (icon->iconType == iconType) ofType.push_back(icon);
  }
  for (const Ref<Icon>& icon : ofType) icon->Release();
}

void Map::Follow(Icon& icon, std::function<std::optional<Vec3>()> position) {
  _followed.push_back({icon, std::move(position)});
}

void Map::CreateIcons() {
  GreenWaypointIcon = CreateIcon(IconType::WaypointGreen, Vec3(0), -1);
  YellowWaypointIcon = CreateIcon(IconType::WaypointYellow, Vec3(0), -1);
  _carPlayerIcon = CreateIcon(IconType::Car, Vec3(0), -1);
  _boatPlayerIcon = CreateIcon(IconType::Boat, Vec3(0), -1);
  _gpsMap->SetMarkerIcon(CreateIcon(IconType::GpsMarker, Vec3(0), -1));
  // Last, so that the player's own arrow is drawn over the car and the marker.
  _arrowPlayerIcon = CreateIcon(IconType::PlayerArrow, Vec3(0), -1);
  GreenWaypointIcon->GetObject().SetActive(false);
  YellowWaypointIcon->GetObject().SetActive(false);

  for (const MapCatalogue::FixedIcon& fixed : catalogue->icons) CreateIcon(fixed.type, fixed.position, -1);
}

void Map::MoveContentTo(ui::Element& window) {
  _content->GetObject().SetParent(&window.GetObject(), Keep::LocalPose);
  _content->GetObject().SetSiblingIndex(0);
}

Vec2 Map::PlayerMapPosition() const {
  const Ref<Object> body = player->GetTransformPlayer();
  return MapPositionConvector::WorldToMapPosition(player->ToWorld(body ? body->Position() : Vec3(0)));
}

void Map::CentreOnPlayer() {
  const float zoom = _content->GetObject().LocalScale().x;
  _content->SetPosition(-PlayerMapPosition() * zoom);
  KeepContentInView();
}

void Map::KeepContentInView() {
  const ui::Element& window = _isFullMap ? *_fullWindow : *_miniWindow;
  const float zoom = _content->GetObject().LocalScale().x;
  const ui::Box picture = _content->LocalBox();
  // The content's position is that of the map's origin from the window's middle, in canvas units. Along each axis the
  // picture covers the window where it is larger, and lies whole inside it where it is smaller; so a zoom about the
  // pointer, which keeps the point under it in place, is pushed back only once an edge of the picture comes to the
  // window's.
  const Vec2 half = window.Size() * 0.5f;
  const Vec2 covering = half - picture.max * zoom;
  const Vec2 inside = -half - picture.min * zoom;
  _content->SetPosition(glm::clamp(_content->Position(), glm::min(covering, inside), glm::max(covering, inside)));
}

void Map::OnZoomed() {
  KeepContentInView();
  ChangeScaleIcons();
}

void Map::Drag(const ui::PointerEvent& event, ui::Element& window) {
  if (Input::Touches().size() >= 2) return;
  const ui::Box box = window.ScreenBox();
  const Vec2 units = event.delta * window.Size() / box.Size();
  _content->SetPosition(_content->Position() + units);
  KeepContentInView();
  if (&window == &*_miniWindow) TimeDragDropStart = Time::Now() + kRecentreDelay;
}

void Map::ClampIconPosition() {
  const float zoom = _content->GetObject().LocalScale().x;
  const ui::Element& window = _isFullMap ? *_fullWindow : *_miniWindow;
  const Vec2 centre = -_content->Position() / zoom;
  const float inset = _isFullMap ? kFullMapInset : kMiniMapInset;
  const Vec2 half = glm::max(window.Size() * 0.5f - inset, Vec2(0)) / zoom;
  _clampMin = centre - half;
  _clampMax = centre + half;
  if (!_isFullMap) return;
  // On the full map the title and the close button lie over the top of the window, and the legend over its bottom:
  // an icon held at the edge stops short of them.
  const auto spanOf = [this](const ui::Element& element) {
    const ui::Box box = element.ScreenBox();
    const float a = _content->ScreenToLocal(box.min).y;
    const float b = _content->ScreenToLocal(box.max).y;
    return std::pair(std::min(a, b), std::max(a, b));
  };
  if (_title && _title->GetObject().IsShown())
    _clampMax.y = std::min(_clampMax.y, spanOf(*_title).first - inset / zoom);
  const Ref<ui::Element>& legend = _gpsMap->_legend;
  if (legend && legend->GetObject().IsShown())
    _clampMin.y = std::max(_clampMin.y, spanOf(*legend).second + inset / zoom);
  _clampMax.y = std::max(_clampMax.y, _clampMin.y);
}

Vec2 Map::Clamped(Vec2 position) const { return glm::clamp(position, _clampMin, _clampMax); }

void Map::Place(Icon& icon, std::optional<Vec2> position) {
  icon.SetMapPosition(position ? Clamped(*position) : kParked);
}

void Map::OnFrame() {
  if (!player->isLoaded) return;
  _hasFollowedPlayer = true;
  PlaceIcons();
  const bool atRest = Time::Now() > TimeDragDropStart && (!_isFullMap || _isMiniMapTaxiInit);
  if (atRest) {
    if (Time::Now() > _timeDragDrop || _isMiniMapTaxiInit) {
      CentreOnPlayer();
      _isMiniMapTaxiInit = false;
    }
  } else {
    _timeDragDrop = Time::Now() + kRecentreDelay;
  }
}

void Map::OnAfterFrame() {
  // The player is loaded by a delayed call, after this frame's OnFrame, and the loading screen goes in the same frame:
  // the minimap that it uncovers shows the player already. Centred first, so that the icons are held to the window
  // that shows.
  if (_hasFollowedPlayer || !player->isLoaded) return;
  CentreOnPlayer();
  OnFrame();
  // The camera on foot comes to its place behind the character only later in this frame, facing as the character does.
  const Ref<Object> body = player->GetTransformPlayer();
  if (!player->InCar() && body) _arrowPlayerIcon->_iconImage->SetAngle(-body->Euler().y);
}

void Map::PlaceIcons() {
  ClampIconPosition();
  Place(*_arrowPlayerIcon, PlayerMapPosition());
  const bool driving = player->InCar();
  const Ref<Object> heading =
      driving ? player->GetTransformPlayer() : Ref<Object>(player->ThirdPerson_Camera->GetObject());
  if (heading) _arrowPlayerIcon->_iconImage->SetAngle(-heading->Euler().y);

  std::optional<Vec2> parked;
  if (player->IsCar() && !driving)
    parked = MapPositionConvector::WorldToMapPosition(player->ToWorld(player->car->Position()));
  const bool isBoat = player->car_Korvel && player->car_Korvel->boatDrive;
  Place(*_carPlayerIcon, isBoat ? std::nullopt : parked);
  Place(*_boatPlayerIcon, isBoat ? parked : std::nullopt);

  if (GreenWaypointIcon->GetObject().IsActive()) Place(*GreenWaypointIcon, Vect2TempGreenWaypoint);
  if (YellowWaypointIcon->GetObject().IsActive()) Place(*YellowWaypointIcon, Vect2TempYellowWaypoint);
  for (const Followed& followed : _followed) {
    const std::optional<Vec3> world = followed.position();
    Place(*followed.icon, world ? std::optional(MapPositionConvector::WorldToMapPosition(*world)) : std::nullopt);
  }
}

void Map::DoubleClickMiniMap(bool isScale) {
  if (_isFullMap) return;
  if (!isScale) _isMiniMapBig = !_isMiniMapBig;
  _content->GetObject().SetLocalScale({_miniMapScale, _miniMapScale, 1});
  _miniWindow->SetSize(Vec2(_isMiniMapBig ? kLargeWindow : kSmallWindow));
  ScaleForIconsMiniMap = 1 / _miniMapScale;
  for (const Ref<Icon>& icon : _icons) icon->SetScale(ScaleForIconsMiniMap);
  _isMiniMapTaxiInit = true;
}

void Map::DoubleClickMiniMap_Key() {
  DoubleClickMiniMap(false);
  if (!_isMiniMapBig) MiniMapFull();
}

void Map::MiniMapPlus() {
  if (_miniMapScale < 1.99f) _miniMapScale += kScaleStep;
  DoubleClickMiniMap(true);
}

void Map::MiniMapMinus() {
  if (_miniMapScale > 0.21f) _miniMapScale -= kScaleStep;
  DoubleClickMiniMap(true);
}

void Map::MiniMapReset() {
  IsTaxiMap = false;
  _minimapButtons->SetActive(true);
  _miniMapScale = _miniMapScaleTemp;
  MoveContentTo(*_miniWindow);
  DoubleClickMiniMap(true);
  _isMiniMapTaxiInit = true;
}

void Map::MiniMapFull() {
  if (_isFullMap) return;
  MapToFull();
  if (player->InCar()) player->EngineCarOnOff(false);
  SetIsFullMap(true);
  // The window is laid out over the screen only once it is shown: centred before, the picture would be held to the
  // hidden window's size, and jump at the first zoom.
  _fullWindow->LayOutNow();
  CentreOnPlayer();
}

void Map::MapToFull() {
  _miniMapScaleTemp = _miniMapScale;
  MoveContentTo(*_fullWindow);
  _content->GetObject().SetLocalScale({kFullMapZoom, kFullMapZoom, 1});
  _miniMapScale = kLeastZoom;
  _minimapButtons->SetActive(false);
  _closeButton->SetActive(true);
  _closeButton->SetInteractable(true);
  ScaleForIconsMiniMap = kFullMapIconScale;
  ChangeScaleIcons();
  CentreOnPlayer();
}

void Map::TaxiMap() {
  MiniMapFull();
  IsTaxiMap = true;
  _isMiniMapTaxiInit = true;
  // No marker is set here: a tap picks a stand.
  _gpsMap->Disable();
  EnableToClickIcons();
}

void Map::CloseMap() {
  if (!_isFullMap) return;
  // The pumps hold the car until the fill ends, which starts it again.
  if (player->InCar() && !IsAtFuelStation(*player)) player->EngineCarOnOff(true);
  if (_gpsMap->MarkerChanged) {
    if (const Ref<Gps> gps = player->Find<Gps>()) gps->SetMark(_gpsMap->MarkerWorldPosition);
    _gpsMap->MarkerChangeReset();
  }
  SetIsFullMap(false);
  MiniMapReset();
  OnFullMapClosed();
}

void Map::SetIsFullMap(bool value) {
  if (value == _isFullMap) return;
  _isFullMap = value;
  _fullMapRoot->SetActive(value);
  _labelsParent->SetActive(value);
  if (value) {
    if (!player->gps->isGPS) {
      _gpsMap->DeleteMarker();
    } else if (Length(Horizontal(_gpsMap->MarkerWorldPosition - player->gps->target_pos_GPS)) > kSameTarget) {
      // A mark chosen elsewhere, such as the phone's places, has replaced the marker's route: the marker goes, and
      // the route stays.
      _gpsMap->DeleteMarker();
      _gpsMap->MarkerChangeReset();
    }
    _gpsMap->Enable();
    EnableToClickIcons();
  } else {
    _gpsMap->Disable();
    _iconInfoView->Hide();
    DisableToClickIcons();
  }
}

void Map::SelectIcon(IconType iconType) {
  for (const Ref<Icon>& icon : _icons) {
    if (icon->iconType == iconType) return SelectIcon(*icon);
  }
}

void Map::SelectIcon(Icon& clicked) {
  if (IsTaxiMap) return;
  Icon* icon = &clicked;
  if (icon->iconType == IconType::GpsMarker) {
    if (!_selectedIcon) return;
    icon = &*_selectedIcon;
  }
  const Vec2 at = icon->MapPosition();
  const Vec3 world = MapPositionConvector::MapToWorldPosition(at, _gpsMap->GetPointHeight(at));
  _iconInfoView->SetIconData(*icon, world, _selectedIcon && &*_selectedIcon == icon);
}

void Map::GpsToIcon(Icon& icon) {
  if (IsTaxiMap) return;
  if (icon.iconType == IconType::GpsMarker) {
    _gpsMap->DeleteMarker();
    return;
  }
  _gpsMap->SetMarker(icon.MapPosition());
  _selectedIcon = icon;
}

void Map::UnselectIcon() { _selectedIcon = nullptr; }

void Map::EnableToClickIcons() {
  for (const Ref<Icon>& icon : _icons) {
    if (!IsTaxiMap || icon->iconType == IconType::Taxi) {
      icon->EnableToClick();
    } else {
      icon->DisableToClick();
    }
  }
  _closeButton->SetInteractable(true);
}

void Map::DisableToClickIcons() {
  for (const Ref<Icon>& icon : _icons) icon->DisableToClick();
  _closeButton->SetInteractable(false);
}

float Map::FullMapIconScale(IconType iconType) const {
  return (iconType == IconType::Taxi ? 2.0f : 3.0f) * Clamp01(_zoomMap->ZoomProgress()) + 1;
}

void Map::ChangeScaleIcons() {
  for (const Ref<Icon>& icon : _icons) icon->SetScale(FullMapIconScale(icon->iconType));
  const float progress = Clamp01(_zoomMap->ZoomProgress());
  for (ui::Element* label : _labelsParent->ChildElements()) label->SetScale(3 * progress + 1);
}

void Map::SetActive_GreenWaypoint(bool active, Vec3 position, bool isGPS) {
  if (active) {
    Vect2TempGreenWaypoint = MapPositionConvector::WorldToMapPosition(player->ToWorld(position));
    Strelka::SetPositionWaypoint(position, 1, isGPS, false, false);
  } else {
    Strelka::OffStrelka();
  }
  GreenWaypointIcon->GetObject().SetActive(active);
}

void Map::SetActive_YellowWaypoint(bool active, Vec3 position, bool isGPS) {
  if (active) {
    Vect2TempYellowWaypoint = MapPositionConvector::WorldToMapPosition(player->ToWorld(position));
    Strelka::SetPositionWaypoint(position, 0, isGPS, false, false);
  } else {
    Strelka::OffStrelka();
  }
  YellowWaypointIcon->GetObject().SetActive(active);
}

}  // namespace Velmora
