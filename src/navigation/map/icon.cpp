/*
 * Runs one reusable map icon: a tree of picture, glyph and label is built hidden, then dressed
 * anew by Initialize for each use and handed back by Release. Between the two the map sets its
 * scale, position and clickability and listens to its events. Pointer input on the picture drives
 * the hover look and is passed on as left or right clicks. The label's text follows the language
 * for as long as the icon is in use.
 */
#include "navigation/map/icon.h"

#include <fmt/format.h>

#include "engine/services/device.h"
#include "engine/services/terms.h"
#include "engine/ui/kit.h"

namespace Velmora {
namespace {

constexpr float kHovered = 1.1f;
constexpr float kShadow = 6;  // of a disc

}  // namespace

Icon& Icon::Build(ui::Node parent) {
  const auto root = ui::Stack(parent, "Icon").At(ui::Anchor::kCenter).Hidden();
  auto& icon = root.Add<Icon>();
  icon._iconImage = ui::Shape(root, "Picture", kWhite).Round().Border(kWhite, 2).Shadow(kShadow).Center();
  icon._glyph = ui::Icon(icon._iconImage, "place").Named("Glyph").IgnorePointer();
  // Under the icon: the names written on the map stand above the places that they name.
  const auto label =
      ui::HudPill(root, "Label").At(ui::Anchor::kBottom, {0, -4}).Pivot({0.5f, 1}).IgnorePointer().Hidden();
  icon._descriptionPanel = label;
  icon._nameText = ui::Caption(label, "Name").OneLine();
  return icon;
}

void Icon::OnWake() {
  ui::PointerEvents& events = _iconImage->Pointer();
  events.OnEnter.Subscribe(this, [this](const ui::PointerEvent&) { PointerEnter(); });
  events.OnExit.Subscribe(this, [this](const ui::PointerEvent&) { PointerExit(); });
  events.OnClick.Subscribe(this, &Icon::PointerClick);
}

void Icon::Initialize(const IconData& data, int number) {
  iconData = &data;
  iconType = data._iconType;
  _interactable = data._interactable;
  const float size = data._size;
  _iconImage->SetSize(Vec2(size));
  // Both branches set every property, because a pooled icon may still wear the other look.
  if (data._disc) {
    _iconImage->SetColor(data._color);
    _iconImage->borderWidth = 2;
    _iconImage->shadow = kShadow;
    _glyph->SetSprite(ui::Sprite::Icon(data._sprite, kWhite));
    // A disc of size 50 gets a glyph of 31, which leaves its colour showing around the glyph.
    _glyph->SetSize(Vec2(size * 0.62f));
  } else {
    _iconImage->SetColor(kClear);
    _iconImage->borderWidth = 0;
    _iconImage->shadow = 0;
    _glyph->SetSprite(ui::Sprite::Icon(data._sprite, data._color));
    _glyph->SetSize(Vec2(size));
  }
  CurrentNumber = number;
  _currentName = data._name;
  GetObject().SetName(fmt::format("Icon{}", static_cast<int>(iconType)));
  _descriptionPanel->SetActive(false);
  SetDescription();
  DisableToClick();
  // Dropped first, so that a second Initialize without a Release still leaves one subscription.
  Terms::OnLanguageChanged().Unsubscribe(&_languageSubscription);
  Terms::OnLanguageChanged().Subscribe(&_languageSubscription, [this] { SetDescription(); });
}

// An empty name leaves the old text in the label, and the flag keeps PointerEnter from showing it.
// A name translated as "Shop" with number 3 reads "Shop #3"; 0 is shown too, -1 is not.
void Icon::SetDescription() {
  if (_currentName.empty()) {
    _withoutDescription = true;
    return;
  }
  _withoutDescription = false;
  std::string title = Translate(_currentName);
  if (CurrentNumber >= 0) title += fmt::format(" #{}", CurrentNumber);
  _nameText->SetText(Literal(title));
}

void Icon::SetScale(float scale) {
  GetObject().SetLocalScale(Vec3(scale));
  // A zoom while the pointer rests on the icon.
  if (_descriptionPanel->IsActive()) FitLabel();
}

void Icon::FitLabel() {
  // The label keeps the size of the HUD's labels at any zoom.
  const ui::Element& canvas = *_iconImage->GetCanvas();
  const float canvasScale = canvas.ScreenBox().Size().x / canvas.Size().x;
  // The hover scale is divided out, as the label is not a child of the picture. A 40-unit picture
  // hovered at 1.1 and 22 pixels wide gives 22 / 44 = 0.5; at one pixel per canvas unit the label
  // is scaled by 2.
  const float iconScale =
      _iconImage->ScreenBox().Size().x / (_iconImage->Size().x * _iconImage->GetObject().LocalScale().x);
  if (iconScale > 0) _descriptionPanel->SetScale(canvasScale / iconScale);
}

void Icon::EnableToClick() {
  _iconImage->SetPointerMode(_interactable ? ui::PointerMode::Block : ui::PointerMode::Ignore);
}

void Icon::DisableToClick() { _iconImage->SetPointerMode(ui::PointerMode::Ignore); }

// Click listeners go first, so that the icon's next user does not inherit them. OnReleased then
// lets the map drop its references and pool the icon.
void Icon::Release() {
  OnIconClickedLeft.Clear();
  OnIconClickedRight.Clear();
  Terms::OnLanguageChanged().Unsubscribe(&_languageSubscription);
  PointerExit();
  OnReleased(*this);
  GetObject().SetActive(false);
}

Vec2 Icon::MapPosition() const { return GetObject().Require<ui::Element>().Position(); }

void Icon::SetMapPosition(Vec2 position) { GetObject().Require<ui::Element>().SetPosition(position); }

void Icon::PointerEnter() {
  _iconImage->SetScale(kHovered);
  GetObject().SetSiblingIndex(std::numeric_limits<int>::max());
  if (!Device::IsMobile() && !_withoutDescription) {
    // Fitted here because SetScale skips a hidden label.
    FitLabel();
    _descriptionPanel->SetActive(true);
  }
}

void Icon::PointerExit() {
  _iconImage->SetScale(1);
  _descriptionPanel->SetActive(false);
}

void Icon::PointerClick(const ui::PointerEvent& event) {
  // On a phone any click counts as a left one.
  if (Device::IsMobile() || event.button == MouseButton::Left) {
    OnIconClickedLeft(*this);
  } else if (event.button == MouseButton::Right) {
    OnIconClickedRight(*this);
  }
}

}  // namespace Velmora
