// The tuning summary's rows for a car's levels, paint and tint.

#include "economy/car_market/tuning/tuning_view.h"
#include "engine/ui/label.h"
#include "support/ui_test.h"
#include "uikit/widgets/cells_progress_bar.h"
#include "vehicles/catalogue/tuning_data.h"

namespace Velmora::UI::Market::CarMarket::Tuning {
namespace {

// The view is built, shown and given frames to run before a test reads its rows.
class TuningSummary : public UiTest {
 public:
  TuningSummary() : view(BuildTuningView(screen)) {
    view.Show();
    RunFrames();
  }
  static std::string Text(const Ref<TuningObject>& row) { return row->_text->GetText(); }
  // Enabled here means the text's colour, not whether the row's object is active; the electric car
  // test checks the latter.
  static bool IsEnabled(const Ref<TuningObject>& row) { return row->_text->GetColor() == TuningObject::EnabledColor; }

  TuningView& view;
};

TEST_F(TuningSummary, AnUntunedCarShowsEmptyBarsAndEveryTextDisabled) {
  // A null record stands for a car without paint data, so the paint and tint rows must cope
  // without one.
  view.SetCar(CarTuningLevels{}, nullptr, false);
  EXPECT_EQ(view._power->_bar->Value(), 0);
  EXPECT_EQ(view._audioSystem->_bar->Value(), 0);
  for (const auto& row : {view._painting, view._tinting, view._driveWheels, view._electronics}) {
    EXPECT_FALSE(IsEnabled(row)) << row->GetObject().Name();
  }
  EXPECT_EQ(Text(view._painting), Translate("Tuning/No"));
  EXPECT_EQ(Text(view._tinting), Translate("Tuning/No"));
  EXPECT_EQ(Text(view._electronics), "-");
}

TEST_F(TuningSummary, LevelsPaintTintDriveAndAssistsOfATunedCar) {
  CarTuningLevels car;
  car.tuning_power = 3;
  car.tuning_gasoline_tank = 2;
  car.tuning_drive_wheel = 2;
  car.tuning_abs = 1;
  // An assist is listed once it has a value, even 0: ABS at 1 and TCS at 0 give "ABS, TCS", while
  // ESP, left at its default, drops out.
  car.tuning_tcs = 0;  // ESP unset
  TuningData record;
  // One painted part is enough to enable the paint row.
  record.Colors.push_back({static_cast<int>(CarColorPart::Body), static_cast<int>(CarColorType::Matte), {}});
  record.WindowsColor = Color32{17, 17, 17, 200};
  view.SetCar(car, &record, false);
  EXPECT_EQ(view._power->_bar->Value(), 3);
  EXPECT_EQ(view._fuelTank->_bar->Value(), 2);
  EXPECT_EQ(view._battery->_bar->Value(), 2) << "both rows take the tank";
  EXPECT_TRUE(IsEnabled(view._painting));
  EXPECT_EQ(Text(view._driveWheels), Translate("Tuning/Rear"));
  EXPECT_EQ(Text(view._electronics), "ABS, TCS");
  EXPECT_TRUE(IsEnabled(view._tinting)) << "a tint that differs from the plain glass in alpha alone counts";
  // The same record now holds exactly the base tint, which counts as no tint, so the row must go
  // back to disabled on the second SetCar.
  record.WindowsColor = Color32::From(TuningView::BaseTintingColor);
  view.SetCar(car, &record, false);
  EXPECT_FALSE(IsEnabled(view._tinting));
}

TEST_F(TuningSummary, AnElectricCarSwapsTheGearboxFuelAndTankRows) {
  // Electric comes first so that the second pass also proves that the rows swap back on a view
  // already used for an electric car.
  for (const bool isElectric : {true, false}) {
    view.SetCar(CarTuningLevels{}, nullptr, isElectric);
    EXPECT_EQ(view._noTransmission->GetObject().IsActive(), isElectric);
    EXPECT_EQ(view._battery->GetObject().IsActive(), isElectric);
    EXPECT_EQ(view._energyConsumption->GetObject().IsActive(), isElectric);
    EXPECT_EQ(view._transmission->GetObject().IsActive(), !isElectric);
    EXPECT_EQ(view._fuelTank->GetObject().IsActive(), !isElectric);
  }
}

}  // namespace
}  // namespace Velmora::UI::Market::CarMarket::Tuning
