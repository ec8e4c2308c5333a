#include "navigation/map/map_layout.h"

#include "engine/ui/kit.h"
#include "navigation/gps.h"
#include "navigation/map/gps_map.h"
#include "navigation/map/icon.h"
#include "navigation/map/icon_info_view.h"
#include "navigation/map/map.h"
#include "navigation/map/map_catalogue.h"
#include "navigation/map/map_position_convector.h"
#include "navigation/map/zoom_map.h"
#include "navigation/player_gps.h"
#include "player/check_input_type_is_keyboard.h"
#include "player/phone/phone.h"
#include "player/player.h"
#include "player/player_ui.h"

namespace Velmora {
namespace {

namespace Anchor = ui::Anchor;

constexpr int kFullMapOrder = ui::Order::kHud + 50;  // over the HUD, under the phone and the windows
constexpr Color kSea = Color::Hex(0x8ec3e0);         // the map picture's open sea, around it
constexpr float kGap = 8;

// The picture and its layers, from the bottom: other players, places, taxis, place names, the player's own.
void BuildContent(Map& map, ui::Node window) {
  const Vec2 least = map.catalogue->least;
  const Vec2 most = map.catalogue->most;
  // The content's pivot is map (0, 0), wherever that lies in the picture.
  const auto picture = ui::Picture(window, "MapPicture", ui::Sprite::Load("map/map.png"))
                           .At(Anchor::kCenter)
                           .Pivot(-least / (most - least));
  picture->fit = ui::Sprite::Fit::Stretch;
  picture->SetSize(most - least);
  map._content = picture;
  // Other players go under the places, whose icons stay readable in a crowd.
  map._iconsEnemyParent = ui::Stack(picture, "Others").Cover();
  map._iconsParent = ui::Stack(picture, "Places").Cover();
  map._iconsTaxiParent = ui::Stack(picture, "Taxi").Cover();
  // The names of places stand over the icons of a busy town, and under the player's own arrow.
  map._labelsParent = ui::Stack(picture, "Names").Cover().IgnorePointer().Hidden();
  for (const MapCatalogue::Label& label : map.catalogue->labels) {
    const Vec2 position = MapPositionConvector::WorldToMapPosition(label.position);
    // On a pale pill, so that a name stays readable over the icons and the roads under it.
    const auto pill = ui::Shape(map._labelsParent, "Name", kWhite.WithAlpha(0.7f))
                          .Round()
                          .AsRow()
                          .Padding(10, 2)
                          .At(Anchor::kCenter, position);
    ui::Text(pill, "Text", Term("Map/Place/" + label.id)).Tint(ui::Theme::kInk).FontSize(24).Bold().OneLine();
  }
  map._iconsPlayerParent = ui::Stack(picture, "Own").Cover();
}

void BuildMiniMap(Map& map, const Hud& hud) {
  const auto column = ui::Column(hud.minimap, "MiniMapColumn").Across(ui::Align::End).Gap(4);
  const auto window = ui::Shape(column, "MiniMap", kSea).Size(Map::kSmallWindow).Radius(18).Border(kWhite, 2).Clip();
  map._miniWindow = window;
  BuildContent(map, window);
  const auto buttons = ui::HudPill(column, "MiniMapButtons").Round().Gap(0).Padding(0);
  map._minimapButtons = buttons;
  map._minusScaleButton = ui::IconButton(buttons, "MiniMapMinus", "remove", 44);
  map._plusScaleButton = ui::IconButton(buttons, "MiniMapPlus", "add", 44);
  map._doubleClickButton = ui::IconButton(buttons, "MiniMapSize", "open_in_full", 44);
  const auto open = ui::HudButton(hud.menu, "OpenMap", "map");
  map._openFullMapButton = open;
  AddShortcut(*open, Key::M);
}

LegendView& BuildLegend(GpsMap& gpsMap, ui::Node parent) {
  // While the next tap places the marker the map dims under a hint, and the legend stays bright above it.
  const auto filter = ui::Shape(parent, "SelectFilter", ui::Theme::kScrim).Cover().IgnorePointer().Hidden();
  const auto hint = ui::HudPill(filter, "Hint").At(Anchor::kTop, {0, -84});
  ui::Icon(hint, "touch_app");
  ui::Text(hint, "Text", Term("Map/Legend/TapTheMap")).OneLine();
  const auto legend = ui::Row(parent, "Legend").At(Anchor::kBottom, {0, Hud::kMargin}).Gap(kGap).Hidden();
  gpsMap._legend = legend;
  const auto marker = ui::HudPill(legend, "MarkerLegend");
  auto& view = marker.Add<LegendView>();
  view._legendButton = ui::IconButton(marker, "LegendButton", "add_location", 44);
  view._iconImage = view._legendButton->icon;
  view._descriptionText = ui::Text(marker, "LegendText").OneLine().BlockPointer();
  const auto zoom = ui::HudPill(legend, "ZoomLegend");
  view._zoomIcon = ui::Icon(zoom, "zoom_in");
  view._zoomText = ui::Text(zoom, "ZoomText").OneLine();
  view._selectFilterMobile = filter;
  gpsMap._legendView = view;
  return view;
}

void BuildFullMap(Map& map, Player& player) {
  const auto canvas = ui::ScreenCanvas("FullMap", kFullMapOrder).Dark();
  const auto root = ui::Stack(canvas, "FullMapRoot").Cover().Hidden();
  map._fullMapRoot = root;
  const auto window = ui::Shape(root, "FullMapWindow", kSea).Cover().Clip();
  map._fullWindow = window;

  auto& gpsMap = window.Add<GpsMap>();
  gpsMap.map = map;
  gpsMap._surface = window;
  gpsMap._content = map._content;
  gpsMap._mapHeightsData = map.catalogue->heights;
  map._gpsMap = gpsMap;
  BuildLegend(gpsMap, root);
  // The marker goes when its route arrives, and the phone's legend offers a new one when the route ends.
  player.gps->OnArrived.Subscribe(&gpsMap, &GpsMap::DisableMarker);
  player.gps->OnMapRouteOff.Subscribe(&*gpsMap._legendView, &LegendView::SetDeleteMarker);

  const auto title = ui::HudPill(root, "MapTitle").At(Anchor::kTopLeft, {Hud::kMargin, -Hud::kMargin});
  ui::Icon(title, "map");
  ui::Heading(title, Term("Map/Title"));
  map._title = title;
  const auto close =
      ui::IconButton(ui::HudPanel(root, "CloseMapPanel").Round().At(Anchor::kTopRight, {-Hud::kMargin, -Hud::kMargin}),
                     "CloseMap", "close", 56);
  map._closeButton = close;
  AddShortcut(*close, Key::M);
  AddShortcut(*close, Key::Escape);

  auto& card = IconInfoView::Build(player.playerUI->hud.windows);
  card.interiorChanger = player._interiorChanger;
  player.playerUI->AddScreen(card);
  map._iconInfoView = card;
}

void BuildPlacesPage(PlayerUI& playerUI, Map& map) {
  const ui::PageParts page = playerUI.phone->AddTab(PhoneTab::Map, "Map", Term("Map/Title"), "map");
  ui::PrimaryButton(page, "OpenFullMap", Term("Map/Open"), "map")->OnClick.Subscribe(&map, [&playerUI, &map] {
    playerUI.CloseMobile();
    map.MiniMapFull();
  });
  const auto card = ui::Card(page, Term("Map/Places"));
  // What the island has to go to, from the main street outward.
  const std::pair<GpsMarkType, IconType> marks[] = {{GpsMarkType::Mall, IconType::Mall},
                                                    {GpsMarkType::Casino, IconType::Casino},
                                                    {GpsMarkType::CarDealer, IconType::CarDealer},
                                                    {GpsMarkType::TuningGarage, IconType::Tuning},
                                                    {GpsMarkType::Apartments, IconType::Apartments},
                                                    {GpsMarkType::Pier, IconType::Pier}};
  for (const auto& [mark, icon] : marks) {
    const IconData& data = *MapIconsDatas::BuiltIn().GetIconData(icon);
    const std::string name = "Mark" + std::to_string(static_cast<int>(mark));
    const ui::ListRowParts row =
        ui::ListRow(card, name, Term(data._name), Term("Map/Mark/Route"), ui::Sprite::Icon(data._sprite, data._color));
    row.root.Add<GpsMarkSelector>(mark, *row.root);
  }
}

}  // namespace

Map& BuildMap(Player& player, std::shared_ptr<const MapCatalogue> catalogue) {
  PlayerUI& playerUI = *player.playerUI;
  Object& object = Object::Create("Map");
  auto& map = object.Add<Map>();
  map.player = player;
  map.catalogue = std::move(catalogue);
  BuildMiniMap(map, playerUI.hud);
  BuildFullMap(map, player);
  auto& zoom = object.Add<ZoomMap>();
  zoom.map = map;
  zoom._content = map._content;
  zoom._surface = map._fullWindow;
  map._zoomMap = zoom;
  BuildPlacesPage(playerUI, map);
  playerUI.map = map;
  return map;
}

}  // namespace Velmora
