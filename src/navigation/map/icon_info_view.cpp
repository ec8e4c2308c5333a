/*
 * Shows the card of one map icon and turns its buttons into events. SetIconData fills the card and
 * opens it; setting or deleting then raises an event, on which the map acts, and closes the card.
 * Initialize must have connected the buttons before they do anything.
 */
#include "navigation/map/icon_info_view.h"

#include <fmt/format.h>

#include "engine/ui/kit.h"
#include "navigation/map/icon.h"
#include "places/interiors/interior_changer.h"

namespace Velmora {

IconInfoView& IconInfoView::Build(ui::Node parent) {
  const auto window = ui::Window(parent, "IconCard", Term("Map/Card/Title"), 460);
  auto& view = window.root.Hidden().Add<IconInfoView>();
  view._cancelButton = window.close;
  const auto row = ui::Row(window, "Heading").Gap(16);
  view._iconImage = ui::Shape(row, "Picture", kWhite).Size(56).Round().Center();
  view._iconGlyph = ui::Icon(view._iconImage, "place", 34).Named("Glyph");
  view._iconNameText = ui::Heading(row, "Name").Grow();
  view._iconDescriptionText = ui::Text(window, "Description");
  view._deleteButton = ui::DangerButton(window.footer, "DeleteMarker", Term("Map/Card/Delete"), "wrong_location");
  view._setMarkerButton = ui::PrimaryButton(window.footer, "SetMarker", Term("Map/Card/SetMarker"), "add_location");
  return view;
}

void IconInfoView::Initialize() {
  _setMarkerButton->OnClick.Subscribe(this, &IconInfoView::SetMarker);
  _cancelButton->OnClick.Subscribe(this, &IconInfoView::Hide);
  _deleteButton->OnClick.Subscribe(this, &IconInfoView::DeleteMarker);
}

// The icon must have been initialized, since its data is read unchecked. It is also kept for
// SetMarker to hand on.
void IconInfoView::SetIconData(Icon& icon, Vec3 markerPosition, bool isCurrentIcon) {
  _currentIcon = icon;
  const IconData& data = *icon.iconData;
  if (data._disc) {
    _iconImage->SetColor(data._color);
    _iconGlyph->SetSprite(ui::Sprite::Icon(data._sprite, kWhite));
  } else {
    // Without a disc the glyph keeps its own colour and needs a backing here, where the map leaves
    // the picture clear.
    _iconImage->SetColor(ui::Theme::kInset);
    _iconGlyph->SetSprite(ui::Sprite::Icon(data._sprite, data._color));
  }
  std::string title = data._name.empty() ? std::string() : Translate(data._name);
  if (icon.CurrentNumber >= 0) title += fmt::format(" #{}", icon.CurrentNumber);
  _iconNameText->SetText(Literal(title));
  // Empty words clear the text left by the icon shown before.
  _iconDescriptionText->SetText(data._description.empty() ? ui::Words() : ui::Words(Term(data._description)));
  MarkerPosition = markerPosition;
  // Just one of the two buttons shows: delete for the icon that holds the marker, set for another.
  _setMarkerButton->SetActive(!isCurrentIcon);
  _deleteButton->SetActive(isCurrentIcon);
  // Inside an interior no marker can be set from the card; with no interior changer the button
  // stays usable.
  _setMarkerButton->SetInteractable(!interiorChanger || !interiorChanger->IsInInterior());
  Show();
}

void IconInfoView::SetMarker() {
  OnSetMarker(*_currentIcon);
  Hide();
}

void IconInfoView::DeleteMarker() {
  OnDeleteMarker();
  Hide();
}

}  // namespace Velmora
