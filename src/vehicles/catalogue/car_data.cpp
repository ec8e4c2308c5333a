/*
 * Turns the JSON text of the vehicle catalogue into car specs, tuning level tables and the shop's
 * list. Parse reads the cars one by one: ReadSpec takes the plain fields, ReadLooks resolves
 * colours and parts against the catalogue's shared lists, and the tuning lots are worked out last
 * from the result. Data that is missing or unknown where it is required throws, so a caller gets a
 * whole catalogue or none. BuiltIn keeps one parsed copy for the whole run.
 */
#include "vehicles/catalogue/car_data.h"

#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>

#include "engine/services/built_in.h"

namespace Velmora {
namespace {

using Json = nlohmann::json;

// Looked up with at(), so a class name that is not a key here throws instead of falling back to a
// default.
const std::map<std::string, CarType> kCarTypes = {{"Common", CarType::Common}, {"Offroad", CarType::Offroad},
                                                  {"Sport", CarType::Sport},   {"Supercar", CarType::Supercar},
                                                  {"Other", CarType::Other},   {"Boat", CarType::Boat},
                                                  {"Work", CarType::Work}};
const std::map<std::string, PriceType> kPriceTypes = {{"Moneys", PriceType::Moneys}, {"Diamonds", PriceType::Diamonds}};

Color32 ReadColor(const Json& text) { return Color32::From(Color::Parse(text.get<std::string>()).value()); }

std::string Picture(std::string_view name) { return fmt::format("pictures/cars/{}.png", name); }

// The picture's name is made of the prefix and the id: prefix "wheel" and id 7 give
// pictures/cars/wheel_7.png. A part without a price type or price costs 0 Moneys.
ICollectible ReadPart(const Json& entry, std::string_view picturePrefix) {
  const int id = entry.at("id");
  return {id, entry.at("name"), Picture(fmt::format("{}_{}", picturePrefix, id)),
          kPriceTypes.at(entry.value("priceType", "Moneys")), entry.value("price", 0)};
}

// The entries of the catalogue's list that the owner names by id, in its list of the same name.
std::vector<Json> Chosen(const Json& catalogue, const Json& owner, const char* list) {
  std::vector<Json> chosen;
  // The owner's order is kept, and an owner without the list gets no parts. The catalogue's list
  // is looked up only inside the loop, so it may be absent as long as no owner names an id from
  // it.
  for (const Json& id : owner.value(list, Json::array())) {
    const Json& all = catalogue.at(list);
    const auto found = std::find_if(all.begin(), all.end(), [&](const Json& entry) { return entry.at("id") == id; });
    if (found == all.end()) throw std::runtime_error(fmt::format("\"{}\" has no entry {}", list, id.dump()));
    chosen.push_back(*found);
  }
  return chosen;
}

// The owner is a car or one of its bodies, as both name their spoilers in the same way.
std::vector<SpoilerSpec> ReadSpoilers(const Json& catalogue, const Json& owner) {
  std::vector<SpoilerSpec> spoilers;
  for (const Json& entry : Chosen(catalogue, owner, "spoilers")) {
    spoilers.push_back({ReadPart(entry, "spoiler"), entry.value("extraDownForce", 0.0f)});
  }
  return spoilers;
}

// Expects Id and Icon to be set in the spec already, because the bodies' pictures are derived from
// them.
void ReadLooks(const Json& catalogue, const Json& entry, CarSpec& spec) {
  spec.Color1 = ReadColor(entry.at("color1"));
  spec.Color2 = ReadColor(entry.at("color2"));
  spec.HasAirSuspension = entry.value("airSuspension", false);
  spec.Spoilers = ReadSpoilers(catalogue, entry);
  for (const Json& set : Chosen(catalogue, entry, "wheelSets")) {
    spec.WheelSets.push_back({ReadPart(set, "wheel"), ReadColor(set.at("baseColor"))});
  }
  // A body's picture is prefixed with the car's id: body 2 of car 12 is 12_2.png. The default
  // compensation comes from a fresh BodySpec, so it is kept in one place.
  for (const Json& body : entry.value("bodies", Json::array())) {
    spec.Bodies.push_back({ReadPart(body, std::to_string(spec.Id)), body.value("compensation", BodySpec().Compensation),
                           ReadSpoilers(catalogue, body)});
  }
  // The first body is the factory's, so it shows the car's own picture.
  if (!spec.Bodies.empty()) spec.Bodies.front().Icon = spec.Icon;
  if (entry.contains("suspension")) {
    const Json& range = entry.at("suspension");
    spec.Suspension = {range.at("min"), range.at("max"), range.at("default")};
  }
}

CarSpec ReadSpec(const Json& catalogue, const Json& entry) {
  const int id = entry.at("id");
  const Json& handling = entry.at("handling");
  const CarType type = kCarTypes.at(entry.at("type"));
  // Boats have no assists whatever their handling says; other vehicles have each one unless their
  // handling turns it off.
  const auto hasAssist = [&](const char* name) { return type != CarType::Boat && handling.value(name, true); };
  // HandlingFields gets its own copy of the handling object, as the parsed catalogue is gone once
  // Parse returns. Copies of the spec share it.
  CarSpec spec{.Id = id,
               .Name = entry.at("name"),
               .Type = type,
               .BuyPrice = entry.at("buyPrice"),
               .BuyPriceInDiamonds = entry.at("buyPriceInDiamonds"),
               .BuyPriceInMetal = entry.at("buyPriceInMetal"),
               .SellPrice = entry.at("sellPrice"),
               .TuningPrice = entry.at("tuningPrice"),
               .ExpForBuy = entry.at("expForBuy"),
               .IsRental = entry.value("isRental", false),
               .Icon = Picture(std::to_string(id)),
               .Places = entry.at("seats"),
               .IsElectric = handling.value("IsElectricCar", false),
               .IsABS = hasAssist("ABS"),
               .IsESP = hasAssist("ESP"),
               .IsTCS = hasAssist("TCS"),
               .EngineSound = entry.at("engineSound"),
               .HandlingFields = std::make_shared<const Json>(handling)};
  ReadLooks(catalogue, entry, spec);
  // Has to follow ReadLooks: the lots are priced from the wheel sets, bodies, spoilers and
  // suspension read there.
  spec.CreateTuningLots();
  return spec;
}

// Where a class's levels begin in the power table.
int PowerBand(CarType type) {
  switch (type) {
    case CarType::Supercar: return 0;
    case CarType::Offroad:
    case CarType::Sport:
    case CarType::Other: return 5;
    case CarType::Common: return 10;
    default: return -1;
  }
}

}  // namespace

int TuningLevels::Percent(TuningType type, int level, CarType carType) const {
  const auto entry = [level](const std::vector<int>& table, int band = 0) {
    // The power table holds the classes one after another, so level 3 of a sports car is entry 5 +
    // 3 - 1 = 7. The test for level 1 or more matters even where the index is in range: level 0 in
    // that band would read entry 4, which belongs to the supercars. The sum is done in 64 bits so
    // that a huge level cannot overflow.
    const int64_t index = int64_t{band} + level - 1;
    return level >= 1 && index >= 0 && index < std::ssize(table) ? table[index] : 0;
  };
  switch (type) {
    case TuningType::Power: return entry(tuning_Power, PowerBand(carType));
    case TuningType::Brakes: return entry(tuning_Brakes);
    case TuningType::Tires: return entry(tuning_Tires);
    case TuningType::Transmission: return entry(tuning_Transmission);
    case TuningType::Weight: return entry(tuning_Weight);
    case TuningType::FuelConsumption: return entry(tuning_Gasoline_consumption);
    case TuningType::TankCapacity: return entry(tuning_Gasoline_tank);
    default: return 0;
  }
}

const CarData& CarData::BuiltIn() {
  // The static is initialised once, even with several threads calling. If Parse throws, the next
  // call tries again.
  static const CarData data = Parse(BuiltIn::Read("data/cars.json"));
  return data;
}

CarData CarData::Parse(std::string_view json) {
  const Json catalogue = Json::parse(json);
  CarData data;
  for (const Json& entry : catalogue.at("cars")) {
    CarSpec spec = ReadSpec(catalogue, entry);
    // Tested before the spec is added, or it would find itself.
    if (data.GetSpecById(spec.Id)) throw std::runtime_error(fmt::format("Two vehicles have the id {}", spec.Id));
    data.Specs.push_back(std::move(spec));
  }
  const auto table = [&](const char* name) { return catalogue.at("tuningLevels").at(name).get<std::vector<int>>(); };
  // Filled by position, so the order must match the members of TuningLevels.
  data.Levels = {table("power"),  table("brakes"),      table("tires"), table("transmission"),
                 table("weight"), table("consumption"), table("tank")};
  if (catalogue.contains("shop")) {
    const Json& shop = catalogue.at("shop");
    const Json& rental = shop.at("rental");
    // The order list decides which cars the shop shows. The rental table is keyed by the id as
    // text, and a car missing from it gets 0.
    for (const int id : shop.at("order").get<std::vector<int>>()) {
      data.Shop.push_back({id, rental.value(std::to_string(id), 0)});
    }
  }
  return data;
}

const CarSpec* CarData::GetSpecById(int id) const {
  // The pointer leads into Specs, so it holds only while that vector is neither changed nor
  // destroyed.
  const auto found = std::ranges::find(Specs, id, &CarSpec::Id);
  return found == Specs.end() ? nullptr : &*found;
}

}  // namespace Velmora
