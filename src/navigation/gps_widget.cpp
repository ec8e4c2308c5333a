#include "navigation/gps_widget.h"

#include "engine/ui/kit.h"
#include "navigation/player_gps.h"
#include "navigation/strelka.h"

namespace Velmora {

GpsWidget& GpsWidget::Build(ui::Node parent, PlayerGps& route) {
  const auto pill = ui::HudPill(parent, "GpsWidget").Hidden();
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
  return widget;
}

void GpsWidget::GpsWidgetEnable() { GetObject().SetActive(true); }

void GpsWidget::GpsWidgetOff() { GetObject().SetActive(false); }

void GpsWidget::OnFrame() {
  if (_shown == Strelka::textDistanceText) return;
  _shown = Strelka::textDistanceText;
  _distance->SetText(Literal(_shown));
}

}  // namespace Velmora
