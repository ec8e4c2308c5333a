#include "navigation/gps_widget.h"

#include "engine/ui/kit.h"
#include "navigation/player_gps.h"
#include "navigation/strelka.h"
#include "player/check_input_type_is_keyboard.h"
#include "player/player.h"
#include "player/player_ui.h"

namespace Velmora {
namespace {

constexpr float kToggleSize = 56;

// Shows the button that puts the car back on the road while the player drives a route.
class BackToRoadOffer : public Component {
 public:
  BackToRoadOffer(PlayerGps& route, ui::Button& button) : _route(route), _button(button) {}

 private:
  void OnFrame() override { _button->SetActive(_route->isGPS && _route->player->InCar()); }

  Ref<PlayerGps> _route;
  Ref<ui::Button> _button;
};

}  // namespace

GpsWidget& GpsWidget::Build(Player& player, PlayerGps& route) {
  const Hud& hud = player.playerUI->hud;
  const auto pill = ui::HudPill(hud.guidance, "GpsWidget").Hidden();
  auto& widget = pill.Add<GpsWidget>();
  widget._route = route;
  ui::Icon(pill, ui::Sprite::Icon("navigation", ui::Theme::kHudPositive));
  ui::Text(pill, Term("Map/Route"));
  widget._distance = ui::Text(pill, "Distance").Bold().OneLine().MinWidth(86);
  widget._cancel = ui::IconButton(pill, "EndRoute", "close", 44);
  // Made here, since the widget wakes only when it is first shown.
  route.OnMapRouteShown.Subscribe(&widget, &GpsWidget::GpsWidgetEnable);
  route.OnMapRouteOff.Subscribe(&widget, &GpsWidget::GpsWidgetOff);
  widget._cancel->OnClick.Subscribe(&widget, [] { Strelka::OffStrelka(); });
  const auto back = ui::HudButton(hud.toggles, "BackToRoad", "add_road", kToggleSize).Hidden();
  AddShortcut(*back, Key::B);
  back->OnClick.Subscribe(&route, &PlayerGps::GoToRoadCar);
  // Any route shows it, not only one from the map, so it is kept in step from outside the widget.
  route.GetObject().Add<BackToRoadOffer>(route, *back);
  return widget;
}

void GpsWidget::GpsWidgetEnable() {
  // The arrow writes the distance only once it has checked for the route, up to half a second later; until then the
  // widget would show none, or the last route's.
  if (const Ref<Object> body = _route->player->GetTransformPlayer()) {
    Strelka::SetDistance(Distance(body->Position(), Strelka::pos));
  }
  GetObject().SetActive(true);
}

void GpsWidget::GpsWidgetOff() { GetObject().SetActive(false); }

void GpsWidget::OnAfterFrame() {
  // The distance is shown once: on the target's label while that is in sight, and here while it is not.
  const std::string& shown = Strelka::isLabelSeen ? std::string() : Strelka::textDistanceText;
  if (_shown == shown) return;
  _shown = shown;
  _distance->SetText(Literal(_shown));
}

}  // namespace Velmora
