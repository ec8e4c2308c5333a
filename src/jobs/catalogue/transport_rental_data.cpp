/*
 * Converts rental truck entries between JSON and records. A single entry and a list both pass
 * through Read, so they meet the same checks, and one bad entry makes the whole list throw. The
 * built-in list is parsed on first use and kept for the rest of the run.
 */
#include "jobs/catalogue/transport_rental_data.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/services/built_in.h"

namespace Velmora {
namespace {

using Json = nlohmann::json;

TransportRentalData Read(const Json& entry) {
  TransportRentalData data;
  data.name = entry.at("name");
  data.CarId = entry.at("carId");
  const std::string currency = entry.at("currency");
  if (currency == "Coin") {
    data.RentalCostType = CurrencyType::Coin;
  } else if (currency == "Diamond") {
    data.RentalCostType = CurrencyType::Diamond;
  } else {
    throw std::runtime_error("a rental truck is paid in \"" + currency + "\", which is no currency");
  }
  data.RentalCost = entry.at("cost");
  if (data.RentalCost < 1) throw std::runtime_error("a rental truck costs nothing");
  return data;
}

}  // namespace

TransportRentalData TransportRentalData::Parse(std::string_view json) { return Read(Json::parse(json)); }

std::vector<TransportRentalData> TransportRentalData::ParseList(std::string_view json) {
  std::vector<TransportRentalData> trucks;
  for (const Json& entry : Json::parse(json)) trucks.push_back(Read(entry));
  return trucks;
}

// Writes the keys and currency words that Read accepts, so Parse takes the text back when the cost
// is at least 1.
std::string TransportRentalData::ToJson() const {
  return Json{{"name", name},
              {"carId", CarId},
              {"currency", RentalCostType == CurrencyType::Diamond ? "Diamond" : "Coin"},
              {"cost", RentalCost}}
      .dump();
}

const std::vector<TransportRentalData>& TransportRentalData::BuiltIn() {
  static const std::vector<TransportRentalData> all = ParseList(Velmora::BuiltIn::Read("data/rental_trucks.json"));
  return all;
}

const TransportRentalData* TransportRentalData::Find(int carId) {
  for (const TransportRentalData& data : BuiltIn()) {
    // Points into the static list, so the caller does not own it; of two entries with one car id
    // the first wins.
    if (data.CarId == carId) return &data;
  }
  return nullptr;
}

}  // namespace Velmora
