/*
 * Turns a catalogue entry's handling fields into a Handling, and works out the gearbox from the
 * result. A table maps each accepted JSON key to a pointer to a member, whose type decides how the
 * value is read. Fields that the entry leaves out keep the defaults of Handling. InitGears has to
 * run after the speeds, engine speeds and number of gears are final, since it derives finalRatio
 * and the gears from them; neither of those two can be set from the catalogue.
 */
#include "vehicles/driving/handling.h"

#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <variant>

#include "vehicles/catalogue/car_spec.h"

namespace Velmora {
namespace {

using Field = std::variant<bool Handling::*, int Handling::*, float Handling::*, WheelType Handling::*>;

// The JSON key is the member's own name, spelling and case included, so renaming a member in
// Handling also renames the key that the catalogue must use.
#define FIELD(name) \
  { #name, &Handling::name }
// The fields in which the catalogue's vehicles differ.
const std::map<std::string, Field> kFields = {FIELD(isBoat),
                                              FIELD(IsElectricCar),
                                              FIELD(isOffRoadCar),
                                              FIELD(info_speedMax),
                                              FIELD(info_stopTime),
                                              FIELD(info_speed_0_to_100),
                                              FIELD(boat_stat_max_speed),
                                              FIELD(boat_stat_power),
                                              FIELD(boat_stat_fuel_minutes),
                                              FIELD(cameraTpsDistance),
                                              FIELD(cameraTpsHeight),
                                              FIELD(cameraTpsOffsetY),
                                              FIELD(distanceCarOpenButton),
                                              FIELD(massCarStart),
                                              FIELD(centerOfMassHeight),
                                              FIELD(drag),
                                              FIELD(downForce),
                                              FIELD(springFrequency),
                                              FIELD(antiRollFrontHorizontal),
                                              FIELD(antiRollRearHorizontal),
                                              FIELD(maxEngineTorque),
                                              FIELD(add_power_engine),
                                              FIELD(maxEngineTorqueAtRPM),
                                              FIELD(minEngineRPM),
                                              FIELD(maxEngineRPM),
                                              FIELD(wheelTypeChoise),
                                              FIELD(totalGears),
                                              FIELD(maxspeed),
                                              FIELD(gearShiftUpRPM),
                                              FIELD(gearShiftingDelay),
                                              FIELD(steerAngle),
                                              FIELD(brakeTorque),
                                              FIELD(markWidth),
                                              FIELD(skidMarkWidth),
                                              FIELD(sdvigMark),
                                              FIELD(offroadPower),
                                              FIELD(ABS),
                                              FIELD(TCS),
                                              FIELD(ESP),
                                              FIELD(angularDragHelper),
                                              FIELD(steeringHelperStrength),
                                              FIELD(fuelTankCapacity),
                                              FIELD(fuelConsumptionRate),
                                              FIELD(useNOS),
                                              FIELD(useTurbo),
                                              FIELD(useEngineHeat),
                                              FIELD(useDamage),
                                              FIELD(maxSteerAngle_boat),
                                              FIELD(moshnost_boat),
                                              FIELD(rule_coefficient),
                                              FIELD(waterDrag)};
#undef FIELD

// The catalogue writes wheel types as these exact words, not as the numbers of the enum.
const std::map<std::string, WheelType> kWheelTypes = {
    {"FWD", WheelType::FWD}, {"RWD", WheelType::RWD}, {"AWD", WheelType::AWD}, {"BIASED", WheelType::BIASED}};

// By the number of gears, from one.
const std::vector<float> kGearRatios[] = {
    {1},
    {2, 1},
    {2.6f, 1.55f, 1},
    {3.1f, 1.9f, 1.3f, 1},
    {3.2f, 2.05f, 1.45f, 1.1f, 0.88f},
    {3.1f, 2.1f, 1.55f, 1.2f, 0.98f, 0.82f},
    {3.1f, 2.2f, 1.66f, 1.32f, 1.08f, 0.91f, 0.78f},
    {4.2f, 2.9f, 2.1f, 1.6f, 1.27f, 1.04f, 0.87f, 0.74f},
};

// Overload resolution prefers this plain function to the template below, so wheel types are looked
// up by word. An unknown word makes at() throw std::out_of_range.
void Read(const nlohmann::json& value, WheelType& field) { field = kWheelTypes.at(value.get<std::string>()); }
// Serves the bool, int and float members. The JSON library throws when the value's type does not
// fit, such as a string for a number, but cuts a fraction off without complaint when the member is
// an int: 6.9 gears become 6.
void Read(const nlohmann::json& value, auto& field) { value.get_to(field); }

}  // namespace

// An entry with no handling at all throws, while an empty set of fields yields plain defaults. An
// exception leaves nothing half filled behind, because the result is a local until it is returned.
Handling LoadHandling(const CarSpec& spec) {
  if (!spec.HandlingFields) throw std::out_of_range(fmt::format("Car {} has no handling", spec.Id));
  Handling handling;
  for (const auto& entry : spec.HandlingFields->items()) {
    const auto field = kFields.find(entry.key());
    // A key outside the table is an error rather than being skipped, since a misspelt field would
    // otherwise leave its default in force unnoticed.
    if (field == kFields.end()) throw std::runtime_error(fmt::format("Car {} has no \"{}\"", spec.Id, entry.key()));
    // The lambda is instantiated once for each pointer type in Field, and the type of the member
    // it reaches selects the Read overload. A new type in Field needs a Read that accepts it.
    std::visit([&](auto member) { Read(entry.value(), handling.*member); }, field->second);
  }
  return handling;
}

// The radius, maxspeed and maxEngineTorqueAtRPM must be above zero, as each ends up in a divisor.
// Calling this again is harmless: the gears are rebuilt from nothing.
void InitGears(Handling& handling, float wheelRadius) {
  // 60 minutes in an hour over 1000 metres in a kilometre.
  constexpr float kMetresPerMinuteToKmh = 0.06f;
  // The clamped number is written back, so totalGears agrees with the size of gears: 0 becomes 1,
  // and 10 becomes 8.
  handling.totalGears = std::clamp(handling.totalGears, 1, static_cast<int>(std::size(kGearRatios)));
  const std::vector<float>& ratios = kGearRatios[handling.totalGears - 1];
  const float kmhPerWheelRpm = 2 * kPi * wheelRadius * kMetresPerMinuteToKmh;
  // Solved for top gear, the last ratio, to reach maxspeed at maxEngineTorqueAtRPM. With a radius
  // of 0.35 m, 5000 rpm, 240 km/h and six gears, it is 0.132 * 5000 / 240 / 0.82, or about 3.35.
  handling.finalRatio = kmhPerWheelRpm * handling.maxEngineTorqueAtRPM / handling.maxspeed / ratios.back();

  handling.gears.clear();
  for (const float ratio : ratios) {
    // The radius cancels out here, so it affects finalRatio but not the speeds of the gears. With
    // the same figures, top gear makes 0.048 km/h per rpm: 336 km/h at 7000 rpm, and a shift at
    // 276 for 5750 rpm. First gear, at 3.1, gives 89 and 73.
    const float kmhPerRpm = kmhPerWheelRpm / (handling.finalRatio * ratio);
    handling.gears.push_back(
        {ratio, RoundToInt(handling.maxEngineRPM * kmhPerRpm), RoundToInt(handling.gearShiftUpRPM * kmhPerRpm)});
  }
}

}  // namespace Velmora
