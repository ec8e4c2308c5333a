// The car deliveries: the player's arrival checks and reward window, and the pool's cargo stacks and line markers.

#include <fmt/format.h>

#include "engine/models/model.h"
#include "jobs/car_delivery.h"
#include "jobs/cargo_group.h"
#include "player/player.h"
#include "vehicles/cargo/transport_cargos.h"

namespace Velmora {
namespace {

// The pool's slots of the deliveries, which data/works.json names by number: a stack of each of the forklift's seven
// kinds of cargo, the loader's heap of soil, and the markers of the refuelling and the port lines.
constexpr int kFirstStack = 10;
constexpr int kSoilHeap = 17;
constexpr int kFuelPoint = 18;
constexpr int kContainerMark = 19;

Object& FromModel(const std::string& name, const std::string& file) {
  Object& root = Object::CreateTemplate(name);
  Model::BuiltIn(fmt::format("models/work/{}.glb", file))->BuildInto(root);
  return root;
}

template <class Item>
Object& Stack(const std::string& file, int kind) {
  Object& root = FromModel("Cargo stack " + file, file);
  auto& group = root.Add<CargoGroup>();
  for (int place = 0;; ++place) {
    Object* node = root.FindDescendant(fmt::format("Cargo{}", place));
    if (!node) break;
    auto& cargo = node->Add<Item>();
    if constexpr (std::is_same_v<Item, Forklift::Cargo>) {
      cargo._forkCargoType = static_cast<ForkCargoType>(kind);
    } else {
      cargo._bobcatCargoType = static_cast<BobcatCargoType>(kind);
    }
    group._cargos.emplace_back(cargo);
  }
  group._greenPoint = root.FindDescendant("GreenPoint");
  return root;
}

}  // namespace

void BuildDeliveries(Player& player) {
  CarDelivery& delivery = CarDelivery::Build(player);
  auto add = [&](int slot, Object& root) { delivery.poolTemplates.emplace_back(slot, root); };
  for (int kind = 1; kind <= 7; ++kind)
    add(kFirstStack + kind - 1, Stack<Forklift::Cargo>(fmt::format("stack_{}", kind), kind));
  add(kSoilHeap, Stack<Bobcat::Cargo>("soil_heap", static_cast<int>(BobcatCargoType::Soil)));
  add(kFuelPoint, FromModel("Fuel point", "fuel_point"));
  add(kContainerMark, FromModel("Container mark", "container_mark"));
}

}  // namespace Velmora
