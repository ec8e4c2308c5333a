/*
 * Lets the player mix a colour from a hue line, a palette and an alpha slider, and shows it on the
 * car at once; a second view does the same for a value on a slider. A pointer position becomes a
 * texel, the texel a colour, and OnColorPicked writes that to the car and raises Picked.
 * AssignStartColors has to run before the picker is opened for a part, because Initialize and
 * ReturnColors both work from the colours it saved. The hue line only reshapes the palette until a
 * palette point has been chosen; after that, moving it recolours the car too.
 */
#include "tuning/ui/tuning_color_picker.h"

#include <algorithm>
#include <cmath>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/kit.h"
#include "vehicles/base/car_base.h"
#include "vehicles/base/car_colors.h"
#include "vehicles/car_player.h"

namespace Velmora {
namespace {

constexpr int kLineWidth = 256;  // texels of the hue line
// The picker fills the tuning panel's inner width with a square palette, the hue line below it and, for a transparent
// tint, the alpha slider, which fits in the smallest window because the part buttons are hidden then.
constexpr float kPickerWidth = 400;
// The palette is square, so one texel covers the same distance in both directions.
constexpr float kPaletteHeight = kPickerWidth;

// The hues around the circle, fully saturated.
std::shared_ptr<Texture> MakeHueLine() {
  auto texture = Texture::CreateRgba(kLineWidth, 1);
  std::vector<uint8_t> bytes;
  for (int x = 0; x < kLineWidth; ++x) {
    // Dividing by the width less one lets the last texel reach 6, a full turn, so the line ends in
    // the red it starts with.
    const float hue = static_cast<float>(x) / (kLineWidth - 1) * 6;
    const auto channel = [&](float offset) {
      // A channel is full where k is 0 or at least 4 and dark from 1 to 3. At hue 0 the offsets 5,
      // 3 and 1 give 255, 0, 0, which is red; at hue 2 they give 0, 255, 0, which is green.
      const float k = std::fmod(hue + offset, 6.0f);
      return static_cast<uint8_t>(std::lround(255 * (1 - std::clamp(std::min(k, 4 - k), 0.0f, 1.0f))));
    };
    for (const uint8_t value : {channel(5), channel(3), channel(1)}) bytes.push_back(value);
    bytes.push_back(255);
  }
  texture->Update(0, 0, kLineWidth, 1, bytes);
  return texture;
}

// Any type other than windows and rims counts as paint, which means that opening the picker for it
// also changes the car's paint type.
bool IsPaint(TuningType type) { return type != TuningType::WindowsColor && type != TuningType::RimsColor; }

}  // namespace

// Only creates the elements; they do not react until Initialize() has subscribed the handlers.
TuningColorPicker& TuningColorPicker::Build(ui::Node parent) {
  const auto column = ui::Column(parent, "ColorPicker").Gap(12).Hidden();
  auto& picker = column.Add<TuningColorPicker>();
  picker._lineTexture = MakeHueLine();
  picker._paletteTexture = Texture::CreateRgba(kPaletteSize, kPaletteSize);
  // Starts out opaque white; the real colours are computed when the picker is opened for a part.
  picker._palette.assign(size_t{kPaletteSize} * kPaletteSize * 4, 255);

  // The part being painted is the selected tab; the others switch to theirs.
  const auto buttons = ui::TabBar(column, "Parts");
  picker._partButtons = buttons;
  picker._bodyButton = ui::Tab(buttons, "BodyColor", Term("Tuning/Color1"));
  picker._secondButton = ui::Tab(buttons, "SecondColor", Term("Tuning/Color2"));
  picker._chameleonButton = ui::Tab(buttons, "ChameleonColor", Term("Tuning/ColorChameleon"));

  const auto palette = ui::Stack(column, "PaletteFrame").Size(kPickerWidth, kPaletteHeight);
  picker._paletteImage = ui::Picture(palette, "Palette", picker._paletteTexture).Radius(8);
  // Stretching makes the picture fill its box, which TexelOf relies on when it turns a share of
  // the box into a texel.
  picker._paletteImage->fit = ui::Sprite::Fit::Stretch;
  // The cursor lies on top of the palette, so it must let the pointer through for the spot beneath
  // it to stay pickable.
  picker._cursor = ui::Icon(palette, "radio_button_unchecked", 28).Tint(kWhite).IgnorePointer().Named("Cursor");
  ui::Widget<ui::Image>(*picker._cursor).At(ui::Anchor::kCenter);

  const auto line = ui::Stack(column, "LineFrame").Size(kPickerWidth, 36);
  picker._line = ui::Picture(line, "Line", picker._lineTexture).Radius(8);
  picker._line->fit = ui::Sprite::Fit::Stretch;
  picker._arrow = ui::Shape(line, "Arrow", kWhite)
                      .Size(6, 44)
                      .Radius(3)
                      .Border(ui::Theme::kInk.WithAlpha(0.6f), 1.5f)
                      .IgnorePointer()
                      .At(ui::Anchor::kCenter);

  const auto alpha = ui::Row(column, "AlphaRow");
  ui::Icon(alpha, "opacity");
  picker._alpha = ui::RangeSlider(alpha, "Alpha").Grow();
  picker._alphaRow = alpha;
  return picker;
}

void TuningColorPicker::Initialize() {
  // Press and drag share a handler, so a single touch already picks and a drag goes on picking.
  for (auto* events : {&_line->Pointer().OnDown, &_line->Pointer().OnDrag}) {
    events->Subscribe(this, &TuningColorPicker::OnLinePointer);
  }
  for (auto* events : {&_paletteImage->Pointer().OnDown, &_paletteImage->Pointer().OnDrag}) {
    events->Subscribe(this, &TuningColorPicker::OnPalettePointer);
  }
  _alpha->OnChanged.Subscribe(this, &TuningColorPicker::PickAlpha);
  _bodyButton->OnClick.Subscribe(this, &TuningColorPicker::ChooseBodyColor);
  _secondButton->OnClick.Subscribe(this, &TuningColorPicker::ChooseSecondColor);
  _chameleonButton->OnClick.Subscribe(this, &TuningColorPicker::ChooseChameleonColor);
}

void TuningColorPicker::OnDestroy() {
  // Clearing drops every subscriber of these pointer events, not just the picker's own.
  if (_line) _line->Pointer().OnDown.Clear(), _line->Pointer().OnDrag.Clear();
  if (_paletteImage) _paletteImage->Pointer().OnDown.Clear(), _paletteImage->Pointer().OnDrag.Clear();
}

// Saves what ReturnColors puts back. A colour the car has no materials for keeps its earlier saved
// value, and a car without CarColors leaves the whole set unchanged.
void TuningColorPicker::AssignStartColors() {
  const CarColors* colors = _car->Base().Colors();
  if (!colors) return;
  if (colors->HasColor1Materials()) start.body = colors->Color1;
  if (colors->HasColor2Materials()) start.second = colors->Color2;
  if (colors->HasWindowMaterials()) start.windows = colors->TintingColor;
  start.chameleon = colors->ColorChameleon;
  start.colorType = colors->TypeColor;
  if (_car->Base().HasWheels()) start.rims = _car->Base().RimsColor();
}

void TuningColorPicker::ReturnColors() {
  if (!_car) return;
  if (CarColors* colors = _car->Base().Colors()) {
    // The same material tests as when saving, so a colour that was not saved from this car is not
    // written to it.
    if (colors->HasColor1Materials()) colors->Color1 = start.body;
    if (colors->HasColor2Materials()) colors->Color2 = start.second;
    if (colors->HasWindowMaterials()) colors->TintingColor = start.windows;
    colors->ColorChameleon = start.chameleon;
    colors->TypeColor = start.colorType;
    // The same reset as in RecolourNow, needed here because the colours were written directly and
    // not through OnColorPicked.
    colors->TimeCheckColor = 0;
  }
  _car->Base().SetRimsColor(start.rims);
}

void TuningColorPicker::RecolourNow() {
  if (CarColors* colors = _car->Base().Colors()) colors->TimeCheckColor = 0;
}

// Opens the picker for one part, beginning with its saved colour and not with what the car shows
// now. A part outside the listed ones begins with zero in all channels.
void TuningColorPicker::Initialize(TuningType type, CarColorType paintType, CarColorPart part) {
  tuningType = type;
  colorType = paintType;
  colorPart = part;
  switch (part) {
    case CarColorPart::Body: pickedColor = start.body; break;
    case CarColorPart::Second: pickedColor = start.second; break;
    case CarColorPart::Windows: pickedColor = start.windows; break;
    case CarColorPart::Chameleon: pickedColor = start.chameleon; break;
    case CarColorPart::Rims: pickedColor = start.rims; break;
    default: pickedColor = {0, 0, 0, 0}; break;
  }
  // Must happen before UpdatePalette below, which picks again at the cursor's place while the
  // cursor is active and would recolour the car just by opening.
  _cursor->SetActive(false);
  lineX = 0;
  lineY = 0;
  // The left end of the line, matching lineX of 0: half of the width of 400 to the left of the
  // centre.
  ui::Widget<ui::Image>(*_arrow).At(ui::Anchor::kCenter, {-kPickerWidth / 2, 0});
  if (IsPaint(type)) {
    // The paint type shows on the car before a colour is chosen, so its finish can be judged with
    // the present colours.
    if (CarColors* colors = _car->Base().Colors()) colors->TypeColor = paintType;
    RecolourNow();
  }
  // Settled before UpdatePalette, because the palette for windows is computed differently with
  // alpha. One material with mode 2 or 3 is enough to offer the slider.
  hasAlpha = false;
  if (part == CarColorPart::Windows) {
    if (const CarColors* colors = _car->Base().Colors()) {
      hasAlpha = std::ranges::any_of(colors->TintingColorMaterials(), [](const std::shared_ptr<Material>& material) {
        const float mode = material->GetFloat("_Mode");
        return mode == 2 || mode == 3;
      });
    }
  }
  _alphaRow->SetActive(hasAlpha);
  UpdatePalette();
  UpdateAlphaSlider();
  UpdateColorButtons();
}

// Here y counts up from the bottom, while the bytes are stored from the top row down, so y = 0
// reads the last stored row. Coordinates outside the palette give its edge.
Color32 TuningColorPicker::PalettePixel(int x, int y) const {
  x = std::clamp(x, 0, kPaletteSize - 1);
  y = std::clamp(y, 0, kPaletteSize - 1);
  const size_t at = (size_t(kPaletteSize - 1 - y) * kPaletteSize + x) * 4;
  return {_palette[at], _palette[at + 1], _palette[at + 2], 255};
}

void TuningColorPicker::UpdatePalette() {
  // Four bytes per texel; the clamps keep the address inside the line's texture.
  const uint8_t* hue =
      &_lineTexture->Bytes()[(size_t{0} + std::clamp(lineY, 0, _lineTexture->Height() - 1) * _lineTexture->Width() +
                              std::clamp(lineX, 0, _lineTexture->Width() - 1)) *
                             4];
  hueColor = {hue[0], hue[1], hue[2], 255};
  // A larger divisor weakens the hue towards the right. For a full channel at x = 255 the factor f
  // below is 0 with 1, about 0.17 with 1.2 and about 0.67 with 3, and a smaller f darkens the
  // channel less on the way down.
  saturationDelimeter = colorPart == CarColorPart::Body ? 1.2f : colorPart == CarColorPart::Windows ? 3 : 1;
  const float s = saturationDelimeter;
  for (int j = 0; j < kPaletteSize; ++j) {
    // j counts rows down from the top, which is how the texture stores them.
    const int row = kPaletteSize - 1 - j;
    for (int x = 0; x < kPaletteSize; ++x) {
      uint8_t* pixel = &_palette[(size_t(j) * kPaletteSize + x) * 4];
      for (int c = 0; c < 3; ++c) {
        const float h = static_cast<float>(c == 0 ? hueColor.r : c == 1 ? hueColor.g : hueColor.b);
        // At x = 0 the factor is 1 for all three channels, which makes the left column grey.
        // Further right it falls only for channels present in the hue, so those stay brighter and
        // the colour appears.
        const float f = (255 - (h / 255) * static_cast<float>(x) / s) / 255;
        float value;
        if (colorPart != CarColorPart::Windows) {
          value = 255 - kValueOffset - f * static_cast<float>(j) / kValueDelimeter;
        } else if (hasAlpha) {
          // Runs from 128 in the top row towards black, so a transparent tint is never brighter
          // than half.
          value = 255 - 127 - f * static_cast<float>(j) * 0.5f;
        } else {
          // The integer division makes the shade change in bands of eight rows: row 0 at the
          // bottom uses 256 and row 80 uses 246. Such a palette varies little from top to bottom.
          value = 255 - kValueOffset - f * static_cast<float>(256 - row / 8) / kValueDelimeter;
        }
        // Clamped while still an int, since a negative or too large value would not fit the byte.
        pixel[c] = static_cast<uint8_t>(std::clamp(static_cast<int>(value), 0, 255));
      }
      pixel[3] = 255;
    }
  }
  _paletteTexture->Update(0, 0, kPaletteSize, kPaletteSize, _palette);
  // Moving the hue line keeps the chosen spot and takes its new colour. PickPalette does not
  // rebuild the palette, so this does not loop.
  if (_cursor->IsActive()) PickPalette(paletteX, paletteY);
}

// At 100 units into a box 400 wide with 256 texels the share is 0.25 and the texel 64. The far
// edge would give 256 and is held at 255, so a drag that leaves the image sticks to its border.
Int2 TuningColorPicker::TexelOf(const ui::Element& image, Vec2 screen, Int2 texels) {
  const Vec2 local = image.ScreenToLocal(screen);
  const ui::Box box = image.LocalBox();
  const Vec2 share = (local - box.min) / box.Size();
  return {std::clamp(static_cast<int>(share.x * static_cast<float>(texels.x)), 0, texels.x - 1),
          std::clamp(static_cast<int>(share.y * static_cast<float>(texels.y)), 0, texels.y - 1)};
}

void TuningColorPicker::OnLinePointer(const ui::PointerEvent& event) {
  PickLine(TexelOf(*_line, event.position, {_lineTexture->Width(), 1}).x);
}

void TuningColorPicker::PickLine(int x) {
  lineX = std::clamp(x, 0, _lineTexture->Width() - 1);
  const float share = static_cast<float>(lineX) / static_cast<float>(_lineTexture->Width() - 1);
  // Positions are measured from the centre: texel 0 puts the arrow at -200, texel 255 at +200.
  ui::Widget<ui::Image>(*_arrow).At(ui::Anchor::kCenter, {(share - 0.5f) * kPickerWidth, 0});
  UpdatePalette();
}

void TuningColorPicker::OnPalettePointer(const ui::PointerEvent& event) {
  const Int2 texel = TexelOf(*_paletteImage, event.position, {kPaletteSize, kPaletteSize});
  PickPalette(texel.x, texel.y);
}

void TuningColorPicker::PickPalette(int x, int y) {
  paletteX = std::clamp(x, 0, kPaletteSize - 1);
  paletteY = std::clamp(y, 0, kPaletteSize - 1);
  const auto along = [](int texel, float units) {
    // The added half aims at the middle of the texel, so the cursor also stays inside the palette
    // at its edges.
    return ((static_cast<float>(texel) + 0.5f) / kPaletteSize - 0.5f) * units;
  };
  ui::Widget<ui::Image>(*_cursor).At(ui::Anchor::kCenter,
                                     {along(paletteX, kPickerWidth), along(paletteY, kPaletteHeight)});
  _cursor->SetActive(true);
  // PalettePixel returns full alpha, so the chosen window transparency is set aside and put back;
  // otherwise a new tint would become opaque.
  const uint8_t alpha = pickedColor.a;
  pickedColor = PalettePixel(paletteX, paletteY);
  if (colorPart == CarColorPart::Windows) {
    pickedColor.a = alpha;
    UpdateAlphaSlider();
  }
  OnColorPicked(colorPart, colorType, pickedColor);
}

// Maps 0 to the least and 1 to the greatest window alpha; the colour itself stays as picked.
void TuningColorPicker::PickAlpha(float value) {
  pickedColor.a =
      static_cast<uint8_t>(MinWindowsAlpha + (MaxWindowsAlpha - MinWindowsAlpha) * std::clamp(value, 0.0f, 1.0f));
  OnColorPicked(colorPart, colorType, pickedColor);
}

// The reverse of PickAlpha. The value is set silently, because a change event would lead back to
// PickAlpha and count as a pick. A saved alpha outside the limits shows at the nearer end.
void TuningColorPicker::UpdateAlphaSlider() {
  _alpha->fillColor = Color32{pickedColor.r, pickedColor.g, pickedColor.b, 255}.ToColor();
  const float value = (static_cast<float>(pickedColor.a) - MinWindowsAlpha) / (MaxWindowsAlpha - MinWindowsAlpha);
  _alpha->SetValueSilently(std::clamp(value, 0.0f, 1.0f));
}

// Windows receive the colour with its alpha, the other CarColors entries an opaque copy. Rims and
// windows leave the paint type alone. Picked is raised last, when the car already has the new
// colour.
void TuningColorPicker::OnColorPicked(CarColorPart part, CarColorType type, Color32 color) {
  const Color32 opaque{color.r, color.g, color.b, 255};
  CarColors* colors = _car->Base().Colors();
  if (colors) {
    switch (part) {
      case CarColorPart::Body: colors->Color1 = opaque, colors->TypeColor = type; break;
      case CarColorPart::Second: colors->Color2 = opaque, colors->TypeColor = type; break;
      case CarColorPart::Windows: colors->TintingColor = color; break;
      case CarColorPart::Chameleon: colors->ColorChameleon = opaque, colors->TypeColor = type; break;
      case CarColorPart::Rims: break;
      default: colors->TypeColor = type; break;
    }
  }
  // Rims belong to the car's base, so they are coloured even when the car has no CarColors.
  if (part == CarColorPart::Rims) _car->Base().SetRimsColor(color);
  RecolourNow();
  Picked();
}

void TuningColorPicker::ChooseBodyColor() {
  colorPart = CarColorPart::Body;
  // With the cursor hidden, moving the hue line cannot paint the newly chosen part before the
  // palette has been touched. The other two part buttons do the same.
  _cursor->SetActive(false);
  UpdateColorButtons();
}

void TuningColorPicker::ChooseSecondColor() {
  colorPart = CarColorPart::Second;
  _cursor->SetActive(false);
  UpdateColorButtons();
}

void TuningColorPicker::ChooseChameleonColor() {
  colorPart = CarColorPart::Chameleon;
  _cursor->SetActive(false);
  UpdateColorButtons();
}

void TuningColorPicker::UpdateColorButtons() {
  const CarColors* colors = _car->Base().Colors();
  const bool paint = tuningType == TuningType::CarPaint && colors;
  const bool body = paint && colors->HasColor1Materials();
  const bool second = paint && colors->HasColor2Materials();
  const bool chameleon = colorType == CarColorType::Chameleon || colorType == CarColorType::MatteChameleon;
  // The bar is useful only with a choice: a body with colour 1 and a chameleon paint counts 2 and
  // shows it, a body with colour 1 alone counts 1 and hides it.
  _partButtons->SetActive(tuningType != TuningType::WindowsColor && int{body} + int{second} + int{chameleon} >= 2);
  const auto show = [&](const Ref<ui::Button>& button, bool shown, CarColorPart part) {
    button->GetObject().SetActive(shown);
    // The current part's tab cannot be pressed, so it cannot hide the cursor for nothing.
    button->SetInteractable(part != colorPart);
    button->SetSelected(part == colorPart);
  };
  show(_bodyButton, body, CarColorPart::Body);
  show(_secondButton, second, CarColorPart::Second);
  show(_chameleonButton, chameleon, CarColorPart::Chameleon);
}

TuningVerticalSliderView& TuningVerticalSliderView::Build(ui::Node parent) {
  const auto column = ui::Column(parent, "Suspension").Gap(12).Hidden();
  auto& view = column.Add<TuningVerticalSliderView>();
  ui::Caption(column, Term("Tuning/SuspensionHint")).Muted();
  const auto row = ui::Row(column);
  ui::Icon(row, "south");
  // The range of 0 to 1 holds only until SetValue gives the limits of the car's lot.
  view._slider = ui::RangeSlider(row, "Height", 0, 1, true).Grow();
  ui::Icon(row, "north");
  return view;
}

void TuningVerticalSliderView::Initialize() {
  _slider->OnChanged.Subscribe(this, [this](float value) {
    // Until SetValue has supplied a lot there is nothing to change, and movement of the slider is
    // ignored.
    if (!CurrentLot) return;
    // For this kind of lot the id is the value itself: a slider at 4 means tuning id 4.
    CurrentLot->TuningId = static_cast<int>(value);
    OnValueChanged(CurrentLot->TuningType, CurrentLot->TuningId);
  });
}

void TuningVerticalSliderView::SetValue(const TuningLot& lot, int minValue, int maxValue) {
  CurrentLot = lot;
  _startId = lot.TuningId;
  _slider->SetRange(static_cast<float>(minValue), static_cast<float>(maxValue), true);
  // Set silently so that showing the present value is not reported as the player's change.
  _slider->SetValueSilently(static_cast<float>(lot.TuningId));
}

// Makes the present value the one to return to: after a move from 3 to 5 and this call,
// ReturnValue goes to 5 and no longer to 3.
void TuningVerticalSliderView::AssignStartValue() {
  if (CurrentLot) _startId = CurrentLot->TuningId;
}

void TuningVerticalSliderView::ReturnValue() {
  if (!CurrentLot) return;
  CurrentLot->TuningId = _startId;
  // Not the silent setter this time, so that OnValueChanged can carry the restored value to
  // whoever previews it.
  _slider->SetValue(static_cast<float>(_startId));
}

}  // namespace Velmora
