#pragma once

namespace Velmora {

// These are stored in the preferences by value.

enum class GraphicType { Worst, VeryBad, Bad, Low, Medium, Normal, Good, VeryGood, Excellent, Super, Maximum };

enum class FPSLimit { Limit30, Limit60, Unlimited };

enum class DayNightCycleMode { Auto, Day, Night };

}  // namespace Velmora
