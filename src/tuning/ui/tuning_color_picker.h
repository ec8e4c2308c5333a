#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/ui/fwd.h"
#include "uikit/popup.h"
#include "vehicles/catalogue/car_spec.h"

namespace Velmora {

class CarPlayer;
class Texture;

// Paint, tint and rims, tried on the car at once: a line of hues, a palette of one hue's shades, a cursor, and a
// slider for the opacity of a tint that can be seen through. What is tried can be undone to the start colours.
class TuningColorPicker : public Popup {
 public:
  static constexpr int kPaletteSize = 256;
  static constexpr float kValueDelimeter = 1.2f, kValueOffset = 41;
  static constexpr int MinWindowsAlpha = 64, MaxWindowsAlpha = 230;

  static TuningColorPicker& Build(ui::Node parent);

  void Initialize() override;
  void OnDestroy() override;
  using Popup::Show;

  void SetCar(CarPlayer& car) { _car = car; }
  void AssignStartColors();
  void ReturnColors();
  // Opens it for one thing to colour.
  void Initialize(TuningType tuningType, CarColorType colorType, CarColorPart colorPart);
  void ChooseBodyColor();
  void ChooseSecondColor();
  void ChooseChameleonColor();

  // The palette's pixel, with the hue of the line's point; for the tests as for the picks.
  Color32 PalettePixel(int x, int y) const;
  // Picks from the palette as a pointer at those texels would.
  void PickPalette(int x, int y);
  void PickLine(int x);
  void PickAlpha(float value);
  Color32 PickedColor() const { return pickedColor; }

  Event<> Picked;

 private:
  struct Start {
    Color32 body, second, windows, chameleon, rims{0, 0, 0, 0};
    CarColorType colorType = CarColorType::Regular;
  };

  void UpdatePalette();
  void UpdateColorButtons();
  void UpdateAlphaSlider();
  void OnColorPicked(CarColorPart part, CarColorType type, Color32 color);
  void RecolourNow();
  void OnLinePointer(const ui::PointerEvent& event);
  void OnPalettePointer(const ui::PointerEvent& event);
  // Texels of a pointer over an image of that many texels.
  static Int2 TexelOf(const ui::Element& image, Vec2 screen, Int2 texels);

  Ref<CarPlayer> _car;
  Start start;
  TuningType tuningType = TuningType::None;
  CarColorType colorType = CarColorType::Regular;
  CarColorPart colorPart = CarColorPart::Body;
  bool hasAlpha = false;
  int lineX = 0, lineY = 0;        // on the line's texture
  int paletteX = 0, paletteY = 0;  // on the palette, 0..255
  Color32 hueColor, pickedColor;
  float saturationDelimeter = 1.2f;
  std::shared_ptr<Texture> _lineTexture, _paletteTexture;
  std::vector<uint8_t> _palette;  // rows from the top

  Ref<ui::Image> _line, _arrow, _paletteImage, _cursor;
  Ref<ui::Slider> _alpha;
  Ref<ui::Element> _alphaRow;
  Ref<ui::Element> _partButtons;
  Ref<ui::Button> _bodyButton, _secondButton, _chameleonButton;
};

// The height of the suspension, tried on the car while the slider moves.
class TuningVerticalSliderView : public Popup {
 public:
  static TuningVerticalSliderView& Build(ui::Node parent);

  void Initialize() override;
  using Popup::Show;
  void SetValue(const TuningLot& lot, int minValue, int maxValue);
  void AssignStartValue();
  void ReturnValue();

  std::optional<TuningLot> CurrentLot;  // its id is the chosen height
  Event<TuningType, int> OnValueChanged;

 private:
  Ref<ui::Slider> _slider;
  int _startId = -1;
};

}  // namespace Velmora
