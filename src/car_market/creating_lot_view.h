#pragma once

#include <map>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/ui/fwd.h"
#include "uikit/popup.h"

namespace Velmora {
class GarageView;
class Player;
struct MyCars;
}  // namespace Velmora

namespace Velmora::UI::Market::CarMarket::Creation {

// The car: the garage's available cars, one at a time on the stage.
class SelectCarPage : public Popup {
 public:
  void Initialize() override;
  void Show() override;
  using Popup::Show;
  void Hide() override;
  void UpdateDictionaries();
  void ShowCar();
  void Next();
  void Previous();
  int CurrentSlot() const;

  Ref<GarageView> _garageView;
  Ref<ui::Button> _nextCarButton;
  Ref<ui::Button> _previousCarButton;
  Ref<ui::Label> _carName;
  Ref<Player> _player;
  std::map<int, int> _carsSlots;  // index in the available cars → garage slot
  std::vector<int> _myCars;       // the available cars, by garage slot
  int _count = 0;
  int _currentIndex = 0;
};

// The minimal price, the car's own sale price at first.
class MinimalPricePage : public Popup {
 public:
  static constexpr int32_t MaxPrice = 999'999'999;

  void Initialize() override;
  void OnValueChange(const std::string& text);
  void SetDefaultPrice(int price);

  Ref<ui::InputField> _inputField;
  int32_t CurrentPrice = 0;
};

// One of the duration page's choices.
class HourButton : public Component {
 public:
  static constexpr Color SelectedColor{1, 1, 1, 1};
  static constexpr Color UnselectedColor{0.47f, 0.51f, 0.54f, 1};

  void SelectFromButton();
  void Select();
  void Unselect();

  Event<HourButton&> OnSelected;
  Ref<ui::Button> _button;
  Ref<ui::Image> _image;
  Ref<ui::Label> _text;

 private:
  void OnWake() override;
};

// How long the lot runs.
class DurationPage : public Popup {
 public:
  // The hours shown and the minutes sent for each choice; any other index shows 0 and sends 360.
  static int Hours(int index);
  static int Minutes(int index);

  void Initialize() override;
  void Show() override;
  using Popup::Show;
  void SelectButton(HourButton& button);

  std::vector<Ref<HourButton>> _buttons;  // in the order of the table
  int SelectedButtonIndex = 0;
};

// What will be listed.
class ConfirmPage : public Popup {
 public:
  void SetInfo(int carIndex, int price, int durationIndex);

  Ref<ui::Image> _carImage;
  Ref<ui::Label> _carName;
  Ref<ui::Label> _priceText;
  Ref<ui::Label> _durationText;
  Ref<Player> _player;
};

// Four pages that turn a car of the garage into a lot: the car, the minimal price, the duration, the confirmation.
class CreatingLotView : public Popup {
 public:
  static CreatingLotView& Build(Player& player, ui::Node overPhone);

  void Initialize() override;
  void Show() override;
  using Popup::Show;
  void Hide() override;
  void NextPage();
  void BackPage();
  void Create();

  Ref<SelectCarPage> _selectCarPage;
  Ref<MinimalPricePage> _minimalPricePage;
  Ref<DurationPage> _durationPage;
  Ref<ConfirmPage> _confirmPage;
  Ref<ui::Element> _successPopup;
  Ref<ui::Button> _closeButton;
  Ref<ui::Button> _cancelButton;
  Ref<ui::Button> _backButton;
  Ref<ui::Button> _nextButton;
  Ref<ui::Button> _createButton;
  Ref<Popup> _currentPage;
  Ref<Player> _player;

 private:
  void ShowCurrent();
};

}  // namespace Velmora::UI::Market::CarMarket::Creation
