/*
 * Runs the map's marker and the legend that explains how to set it. On a desktop a right click on
 * the surface places the marker; on a phone the legend is a button that first arms the map, then
 * the next tap places the marker and the legend turns into a delete button. GpsMap publishes the
 * result in MarkerWorldPosition, where zero means no marker, and raises MarkerChanged whenever it
 * writes it. The legend never touches the marker itself but asks through its OnDeleteMarker event.
 */
#include "navigation/map/gps_map.h"

#include "engine/services/device.h"
#include "engine/ui/kit.h"
#include "navigation/map/icon.h"
#include "navigation/map/map.h"
#include "navigation/map/map_position_convector.h"

namespace Velmora {
namespace {

struct LegendData {
  const char* icon;
  const char* term;
};

LegendData LegendOf(LegendType type) {
  switch (type) {
    case LegendType::Desktop: return {"mouse", "Map/Legend/Desktop"};
    case LegendType::SetMarkerMobile: return {"add_location", "Map/Legend/SetMarker"};
    case LegendType::DeleteMarkerMobile: return {"wrong_location", "Map/Legend/DeleteMarker"};
    case LegendType::ZoomDesktop: return {"zoom_in", "Map/Legend/ZoomDesktop"};
    case LegendType::ZoomMobile: return {"pinch", "Map/Legend/ZoomMobile"};
  }
  return {"mouse", "Map/Legend/Desktop"};
}

constexpr Color kDeleteInk = ui::Theme::kHudNegative;

}  // namespace

void LegendView::Initialize() {
  _legendButton->OnClick.Subscribe(this, &LegendView::LegendClick);
  // On a phone the words beside the icon are as much the button as the icon.
  _descriptionText->Pointer().OnClick.Subscribe(this, [this](const ui::PointerEvent&) {
    // The text has no interactable state of its own, so it follows the button's; on a desktop that
    // is off and a click here does nothing.
    if (_legendButton->IsInteractable()) LegendClick();
  });
  const bool mobile = Device::IsMobile();
  SetLegend(mobile ? LegendType::SetMarkerMobile : LegendType::Desktop);
  _legendButton->SetInteractable(mobile);
  const LegendData zoom = LegendOf(mobile ? LegendType::ZoomMobile : LegendType::ZoomDesktop);
  _zoomIcon->SetSprite(ui::Sprite::Icon(zoom.icon));
  _zoomText->SetText(Term(zoom.term));
}

void LegendView::SetLegend(LegendType legendType) {
  _currentLegendType = legendType;
  const LegendData data = LegendOf(legendType);
  _iconImage->SetSprite(ui::Sprite::Icon(data.icon));
  _descriptionText->SetText(Term(data.term));
}

// The overlay's visibility is itself the armed state; no separate flag has to be kept in step with
// it.
bool LegendView::WaitToSetMobile() const { return _selectFilterMobile->IsActive(); }

void LegendView::LegendClick() {
  switch (_currentLegendType) {
    case LegendType::SetMarkerMobile: MobileSelecter(); break;
    case LegendType::DeleteMarkerMobile:
      // This reaches GpsMap::DeleteMarker, which clears the marker but leaves the legend alone, so
      // the legend is switched back separately.
      OnDeleteMarker();
      SetDeleteMarker();
      break;
    default: break;
  }
}

void LegendView::MobileSelecter() {
  _selectFilterMobile->SetActive(true);
  OnStartSelectMobile();
}

void LegendView::SetMobileMarker() {
  if (!Device::IsMobile()) return;
  _selectFilterMobile->SetActive(false);
  _descriptionText->SetColor(kDeleteInk);
  SetLegend(LegendType::DeleteMarkerMobile);
  OnFinishSelectMobile();
}

void LegendView::SetDeleteMarker() {
  if (!Device::IsMobile()) return;
  _descriptionText->SetColor(kWhite);
  SetLegend(LegendType::SetMarkerMobile);
}

void LegendView::DeleteMark() {
  OnDeleteMarker();
  SetDeleteMarker();
}

void GpsMap::Initialize() {
  _legendView->Initialize();
  _legendView->OnDeleteMarker.Subscribe(this, &GpsMap::DeleteMarker);
  _surface->Pointer().OnClick.Subscribe(this, [this](const ui::PointerEvent& event) {
    if (Device::IsMobile()) {
      // This has to be asked before SetMobileMarker, which hides the overlay and so ends the
      // waiting. A tap while the map is not armed is dropped.
      if (!_legendView->WaitToSetMobile()) return;
      _legendView->SetMobileMarker();
    } else if (event.button != MouseButton::Right) {
      return;
    }
    SetMarker(_content->ScreenToLocal(event.position));
  });
}

void GpsMap::SetMarker(Vec2 position) {
  // The old marker is announced as deleted before the new one is stored, even if there was none.
  // DisableMarker zeroes the position, so it must come before the new one is written.
  OnDeleteMarker();
  DisableMarker();
  _markerIcon->SetMapPosition(position);
  _markerIcon->GetObject().SetActive(true);
  MarkerWorldPosition = MapPositionConvector::MapToWorldPosition(position, GetPointHeight(position));
  MarkerChanged = true;
  _legendView->SetMobileMarker();
}

void GpsMap::DisableMarker() {
  _markerIcon->GetObject().SetActive(false);
  MarkerWorldPosition = Vec3(0);
  MarkerChanged = true;
}

void GpsMap::DeleteMarker() {
  OnDeleteMarker();
  DisableMarker();
}

// Must be called before a marker is set or cleared, since both use the icon without a test.
void GpsMap::SetMarkerIcon(Icon& icon) {
  _markerIcon = icon;
  icon.GetObject().SetActive(false);
}

void GpsMap::Enable() { _legend->SetActive(true); }

void GpsMap::Disable() { _legend->SetActive(false); }

}  // namespace Velmora
