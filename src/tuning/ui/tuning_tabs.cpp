/*
 * Describes the tuning menu as a tree of tabs and supplies the texts for its tabs and lots. A leaf
 * may carry the tuning type its lots belong to, while a branch only leads to further tabs. Tab
 * names serve both as identifiers and as the tails of translation terms. Lot names join a term
 * with a figure from the car's level tables, and electric cars get their own wording for
 * consumption and capacity.
 */
#include "tuning/ui/tuning_tabs.h"

#include <array>

#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/services/terms.h"
#include "vehicles/catalogue/car_data.h"

namespace Velmora {
namespace {

using Tab = TuningTabType;
using enum TuningType;

TuningTabNode Leaf(Tab tab, std::optional<TuningType> type) { return {tab, type, {}}; }
TuningTabNode Branch(Tab tab, std::vector<TuningTabNode> children) { return {tab, std::nullopt, std::move(children)}; }

// Read by the enum's numeric value, so the entries must stand in the order of TuningTabType, and a
// new tab needs its name at the same position. GetTabHeader builds terms from these strings, so
// renaming one changes the term that is looked up.
constexpr std::array<const char*, 27> kNames{"Engine",
                                             "Brakes",
                                             "Wheels",
                                             "Tires",
                                             "Rims",
                                             "Transmission",
                                             "Chassis",
                                             "Drivetrain",
                                             "Suspension",
                                             "Camber",
                                             "Electronics",
                                             "Weight",
                                             "Fuel",
                                             "FuelConsumption",
                                             "FuelTankSize",
                                             "Paint",
                                             "PaintBody",
                                             "PaintBodyRegular",
                                             "PaintBodyMatte",
                                             "PaintBodyChameleon",
                                             "PaintBodyMatteChameleon",
                                             "PaintRims",
                                             "Tint",
                                             "Music",
                                             "Bodykit",
                                             "BodykitBody",
                                             "BodykitSpoiler"};

// Where a car's class reads the table of power levels: there are three bands of five.
int PowerOffset(CarType carType) {
  // Supercars read entries 0 to 4, Offroad, Sport and Other 5 to 9, and Common 10 to 14. Level 2
  // of a Sport car reads entry 2 - 1 + 5 = 6.
  switch (carType) {
    case CarType::Common: return 10;
    case CarType::Offroad:
    case CarType::Sport:
    case CarType::Other: return 5;
    case CarType::Supercar: return 0;
    default: return -1;
  }
}

}  // namespace

std::vector<TuningTabNode> TuningTabUtility::BuildTabTree() {
  // Tab and tuning type share some names but not always the meaning: the Wheels tab is a branch,
  // while the Wheels type belongs to the Rims leaf. The four body finishes all carry CarPaint, so
  // only the tab tells them apart. Electronics is a leaf without a type, as ABS, ESP and TCS are
  // separate types.
  return {Leaf(Tab::Engine, Power),
          Leaf(Tab::Brakes, Brakes),
          Branch(Tab::Wheels, {Leaf(Tab::Tires, Tires), Leaf(Tab::Rims, Wheels)}),
          Leaf(Tab::Transmission, Transmission),
          Branch(Tab::Chassis, {Leaf(Tab::Drivetrain, Drive), Leaf(Tab::Suspension, Suspension)}),
          Leaf(Tab::Electronics, std::nullopt),
          Leaf(Tab::Weight, Weight),
          Branch(Tab::Fuel, {Leaf(Tab::FuelConsumption, FuelConsumption), Leaf(Tab::FuelTankSize, TankCapacity)}),
          Branch(Tab::Paint,
                 {Branch(Tab::PaintBody,
                         {Leaf(Tab::PaintBodyRegular, CarPaint), Leaf(Tab::PaintBodyMatte, CarPaint),
                          Leaf(Tab::PaintBodyChameleon, CarPaint), Leaf(Tab::PaintBodyMatteChameleon, CarPaint)}),
                  Leaf(Tab::PaintRims, RimsColor)}),
          Leaf(Tab::Tint, WindowsColor),
          Leaf(Tab::Music, Music),
          Branch(Tab::Bodykit, {Leaf(Tab::BodykitBody, Body), Leaf(Tab::BodykitSpoiler, Spoiler)})};
}

// Searches depth first, a node before its children, and gives null when no node has the tab. The
// result points into the caller's vector, so it lasts only while that vector lives unchanged; do
// not search a temporary tree and keep the pointer.
const TuningTabNode* TuningTabUtility::FindNode(const std::vector<TuningTabNode>& nodes, TuningTabType tabType) {
  for (const TuningTabNode& node : nodes) {
    if (node.TabType == tabType) return &node;
    if (const TuningTabNode* found = FindNode(node.Children, tabType)) return found;
  }
  return nullptr;
}

const char* TuningTabUtility::Name(TuningTabType tabType) {
  // A negative value turns into a huge size_t, so the single comparison below covers both ends.
  const auto index = static_cast<size_t>(tabType);
  return index < kNames.size() ? kNames[index] : "";
}

std::string TuningLocalization::GetTabHeader(TuningTabType tabType, bool isElectric) {
  switch (tabType) {
    case Tab::PaintBodyRegular: return Translate("Tuning/Regular");
    case Tab::PaintBodyMatte: return Translate("Tuning/Matte");
    case Tab::PaintBodyChameleon: return Translate("Tuning/Chameleon");
    case Tab::PaintBodyMatteChameleon: return Translate("Tuning/MatteChameleon");
    case Tab::FuelConsumption:
      return Translate(isElectric ? "Tuning/Tab/FuelConsumptionElectric" : "Tuning/Tab/FuelConsumption");
    case Tab::FuelTankSize:
      return Translate(isElectric ? "Tuning/Tab/FuelTankSizeElectric" : "Tuning/Tab/FuelTankSize");
    default: {
      const std::string name = TuningTabUtility::Name(tabType);
      // Without this check an unknown tab would look up the bare prefix as a term.
      return name.empty() ? "" : Translate("Tuning/Tab/" + name);
    }
  }
}

std::string TuningLocalization::GetTuningName(const TuningLevels& levels, CarType carType, TuningType tuningType,
                                              int tuningId, bool isElectric) {
  // The table's figure with its sign, or the term alone for a level beyond the table.
  const auto percent = [&](const std::vector<int>& table, const char* sign, const char* term, int offset = 0) {
    // Levels count from 1 and the table from 0, so level 1 reads entry 0 and level 0 falls back to
    // the term alone. The 64-bit sum cannot overflow, whatever the id.
    const int64_t index = int64_t{tuningId} - 1 + offset;
    if (index < 0 || index >= std::ssize(table)) return std::string(Translate(term));
    // With a table of 5 and 10 and the sign "+", level 2 gives "+10%" and then the term. The sign
    // comes from the caller, so a negative figure in the table would show two.
    return Format("{0}{1}% {2}", sign, table[index], Translate(term));
  };
  switch (tuningType) {
    case Power: return percent(levels.tuning_Power, "+", "Tuning/Add/Power", PowerOffset(carType));
    case Brakes: return percent(levels.tuning_Brakes, "+", "Tuning/Add/Brakes");
    case Tires: return percent(levels.tuning_Tires, "+", "Tuning/Add/Tires");
    case Transmission: return percent(levels.tuning_Transmission, "-", "Tuning/Add/Transmission");
    case Drive:
      // Any id other than 1 or 2 reads as all-wheel drive.
      return Translate(tuningId == 1 ? "Tuning/Add/FWD" : tuningId == 2 ? "Tuning/Add/RWD" : "Tuning/Add/AWD");
    case Weight: return percent(levels.tuning_Weight, "-", "Tuning/Add/Weight");
    case FuelConsumption:
      return percent(levels.tuning_Gasoline_consumption, "-",
                     isElectric ? "Tuning/Add/EnergyConsumption" : "Tuning/Add/GasolineConsumption");
    case TankCapacity:
      return percent(levels.tuning_Gasoline_tank, "+",
                     isElectric ? "Tuning/Add/BatteryCapacity" : "Tuning/Add/GasolineTank");
    case ABS: return "ABS";
    case ESP: return "ESP";
    case TCS: return "TCS";
    case Music:
      if (tuningId == 1) return Translate("Tuning/Add/Music");
      // No space is added after the number, so the term has to bring its own. Id 2 gives 5, and
      // ids other than 1 and 2 give 10.
      return (tuningId == 2 ? "5" : "10") + Translate("Tuning/Add/MusicRadius");
    default: return "";
  }
}

bool TuningLocalization::TryGetInfo(TuningType tuningType, bool isElectric, std::string& info) {
  const char* term = nullptr;
  switch (tuningType) {
    case Power: term = "Tuning/Info/Power"; break;
    case Brakes: term = "Tuning/Info/Brakes"; break;
    case Tires: term = "Tuning/Info/Tires"; break;
    case Transmission: term = "Tuning/Info/Transmission"; break;
    case Drive: term = "Tuning/Info/Drive"; break;
    case Weight: term = "Tuning/Info/Weight"; break;
    case FuelConsumption:
      term = isElectric ? "Tuning/Info/EnergyConsumption" : "Tuning/Info/GasolineConsumption";
      break;
    case TankCapacity: term = isElectric ? "Tuning/Info/BatteryCapacity" : "Tuning/Info/GasolineTank"; break;
    case ABS:
    case ESP:
    case TCS: term = "Tuning/Info/Electronics"; break;
    case Music: term = "Tuning/Info/Music"; break;
    default: break;
  }
  // The text is overwritten even when there is no term, so the caller never keeps an earlier one.
  // The result tells whether the type has a term, not whether its translation holds any text.
  info = term ? Translate(term) : "";
  return term != nullptr;
}

// A numeric name fills the Style pattern with its number. Another name is tried as a term itself,
// and is shown as it stands if there is no such term or its translation is empty.
std::string TuningLocalization::GetCollectibleName(const std::string& name) {
  if (const std::optional<int32_t> number = Text::ParseInt(name)) return Format(Translate("Tuning/Style"), *number);
  const std::string translated = Terms::Has(name) ? Translate(name) : "";
  return translated.empty() ? name : translated;
}

}  // namespace Velmora
