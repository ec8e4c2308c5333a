// The apartment complexes: their buildings, the zones before their doors, the flats' interior, and the screens of
// the entrance and the intercom.

#include <nlohmann/json.hpp>

#include "engine/core/json_vectors.h"
#include "engine/models/model.h"
#include "engine/physics/collider.h"
#include "engine/services/built_in.h"
#include "places/housing/complex.h"
#include "places/housing/housing.h"
#include "places/housing/intercom.h"
#include "places/housing/ui/entrance_views.h"
#include "places/housing/ui/intercom_views.h"
#include "places/interiors/interior_changer.h"
#include "places/interiors/interior_loader.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "world/zone_marker.h"

namespace Velmora {
namespace {

using Homes::Building;
using Homes::BuildingView;
using Homes::Complex;
using Homes::House;
using Homes::HouseEntrance;
using Homes::Housing;
using Homes::Intercom;
using Homes::IntercomView;

constexpr Color kEntranceMarker = Color::Hex(0x7E57C2);

// Places one building. What all buildings of a complex share (model, floor heights, flats,
// entrance) comes from `complex`, while the id, position and yaw come from `entry`. The placed
// object is returned so that the caller can work out its exit.
Object& AddBuilding(Object& parent, const nlohmann::json& complex, const nlohmann::json& entry, Complex& owner,
                    Housing& housing) {
  const int id = entry.at("id");
  Object& object = parent.CreateChild("Building" + std::to_string(id), ReadVec3(entry.at("at")));
  object.SetEuler({0, entry.at("yaw").get<float>(), 0});
  Building& building = object.Add<Building>();
  building._id = id;
  building.housing = housing;

  Object& shell = object.CreateChild("Shell");
  Model::BuiltIn(complex.at("model"))->Instantiate({&shell});
  building._buildingObject = shell;
  building._firstFloor = object.CreateChild("FirstFloor", {0, complex.at("firstFloor").get<float>(), 0});
  building._lastFloor = object.CreateChild("LastFloor", {0, complex.at("lastFloor").get<float>(), 0});
  // Counts the flats from 0 in the order of the data, afresh for each building. The data gives
  // only x and z, so these points lie at the building's own base height.
  int place = 0;
  for (const auto& at : complex.at("flatsOnFloor")) {
    const auto [x, z] = at.get<std::array<float, 2>>();
    building._housesOnFloor.emplace_back(object.CreateChild("House" + std::to_string(place++), {x, 0, z}));
  }

  Object& entrance = object.CreateChild("Entrance", ReadVec3(complex.at("entrance")));
  MakeZone(entrance, 1.3f, kEntranceMarker);
  entrance.Add<HouseEntrance>(owner._complexType, id);
  owner._buildings.emplace_back(building);
  return object;
}

}  // namespace

// Needs the interiors and the HUD.
void BuildHousing(Player& player) {
  const auto data = nlohmann::json::parse(BuiltIn::Read("data/housing.json"));
  Object& root = Object::Create("Housing");
  player._updateWorldPositionDifferenceTargets.emplace_back(root);
  Housing& housing = root.Add<Housing>(Ref<Player>(&player));
  Intercom& intercom = root.Add<Intercom>(Ref<Player>(&player), housing);
  // The two refer to each other: the intercom needs the housing when it is made, so the housing
  // gets its link afterwards.
  housing.intercom = intercom;
  player.Register(housing);
  player.Register(intercom);

  // Indexed by building id, not by order of reading. Ids must therefore be non-negative, and
  // unique across all complexes, or a later building overwrites an earlier one's exit.
  std::vector<Vec3> exits;
  for (const auto& entry : data.at("complexes")) {
    Object& object = root.CreateChild("Complex" + std::to_string(entry.at("type").get<int>()));
    Complex& complex = object.Add<Complex>();
    // Set before any building is added, because AddBuilding hands it to each entrance.
    complex._complexType = ComplexType{entry.at("type").get<int>()};
    housing.Complexes.emplace_back(complex);
    for (const auto& building : entry.at("buildings")) {
      const Object& placed = AddBuilding(object, entry, building, complex, housing);
      const size_t id = building.at("id");
      // Grows the list just far enough: with ids 1 and 4 it ends with five slots, of which 0, 2
      // and 3 hold no building's exit.
      if (exits.size() <= id) exits.resize(id + 1);
      // The exit is given in the building's own frame, so this needs the position and yaw that
      // AddBuilding has set.
      exits[id] = placed.PointToWorld(ReadVec3(entry.at("exit")));
    }
  }

  housing.ExitPositions = exits;
  // A flat is one scene for every flat, which its complex puts where the flat is.
  InteriorLoader& loader = player._interiorChanger->GetInteriorLoader();
  // The wiring runs later, when a flat is loaded, so it keeps its own copy of the exits. It must
  // be set after the loop, since a copy made earlier would lack buildings.
  loader.SetWiring(data.at("flatScene"), [exits](Object& flat, const InteriorSpec& spec) {
    House::Wire(flat, spec, ComplexType::Apartments, exits);
  });
  loader.OnLoadFailed.Subscribe(&housing, [&housing] {
    // The loader serves other interiors too, so a failure while no flat is current is ignored
    // here. Exit runs before CurrentFlat is cleared, and so still finds the flat set.
    if (!housing.CurrentFlat) return;
    if (Complex* complex = housing.GetComplex(housing.ComplexType)) complex->Exit();
    housing.CurrentFlat = nullptr;
  });

  PlayerUI& playerUI = *player.playerUI;
  BuildingView& building = BuildingView::Build(player);
  playerUI.AddScreen(building);
  playerUI._popupTriggerActionButton->Bind(PopupTriggerType::HousingEntrance, building);
  IntercomView& intercomView = IntercomView::Build(player);
  playerUI.AddScreen(intercomView);
  playerUI._popupTriggerActionButton->Bind(PopupTriggerType::Intercom, intercomView);
}

}  // namespace Velmora
