/*
 * Shows one menu level as a column of buttons and reports which tab was pressed. Add makes a
 * button and stores it beside its tab type in _tabs; a press looks the button up there and raises
 * Clicked with the type. Clear empties the level so it can be filled again.
 */
#include "tuning/ui/tuning_menu_view.h"

#include "engine/ui/kit.h"

namespace Velmora {

const char* TuningMenuView::Icon(TuningTabType tabType) {
  using Tab = TuningTabType;
  switch (tabType) {
    case Tab::Engine: return "speed";
    case Tab::Brakes: return "radio_button_checked";
    case Tab::Wheels:
    case Tab::Rims: return "album";
    case Tab::Tires: return "tire_repair";
    case Tab::Transmission: return "settings";
    case Tab::Chassis: return "car_repair";
    case Tab::Drivetrain: return "swap_horiz";
    case Tab::Suspension: return "height";
    case Tab::Electronics: return "memory";
    case Tab::Weight: return "fitness_center";
    case Tab::Fuel:
    case Tab::FuelConsumption: return "local_gas_station";
    case Tab::FuelTankSize: return "propane_tank";
    case Tab::Paint:
    case Tab::PaintBody: return "format_paint";
    case Tab::PaintRims: return "brush";
    case Tab::Tint: return "opacity";
    case Tab::Music: return "music_note";
    case Tab::Bodykit:
    case Tab::BodykitBody: return "directions_car";
    case Tab::BodykitSpoiler: return "flight";
    // Tabs without an icon of their own end here, such as the four body paint finishes.
    default: return "palette";
  }
}

TuningMenuView& TuningMenuView::Build(ui::Node parent, const std::string& name) {
  const auto scroll = ui::Scroll(parent, name);
  auto& view = scroll.view.Hidden().Add<TuningMenuView>();
  view._content = scroll.content.Gap(6);
  return view;
}

void TuningMenuView::Add(TuningTabType tabType, bool isElectric, bool isEnable) {
  const Ref<ui::Button> tab = ui::MenuItem(_content, TuningTabUtility::Name(tabType),
                                           TuningLocalization::GetTabHeader(tabType, isElectric), Icon(tabType))
                                  .MinHeight(52);
  tab->SetInteractable(isEnable);
  // The search is by button rather than by type, so two buttons of the same type would each find
  // their own entry. A button that Clear has dropped from the list is not found, and its press
  // raises nothing.
  tab->OnClick.Subscribe(this, [this, tab] {
    const auto found = std::ranges::find(_tabs, tab, &std::pair<Ref<ui::Button>, TuningTabType>::first);
    if (found != _tabs.end()) Clicked(found->second);
  });
  _tabs.emplace_back(tab, tabType);
}

void TuningMenuView::Clear() {
  for (const auto& [tab, type] : _tabs) {
    if (!tab) continue;
    tab->GetObject().SetActive(false);
    Destroy(tab->GetObject());
  }
  _tabs.clear();
}

}  // namespace Velmora
