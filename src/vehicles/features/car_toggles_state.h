#pragma once

#include <cstdint>

namespace Velmora {

// Which of a car's moving parts are switched on, as it travels in position reports.
struct CarTogglesState {
  static constexpr uint8_t SpoilerToggle = 1;
  static constexpr uint8_t AirSuspensionToggle = 2;
  static constexpr uint8_t CabrioletToggle = 4;
  static constexpr uint8_t HeadlightsToggle = 8;

  constexpr bool IsEnabled(uint8_t toggle) const { return (Toggles & toggle) == toggle; }

  uint8_t Toggles = 0;
};

}  // namespace Velmora
