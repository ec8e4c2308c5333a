/*
 * Decides from the named nodes of a vehicle's model which cargo display it gets, and attaches the
 * components. A tow platform is looked for first and ends the search. Otherwise the "Load" node
 * carries the display, and a fork or a bucket picks its kind.
 */
#include "vehicles/cargo/cargo_templates.h"

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "vehicles/cargo/transport_cargos.h"

namespace Velmora {
namespace {

// Fills the list in number order, so that entry n - 1 is kind n, as ShowCargo expects. Stopping at
// the first missing number keeps that match: skipping a gap would shift the later kinds.
template <class Kind, class Item, class ItemType>
void AddCargos(Object& load, int count) {
  auto& display = load.Add<Kind>();
  for (int index = 1; index <= count; ++index) {
    Object* node = load.Find(fmt::format("Cargo{}", index));
    if (!node) break;
    auto& cargo = node->Add<Item>();
    if constexpr (std::is_same_v<ItemType, ForkCargoType>) {
      cargo._forkCargoType = static_cast<ForkCargoType>(index);
    } else {
      cargo._bobcatCargoType = static_cast<BobcatCargoType>(index);
    }
    // Hidden from the start, in step with the display's initial index of 0.
    node->SetActive(false);
    display._cargos.emplace_back(cargo);
  }
}

}  // namespace

Object* AddCargoDisplay(Object& root) {
  // A tow truck's platform is its load: what it shows and reports is the towed car.
  if (Object* platform = root.FindDescendant("TowPlatform")) {
    platform->Add<TowTruckCargo>();
    return platform;
  }
  Object* load = root.FindDescendant("Load");
  if (!load) return nullptr;
  if (Object* fork = root.FindDescendant("Fork")) {
    AddCargos<ForkCargo, Forklift::Cargo, ForkCargoType>(*load, 7);
    auto& lift = fork->Add<Fork>();
    // Fork::OnWake searches the fork's own children only while this is empty.
    lift._forkCargo = load->Get<ForkCargo>();
  } else if (root.FindDescendant("Bucket")) {
    AddCargos<BobcatCargo, Bobcat::Cargo, BobcatCargoType>(*load, 1);
  } else {
    load->Add<TransportCargos>();
  }
  return load;
}

}  // namespace Velmora
