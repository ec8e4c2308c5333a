/*
 * Turns a design's name into a finished model. The constructor draws the design twice for each
 * body, in near and far detail, and keeps from the first body what they all share: axles, cabin
 * parts, lamps, ground parts and hull. Assemble then copies those pieces into a tree, flattens it
 * with ToModel and adds the roof's clip; Build passes it all the bodies and Portrait just one.
 * Both leave the stored pieces untouched, so they can be called repeatedly and in any order.
 */
#include "bake/vehicles/vehicle_model.h"

#include <map>

#include "bake/vehicles/designs.h"

namespace Velmora::Bake {
namespace {

// A design can be built only if it is listed here, under the exact name given to the constructor.
const std::map<std::string_view, void (*)(Drawing&)> kDesigns = {{"saloon", DrawSaloon},
                                                                 {"hatchback", DrawHatchback},
                                                                 {"electric", DrawElectric},
                                                                 {"city_car", DrawCityCar},
                                                                 {"van", DrawVan},
                                                                 {"muscle", DrawMuscle},
                                                                 {"roadster", DrawRoadster},
                                                                 {"wedge", DrawWedge},
                                                                 {"hypercar", DrawHypercar},
                                                                 {"pickup", DrawPickup},
                                                                 {"offroader", DrawOffroader},
                                                                 {"snowmobile", DrawSnowmobile},
                                                                 {"box_truck", DrawBoxTruck},
                                                                 {"lorry", DrawLorry},
                                                                 {"flatbed", DrawFlatbed},
                                                                 {"tanker", DrawTanker},
                                                                 {"tow_truck", DrawTowTruck},
                                                                 {"forklift", DrawForklift},
                                                                 {"loader", DrawLoader},
                                                                 {"speedboat", DrawSpeedboat},
                                                                 {"cruiser", DrawCruiser},
                                                                 {"yacht", DrawYacht}};

// The lamps get a node apart from the body so that they can be lit by making it active; until then
// they are hidden.
Node Lamps(std::string name, MeshBuilder& lamps) {
  Node node(std::move(name), {}, lamps.Take(kLamp));
  node.data.active = false;
  node.data.castsShadow = false;
  return node;
}

// The far mesh has simple wheels drawn into it, because the separate wheel nodes have a far limit
// of their own. They must go into far.trim before far.Take() below. Designs without wheels skip
// this.
Node BodyNode(int id, Drawing& near, Drawing& far) {
  const Axles& axles = far.axles;
  if (axles.wheel.style != RimStyle::None) {
    far.Mirrored([&] {
      for (float z : {-axles.wheelbase / 2, axles.wheelbase / 2}) {
        DrawFarWheel(far.trim, axles.wheel, {axles.track / 2 + 0.02f, axles.wheel.radius, z});
      }
    });
  }
  Node body("Body" + std::to_string(id));
  // Assigned before the two Add calls, as it replaces whatever children the node has.
  body.children = near.bodyParts;
  // Near ends at the distance where Far begins, so one of them takes over from the other.
  body.Add({"Near", {}, near.Take()}).data.farDistance = kNearRange;
  body.Add({"Far", {}, far.Take()}).data.nearDistance = kNearRange;
  return body;
}

// The hood tips back and settles into a flat stack on the deck.
void AnimateRoof(ModelData& model) {
  // A design without this node simply gets no clip.
  const auto roof = std::ranges::find(model.nodes, "FoldingRoof", &NodeData::name);
  if (roof == model.nodes.end()) return;
  auto tilt = [](float degrees) {
    const Quat rotation = FromEuler(-degrees, 0, 0);
    return Vec4(rotation.x, rotation.y, rotation.z, rotation.w);
  };
  using Target = ClipData::Channel::Target;
  // The channels refer to the node by its index, so the list must keep its order from here on.
  const int node = static_cast<int>(roof - model.nodes.begin());
  const std::vector<float> times = {0, 0.6f, 1.2f, 1.8f};
  // Portrait relies on this layout: it reads the first clip's second channel as the scale. The
  // hood leans furthest, 34 degrees, at 1.2 s, then drops to 4 while its height and depth shrink
  // to 0.24. The fourth number of a scale is unused.
  model.clips.push_back(
      {"Roof",
       {{node, Target::Rotation, times, {tilt(0), tilt(22), tilt(34), tilt(4)}},
        {node, Target::Scale, times, {{1, 1, 1, 0}, {1, 0.95f, 0.8f, 0}, {1, 0.6f, 0.42f, 0}, {1, 0.24f, 0.24f, 0}}}}});
}

}  // namespace

// Expects at least one id, since the axles and shared parts come from the first body drawn. An
// unknown design throws before anything is drawn.
VehicleModel::VehicleModel(std::string_view design, const std::vector<int>& bodyIds, const Livery& livery)
    : _livery(livery) {
  if (!kDesigns.contains(design)) throw std::runtime_error("No vehicle is drawn as " + std::string(design));
  for (int id : bodyIds) {
    // The drawing is told the body's place in the list, counted from 0, while the node is named
    // after its id.
    const int variant = static_cast<int>(_bodies.size());
    Drawing near(variant, true), far(variant, false);
    kDesigns.at(design)(near);
    kDesigns.at(design)(far);
    _bodies.push_back({id, BodyNode(id, near, far)});
    // Cabin parts, lamps and hull that a design draws for a later body are dropped, so these must
    // not differ between bodies.
    if (variant > 0) continue;

    _axles = near.axles;
    _cabinParts = near.cabinParts;
    _cabinParts.push_back(Lamps("BrakeLamps", near.brakeLamps));
    _cabinParts.push_back(Lamps("ReverseLamps", near.reverseLamps));
    _groundParts = near.groundParts;
    _groundParts.emplace_back("Hull").data.colliders = near.hull;
  }
}

// Each corner is a Track node at the hub with a Wheel node inside it; for the box truck TrackFL is
// at (-0.9, 0.43, 1.7). The mounts are made even when no tyre is fitted, and the half turn for the
// left side is on the tyre so that all mounts keep the same axes.
Node VehicleModel::Wheels(bool fitted) const {
  const struct {
    const char* name;
    float side, end;
  } corners[] = {{"FL", -1, 1}, {"FR", 1, 1}, {"RL", -1, -1}, {"RR", 1, -1}};
  Node wheels("Wheels");
  for (const auto& [name, side, end] : corners) {
    const Vec3 hub(side * _axles.track / 2, _axles.wheel.radius, end * _axles.wheelbase / 2);
    Node& mount = wheels.Add({std::string("Track") + name, hub}).Add({std::string("Wheel") + name});
    if (!fitted || _axles.wheel.style == RimStyle::None) continue;
    mount.Add(WheelNode("Tyre", _axles.wheel).Turned({0, side < 0 ? 180 : 0, 0}));
  }
  return wheels;
}

ModelData VehicleModel::Assemble(std::span<const Body> bodies, bool wheelsFitted) const {
  Node chassis("Chassis");
  Node& sprung = chassis.Add({"Sprung"});
  sprung.children = _cabinParts;
  for (const Body& body : bodies) {
    Node& shell = sprung.Add(body.shell);
    // Each body carries its own set of mounts. A wheelbase of 0 means that there are none to add.
    if (_axles.wheelbase > 0) shell.Add(Wheels(wheelsFitted));
  }

  std::vector<Node> roots = _groundParts;
  roots.push_back(std::move(chassis));
  if (!wheelsFitted) roots.push_back(WheelNode("FactoryWheel", _axles.wheel));
  ModelData model = ToModel(roots, _livery);
  // Has to follow ToModel, which makes the flat list of nodes that the roof is looked up in.
  AnimateRoof(model);
  return model;
}

ModelData VehicleModel::Build(bool swappableWheels) const { return Assemble(_bodies, !swappableWheels); }

// Takes the body's position in the constructor's list, not its id, and it must be within that
// list.
ModelData VehicleModel::Portrait(size_t bodyIndex) const {
  ModelData model = Assemble(std::span(_bodies).subspan(bodyIndex, 1), true);
  for (NodeData& node : model.nodes) {
    // A portrait is a still, so the roof takes the clip's last scale directly. AnimateRoof looks
    // for the same name, so the clip exists whenever this node does.
    if (node.name == "FoldingRoof") node.scale = model.clips[0].channels[1].values.back();
    // A design with Blinds must also have BlindsOpened, whose rotation is the pose copied here.
    if (node.name == "Blinds")
      node.rotation = std::ranges::find(model.nodes, "BlindsOpened", &NodeData::name)->rotation;
  }
  return model;
}

}  // namespace Velmora::Bake
